// The input bytes as a project file: the editor's reader with its repairs, the player's
// header reader, and writing the repaired project again.
#include "story/ProjectFile.h"

#include "fuzz/StoryFuzzFolder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzFolder folder;
    folder.write("game.qsf", data, size);

    // The editor's fresh project, as before any file is opened.
    story::Project project;
    project.pages = {story::newPageEntry(100)};
    project.variables = {{0, "v"}};
    story::readProject(folder.path(), "game", project, story::PresetDefaults{}, {});
    story::readProjectHeader(folder.path(), "game", {});

    project.name = "written";
    (void)story::writeProject(folder.path(), project, {});
    story::Project again;
    story::readProject(folder.path(), "written", again, story::PresetDefaults{}, {});
    return 0;
}
