#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "story/Project.h"

class QComboBox;
class QWidget;

namespace editor {

// The open project as the command dialogs see it. The main window hands every dialog its
// own project data and the project folder once (attach); the dialogs read the page table,
// the variables and the files of the folder on every show and change the variables and the
// preset lists in place, so the next save of the project writes what they hold. A dialog
// that was never attached works on one shared project of a fresh editor (page 100,
// variable "変数0") in the current directory.
class DialogProject {
public:
    DialogProject();
    DialogProject(const DialogProject&) = delete;
    DialogProject& operator=(const DialogProject&) = delete;

    // `project` and `folder` must outlive the dialog; a null folder means the current one.
    void attach(story::Project& project, const std::filesystem::path* folder);

    story::Project& project() const { return *project_; }
    // The project folder (relative paths then start from the current directory).
    std::filesystem::path folder() const { return folder_ ? *folder_ : std::filesystem::path(); }

private:
    story::Project* project_;
    const std::filesystem::path* folder_ = nullptr;
};

// Fills a page combo with the numbers of the project's pages in table order and selects
// `page`. A page that is not in the table selects the first entry and becomes 100.
void fillPageCombo(QComboBox& combo, const story::Project& project, std::int32_t& page);

// The page number a page combo's entry names (0 for none).
std::int32_t pageOfEntry(const QComboBox& combo, int index);

// Asks for a preset's name through the name dialog, offering "設定<count>". Returns the
// name as CP932, cut to maxBytes without splitting a character, or nothing when the author
// cancelled or the name cannot be stored (empty names take the offered one; a name holding
// a blank, or a comma when `commaEnds`, would be cut short when the project file is read
// again and is refused with a message).
std::optional<std::string> askPresetName(std::size_t presetCount, std::size_t maxBytes,
                                         bool commaEnds, QWidget* parent);

}  // namespace editor
