// The input bytes as a project file: the editor's reader with its repairs, the player's
// header reader, and writing the repaired project again.
#include "story/ProjectFile.h"

#include "tests/support/TempFolder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One folder for the whole run (set TMPDIR to a memory file system for speed).
    static const test_support::TempFolder folder;
    folder.write("game.qsf", std::string_view(reinterpret_cast<const char*>(data), size));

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
