/*
 * Builds the sample game's folder on disk in a fixed order: subfolders, then pictures and sounds,
 * then pages and the project file, then the player copy. Each step returns an empty string on
 * success or a message on failure. writeSampleGame runs the next step only while no step has
 * reported a problem, so the first failure is the one returned. The project's name comes from the
 * folder name, converted with cp932.
 */
#include "tools/sample_game/SampleGame.h"

#include <system_error>

#include "story/AtomicFile.h"
#include "story/PageFile.h"
#include "story/ProjectFile.h"
#include "tools/sample_game/Music.h"
#include "tools/sample_game/PageBuilder.h"
#include "tools/sample_game/PictureFiles.h"
#include "tools/sample_game/Pictures.h"
#include "tools/sample_game/SamplePages.h"

namespace sample_game {
namespace fs = std::filesystem;
namespace {

// Stops at the first file that fails and returns its message. Files written before that point stay
// on disk.
std::string writeMedia(const fs::path& folder) {
    for (const Picture& picture : samplePictures()) {
        if (!writePicture(picture.canvas, folder / "img" / picture.fileName)) {
            return "cannot write img/" + picture.fileName;
        }
    }
    const std::pair<const char*, std::string> files[] = {{"mid/theme.mid", themeMidiFile()},
                                                         {"wav/chime.wav", chimeWavFile()},
                                                         {"wav/click.wav", clickWavFile()}};
    for (const auto& [name, bytes] : files) {
        if (!story::writeFileAtomically(folder / name, bytes)) {
            return std::string("cannot write ") + name;
        }
    }
    return {};
}

std::string writeStory(const fs::path& folder, const std::string& cp932Name) {
    std::string messages;
    // Every message the story writers send goes into one string, which becomes part of the error
    // text.
    const story::MessageSink sink = [&messages](const std::string& text) { messages += text; };
    const std::vector<story::PageScript> pages = samplePages();
    for (const story::PageScript& page : pages) {
        if (story::savePage(folder, page, sink) != story::PageWriteStatus::Written) {
            return "cannot write page " + std::to_string(page.page) + ": " + messages;
        }
    }
    // The project file is written only after every page has been written.
    if (!story::writeProject(folder, sampleProject(cp932Name, pages), sink)) {
        return "cannot write the project file: " + messages;
    }
    return {};
}

std::string copyPlayer(const fs::path& player, const fs::path& copy) {
    std::error_code error;
    fs::copy_file(player, copy, fs::copy_options::overwrite_existing, error);
    if (!error) {
        // Permissions are set only if the copy succeeded. They are rwx for the owner and r-x for
        // group and others. The one error_code holds whichever step failed.
        fs::permissions(copy,
                        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec,
                        error);
    }
    return error ? "cannot copy the player: " + error.message() : std::string();
}

}  // namespace

std::string writeSampleGame(const fs::path& folder, const fs::path& player) {
    // A path given with a trailing separator, such as games/Star/, stays normalised with an empty
    // filename. The parent_path branch then yields Star.
    const fs::path absolute = fs::absolute(folder).lexically_normal();
    const fs::path name =
        absolute.has_filename() ? absolute.filename() : absolute.parent_path().filename();
    const std::string cp932Name = cp932(name.string());
    // The byte limit is checked on the cp932 form, since that is the name stored in the project.
    if (cp932Name.empty() || cp932Name.size() > story::kMaxNameBytes ||
        cp932Name.find(' ') != std::string::npos) {
        return "the folder name must be 1 to 63 bytes without blanks: " + name.string();
    }
    std::error_code error;
    for (const char* sub : {"img", "mid", "wav", "dat"})
        fs::create_directories(absolute / sub, error);
    if (error) return "cannot create " + absolute.string() + ": " + error.message();

    std::string problem = writeMedia(absolute);
    if (problem.empty()) problem = writeStory(absolute, cp932Name);
    // The player copy goes inside the folder and takes the folder's own name.
    if (problem.empty()) problem = copyPlayer(player, absolute / name);
    return problem;
}

}  // namespace sample_game
