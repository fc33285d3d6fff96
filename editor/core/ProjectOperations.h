#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "editor/core/ProjectData.h"
#include "story/ProjectFile.h"

namespace editor {

// Shows one message box: text and caption, both UTF-8, with an OK button.
using MessageBoxSink = std::function<void(const std::string& text, const std::string& caption)>;

// Caption of the main window's message boxes: the program's file name.
inline constexpr std::string_view kEditorCaption = "Corvane";

// The six values of the new-project dialog, with the defaults it shows.
struct NewProjectValues {
    std::int32_t blue = 0;
    std::int32_t green = 0;
    std::int32_t red = 0;
    std::int32_t height = 480;
    std::int32_t width = 640;
    std::string folderName = "NewProject";  // UTF-8, as typed
};

// A project's settings as the main window takes them over (already clamped).
struct ProjectSettings {
    std::int32_t width = 640;
    std::int32_t height = 480;
    std::int32_t colour = 0;  // COLORREF 0x00BBGGRR

    bool operator==(const ProjectSettings&) const = default;
};

// Returns why a typed folder name cannot name a project (a Japanese message for the dialog),
// or nothing when it can: refused are empty names, "." and "..", names holding "/" or "\",
// the names of the four subfolders, names with no CP932 form, and names too long for a file
// name with ".qsf" after them.
std::optional<std::string> checkFolderName(std::string_view utf8Name);

// The text background colour of the dialog's values: red + 256 x green + 65536 x blue, each
// taken as its low byte.
std::int32_t colourOf(const NewProjectValues& values);

// Width clamped to 0..1024, height to 0..768; the colour as given.
ProjectSettings clampSettings(std::int32_t width, std::int32_t height, std::int32_t colour);

// The platform's name of a program file: "Lumetto" here, "Lumetto.exe" on Windows.
std::string programFileName(std::string_view name);

// Creates, opens and runs projects. Owns the start folder, the project folder and the project
// name, and moves the process's current directory between them; the project's settings live
// in data.project. The main window gathers the values, calls one operation and applies the
// settings it returns to its widgets.
class ProjectOperations {
public:
    // Takes the current directory as the start folder and project folder. editorFolder is
    // where the editor's own program lies, searched first for the player program.
    ProjectOperations(ProjectData& data, std::filesystem::path editorFolder,
                      MessageBoxSink messages);

    const std::filesystem::path& startFolder() const { return startFolder_; }
    const std::filesystem::path& projectFolder() const { return projectFolder_; }
    // CP932; "QSF " until a project is created or opened.
    const std::string& projectName() const { return projectName_; }
    // The settings currently in force.
    ProjectSettings settings() const;

    // Clamps and stores the settings in the project and returns them for the widgets.
    ProjectSettings applySettings(std::int32_t width, std::int32_t height, std::int32_t colour);

    // "新規作成" with the dialog's values: creates or reuses the folder in the start folder,
    // builds it, resets the project data and returns the settings to apply. Returns nothing
    // (and creates nothing) for a name that checkFolderName refuses.
    std::optional<ProjectSettings> newProject(const NewProjectValues& values);

    // "開く" of the project file qsfPath: moves to its folder, reads it (repair messages go
    // out in order) and shows the last page. Returns the settings to apply, or nothing when
    // the file could not be read; the editor then stays on the project it had.
    std::optional<ProjectSettings> openProject(const std::filesystem::path& qsfPath,
                                               const story::PresetDefaults& presetDefaults);

    // "実行": starts the game program in the current directory, detached, without arguments.
    // Returns false after reporting that it is missing or could not start.
    bool runGame();

    // Copies the player into the project folder, moves there and makes the project file and
    // the subfolders. The current directory must be the start folder. Returns false after
    // reporting that the project file could not be made (no subfolders are made then).
    bool buildProjectFolder();

private:
    std::filesystem::path findPlayerProgram() const;
    void copyPlayer(const std::filesystem::path& player) const;
    void report(const std::string& text) const;

    ProjectData& data_;
    std::filesystem::path editorFolder_;
    MessageBoxSink messages_;
    std::filesystem::path startFolder_;
    std::filesystem::path projectFolder_;
    std::string projectName_ = "QSF ";
    std::string folderName_;  // the project name as the file system names it (UTF-8)
};

}  // namespace editor
