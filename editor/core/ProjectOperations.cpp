/*
 * Creates, opens and runs projects on disk, moving the process's current directory between the
 * start folder and the project folder. newProject checks the typed name, makes a folder under the
 * start folder and calls buildProjectFolder. That copies the player program in, writes a
 * placeholder project file when none can be read, and makes the four subfolders; the project data
 * is then reset and the settings clamped. openProject reads an existing project file through
 * story::readProject and takes over its folder and names only when the file could be opened.
 * Messages go to the optional sink with the editor's caption.
 */
#include "editor/core/ProjectOperations.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <array>
#include <fstream>

#include "story/Cp932.h"
#include "story/StoryFileNames.h"

namespace editor {

namespace fs = std::filesystem;

namespace {
constexpr const char* kPlayerName = "Lumetto";
constexpr const char* kCannotCreateProjectFile = ".qsfファイルを作成できません。";
constexpr const char* kGameMissing = ".qsfファイルが見つかりません。";
constexpr const char* kGameDidNotStart = "ゲームを起動できません。";

// symlink_status does not follow links, so a link to a folder counts as no folder, and an error
// gives a status that is not a directory.
bool isPlainFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(fs::symlink_status(path, error));
}

// True only for a regular file that an ifstream can also open, so a folder or a missing file gives
// false.
bool opensForReading(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && std::ifstream(path, std::ios::binary).is_open();
}

// A new project file holds a single blank until the first page is saved.
bool writePlaceholder(const fs::path& path) {
    std::ofstream file(path, std::ios::binary);
    file << ' ';
    // Closing flushes the blank before fail() is read, so an error during the flush is also
    // reported as failure.
    file.close();
    return !file.fail();
}

void moveTo(const fs::path& folder) {
    std::error_code error;
    // Errors are ignored: when the folder cannot be entered, the current directory stays where it
    // was.
    fs::current_path(folder, error);
}
}  // namespace

ProjectOperations::ProjectOperations(ProjectData& data, fs::path editorFolder,
                                     MessageBoxSink messages)
    : data_(data), editorFolder_(std::move(editorFolder)), messages_(std::move(messages)) {
    std::error_code error;
    // On error current_path returns an empty path, so both folders would start empty.
    startFolder_ = fs::current_path(error);
    projectFolder_ = startFolder_;
    moveTo(projectFolder_);
}

ProjectSettings ProjectOperations::settings() const {
    const story::Project& project = data_.project;
    return {project.width, project.height, project.textBackground};
}

ProjectSettings ProjectOperations::applySettings(std::int32_t width, std::int32_t height,
                                                 std::int32_t colour) {
    // For example, 2000 by -5 is stored as 1024 by 0; the colour passes through unchanged.
    const ProjectSettings clamped = clampSettings(width, height, colour);
    data_.project.width = clamped.width;
    data_.project.height = clamped.height;
    data_.project.textBackground = clamped.colour;
    return clamped;
}

std::optional<ProjectSettings> ProjectOperations::newProject(const NewProjectValues& values) {
    if (const auto refusal = checkFolderName(values.folderName)) {
        report(*refusal);
        return std::nullopt;
    }
    // The new folder is made under the start folder, and buildProjectFolder expects the start
    // folder to be the current directory.
    moveTo(startFolder_);
    const fs::path folder = startFolder_ / values.folderName;
    std::error_code error;
    // An existing folder is reused: create_directory then fails quietly, and the check below still
    // passes for it.
    fs::create_directory(folder, error);
    // A plain file or a link of the project's name is no project folder: the editor then
    // stays on the project it had, so nothing is ever written through it.
    if (!isPlainFolder(folder)) {
        report(kCannotCreateProjectFile);
        moveTo(projectFolder_);
        return std::nullopt;
    }
    projectName_ = story::utf8ToCp932(values.folderName).text;
    folderName_ = values.folderName;
    projectFolder_ = folder;
    buildProjectFolder();
    moveTo(projectFolder_);

    // reset keeps the settings, so applySettings below overwrites them with the dialog's values.
    data_.reset();
    data_.project.name = projectName_;
    // colourOf, for example with red 255, green 0 and blue 1, gives 255 + 65536 = 65791.
    return applySettings(values.width, values.height, colourOf(values));
}

