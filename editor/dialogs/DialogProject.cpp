#include "editor/dialogs/DialogProject.h"

#include <QComboBox>

#include "editor/core/ProjectOperations.h"
#include "editor/dialogs/Cp932Text.h"
#include "editor/dialogs/NameDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalDialog.h"
#include "story/Cp932.h"

namespace editor {
namespace {

// The project of dialogs that no main window attached: one for all, so that a variable
// added in one dialog is listed in the other, as with a real project.
story::Project& freshProject() {
    static story::Project project = [] {
        story::Project fresh;
        fresh.pages = {story::newPageEntry(story::kFirstPage)};
        fresh.variables = {story::StoryVariable{0, toCp932(QStringLiteral("変数0")).value_or("")}};
        return fresh;
    }();
    return project;
}

}  // namespace

DialogProject::DialogProject() : project_(&freshProject()) {}

void DialogProject::attach(story::Project& project, const std::filesystem::path* folder) {
    project_ = &project;
    folder_ = folder;
}

void fillPageCombo(QComboBox& combo, const story::Project& project, std::int32_t& page) {
    const QSignalBlocker quiet(combo);
    combo.clear();
    int found = -1;
    for (const story::PageEntry& entry : project.pages) {
        if (entry.number == page && found < 0) found = combo.count();
        combo.addItem(QString::number(entry.number));
    }
    // A page that is gone (or never was) falls back to the first page.
    if (found < 0) page = story::kFirstPage;
    combo.setCurrentIndex(found < 0 ? 0 : found);
}

std::int32_t pageOfEntry(const QComboBox& combo, int index) {
    return index < 0 ? 0 : combo.itemText(index).toInt();
}

std::optional<std::string> askPresetName(std::size_t presetCount, std::size_t maxBytes,
                                         bool commaEnds, QWidget* parent) {
    const std::string offered =
        toCp932(QStringLiteral("設定%1").arg(presetCount)).value_or(std::string());
    NameDialog dialog(offered, parent);
    std::optional<std::string> name = platform::runDialog(dialog);
    if (!name) return std::nullopt;
    if (name->empty()) name = offered;
    if (name->find(' ') != std::string::npos ||
        (commaEnds && name->find(',') != std::string::npos)) {
        platform::showMessage({commaEnds ? "設定の名前に空白やカンマは使えません。"
                                         : "設定の名前に空白は使えません。",
                               std::string(kEditorCaption)});
        return std::nullopt;
    }
    return story::cutToByteLimit(*name, maxBytes);
}

}  // namespace editor
