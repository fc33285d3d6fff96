#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "editor/core/ProjectOperations.h"
#include "tests/support/TempFolder.h"

namespace editor {

// A start folder of its own as the current directory, an editor folder beside it, and the
// project operations working from there, with every message box recorded.
class ProjectFolderFixture : public ::testing::Test {
protected:
    ProjectFolderFixture();
    ~ProjectFolderFixture() override;

    // A shell script named `name` in `folder` that records its argument count in the file
    // "started" of the folder it runs in; executable unless told otherwise.
    static void writeProgram(const std::filesystem::path& folder, const std::string& name,
                             const std::string& tag);
    // Waits up to ten seconds for `file` and returns its content (empty on timeout).
    static std::string waitForFile(const std::filesystem::path& file);

    std::vector<std::string> messageTexts() const;

    test_support::TempFolder start;
    test_support::TempFolder editorFolder;
    ProjectData data;
    std::vector<std::pair<std::string, std::string>> messages;  // text, caption
    std::filesystem::path previousFolder;
    ProjectOperations operations;
};

}  // namespace editor