bool ProjectOperations::buildProjectFolder() {
    // A plain file or a link of the project's name is no project folder: writing through it
    // would put the project somewhere else.
    if (!isPlainFolder(projectFolder_)) {
        report(kCannotCreateProjectFile);
        return false;
    }
    // When no player program is found, copyPlayer does nothing and the folder is built without a
    // game program, so a later runGame reports it missing.
    copyPlayer(findPlayerProgram());
    moveTo(projectFolder_);

    const fs::path projectFile = projectFolder_ / (folderName_ + ".qsf");
    // A project file that already opens is kept; the placeholder blank is written only when none
    // opens.
    if (!opensForReading(projectFile) && !writePlaceholder(projectFile)) {
        report(kCannotCreateProjectFile);
        return false;
    }
    // Subfolders that cannot be made are skipped without a message.
    for (const std::string_view sub :
         {story::kPictureFolder, story::kPageFolder, story::kSoundFolder, story::kMusicFolder}) {
        std::error_code error;
        fs::create_directory(projectFolder_ / sub, error);
    }
    return true;
}

fs::path ProjectOperations::findPlayerProgram() const {
    const std::string fileName = programFileName(kPlayerName);
    // The editor's folder is searched before the start folder; an empty folder path is skipped.
    for (const fs::path& folder : {editorFolder_, startFolder_}) {
        if (!folder.empty() && opensForReading(folder / fileName)) {
            return folder / fileName;
        }
    }
    return {};
}

void ProjectOperations::copyPlayer(const fs::path& player) const {
    if (player.empty()) {
        return;
    }
    // Copied beside the target and renamed over it, so a game that is running keeps its
    // program and a failed copy leaves no half-written one.
    const fs::path target = projectFolder_ / programFileName(folderName_);
    fs::path partial = target;
    partial += ".part";
    std::error_code error;
    fs::copy_file(player, partial, fs::copy_options::overwrite_existing, error);
    if (!error) {
        // The copy gets the player's permission bits before it is renamed into place.
        fs::permissions(partial, fs::status(player, error).permissions(), error);
    }
    if (!error) {
        fs::rename(partial, target, error);
    }
    // After any failed step only the partial file is removed; an existing target is left as it
    // was.
    if (error) {
        fs::remove(partial, error);
    }
}

std::optional<ProjectSettings> ProjectOperations::openProject(
    const fs::path& qsfPath, const story::PresetDefaults& presetDefaults) {
    std::error_code error;
    // Making the path absolute and normal ensures parent_path names a folder even for a bare file
    // name such as "Game.qsf".
    const fs::path file = fs::absolute(qsfPath, error).lexically_normal();
    const story::ListedName name = story::listedNameToCp932(file.stem());
    if (!name.ok) {
        report(name.refusal);
        return std::nullopt;
    }
    const fs::path folder = file.parent_path();
    moveTo(folder);
    const story::ProjectReadResult result =
        story::readProject(folder, name.cp932, data_.project, presetDefaults,
                           [this](const std::string& text) { report(text); });
    // Only Unopenable aborts and moves back to the previous project folder; every other status,
    // repaired or not, takes the project over.
    if (result.status == story::ProjectReadStatus::Unopenable) {
        moveTo(projectFolder_);
        return std::nullopt;
    }
    projectFolder_ = folder;
    projectName_ = name.cp932;
    folderName_ = file.stem().string();
    if (result.status == story::ProjectReadStatus::Placeholder) {
        // Nothing of this project has been saved yet: it starts as a fresh one.
        data_.reset();
    } else {
        data_.showLastPage();
    }
    // Saving writes "<name>.qsf" from the project's name, so it must name the file opened.
    data_.project.name = projectName_;
    // Values read from the file are clamped again, so a stored width of 1200 comes back as 1024.
    return applySettings(data_.project.width, data_.project.height, data_.project.textBackground);
}

bool ProjectOperations::runGame() {
    // A name still beginning with "QSF", as the initial "QSF " does, runs the player program under
    // its own name instead of the project's copy.
    const bool noProject = projectName_.starts_with("QSF");
    const std::string program = programFileName(noProject ? kPlayerName : folderName_);
    std::error_code error;
    // The game is looked for in the process's current directory, which is also given to it as its
    // working directory.
    const fs::path folder = fs::current_path(error);
    const fs::path path = folder / program;
    if (!opensForReading(path)) {
        report(kGameMissing);
        return false;
    }
    if (!QProcess::startDetached(QString::fromStdString(path.string()), QStringList(),
                                 QString::fromStdString(folder.string()))) {
        report(kGameDidNotStart);
        return false;
    }
    return true;
}

void ProjectOperations::report(const std::string& text) const {
    // Without a sink, messages are dropped.
    if (messages_) {
        messages_(text, std::string(kEditorCaption));
    }
}

}  // namespace editor
