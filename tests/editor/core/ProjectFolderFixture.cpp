#include "tests/editor/core/ProjectFolderFixture.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace editor {

namespace fs = std::filesystem;

namespace {
// The start folder must be current before the operations read it.
fs::path enter(const fs::path& folder) {
    // The previous directory is returned so the destructor can go back to it.
    fs::path previous = fs::current_path();
    fs::current_path(folder);
    return previous;
}
}  // namespace

// previousFolder is declared after start and before operations, so start exists when it becomes
// current and operations is built only after the directory has changed.
ProjectFolderFixture::ProjectFolderFixture()
    : previousFolder(enter(start.path())),
      operations(data, editorFolder.path(),
                 [this](const std::string& text, const std::string& caption) {
                     messages.emplace_back(text, caption);
                 }) {}

// The temporary folders are removed after this body runs, once the current directory has left
// them.
ProjectFolderFixture::~ProjectFolderFixture() { fs::current_path(previousFolder); }

void ProjectFolderFixture::writeProgram(const fs::path& folder, const std::string& name,
                                        const std::string& tag) {
    const fs::path path = folder / name;
    // The script writes "tag argc" to started.part and then renames it, so a waiter never reads a
    // half-written "started". It writes into the directory it runs in.
    std::ofstream(path) << "#!/bin/sh\necho \"" << tag
                        << " $#\" > started.part && mv started.part started\n";
    // Owner read, write and execute, so the script can be launched.
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

std::string ProjectFolderFixture::waitForFile(const fs::path& file) {
    // 200 tries at 50 ms give the ten-second limit.
    for (int i = 0; i < 200 && !fs::exists(file); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::ifstream in(file);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::vector<std::string> ProjectFolderFixture::messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& [text, caption] : messages) {
        // Every message must carry the same caption; a mismatch is reported together with the
        // message text.
        EXPECT_EQ(caption, "Corvane") << text;
        texts.push_back(text);
    }
    return texts;
}

}  // namespace editor
