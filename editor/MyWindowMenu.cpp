// The main window's menu commands and the enabled state of the "編集" items.
#include <QAction>
#include <QMenuBar>

#include "editor/MainMenu.h"
#include "editor/MyWindow.h"
#include "editor/dialogs/CommandDialogs.h"
#include "editor/dialogs/CommandPalette.h"
#include "editor/dialogs/NameDialog.h"
#include "editor/dialogs/NewProjectDialog.h"
#include "editor/dialogs/OpenProjectDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalDialog.h"
#include "story/Cp932.h"

namespace editor {

namespace {
// Shown by the version command together with kEditorCaption.
constexpr const char* kVersion = "Corvane ver 1.23";
}  // namespace

// Each item's state is read fresh from the project data and the script editor. apply() calls this
// at its end, so every edit leaves the menu current.
void TMyWindow::refreshMenuStates() {
    menuAction(*menuBar(), kMenuCopyScript)->setEnabled(data_.pageHasCommands());
    menuAction(*menuBar(), kMenuPasteScript)->setEnabled(data_.clipboard.holdsLines());
    menuAction(*menuBar(), kMenuUndo)->setEnabled(script_.canUndo());
    menuAction(*menuBar(), kMenuRedo)->setEnabled(script_.canRedo());
}

void TMyWindow::runMenuCommand(int id) {
    // Ids not listed here do nothing. Edits go through apply, so the dialogs, the palette, the
    // page map and the preview follow.
    switch (id) {
        case kMenuNewProject:
            newProject();
            break;
        case kMenuOpen:
            openProject();
            break;
        case kMenuRun:
            operations_.runGame();
            break;
        case kMenuVersion:
            platform::showMessage({kVersion, std::string(kEditorCaption)});
            break;
        case kMenuCopyScript:
            apply(script_.copyScript());
            break;
        case kMenuPasteScript:
            // The script editor works on its copy of the dialog fields, so they are taken first.
            // The palette's selected line tells it where to paste.
            takeDialogValues();
            apply(script_.pasteScript(palette_->selectedLine));
            break;
        case kMenuSaveImage:
            saveDisplayedImage();
            break;
        case kMenuUndo:
            apply(script_.undo());
            break;
        case kMenuRedo:
            apply(script_.redo());
            break;
        default:
            break;
    }
}

void TMyWindow::newProject() {
    NewProjectDialog dialog(this);
    // A cancelled dialog gives nothing. The returned string is the folder name, and the other
    // fields come from values().
    const std::optional<std::string> folderName = platform::runDialog(dialog);
    if (!folderName) return;
    NewProjectValues values = dialog.values();
    values.folderName = *folderName;
    // When creating fails, no settings come back and the windows stay as they were.
    if (const std::optional<ProjectSettings> settings = operations_.newProject(values))
        applyProjectSettings(*settings);
}

void TMyWindow::openProject() {
    OpenProjectDialog dialog(this);
    if (const std::optional<std::string> path = platform::runDialog(dialog)) openProjectFile(*path);
}

void TMyWindow::openProjectFile(const std::filesystem::path& qsfPath) {
    // A preset section that has to be repaired gets the dialogs' current settings.
    const story::PresetDefaults defaults{overlay_->currentSettings(), text_->currentSettings(),
                                         choice_->currentSettings()};
    // The defaults must be built before opening, because only openProject knows whether a preset
    // section needs repair.
    const std::optional<ProjectSettings> settings = operations_.openProject(qsfPath, defaults);
    if (!settings) return;
    // The three preset dialogs reload only after a successful open, and before the window takes
    // the new settings.
    overlay_->reloadPresets();
    text_->reloadPresets();
    choice_->reloadPresets();
    applyProjectSettings(*settings);
}

void TMyWindow::saveDisplayedImage() {
    // Proposes kSavedImageInitialName, and the user may change it.
    NameDialog dialog(std::string(kSavedImageInitialName), this);
    const std::optional<std::string> name = platform::runDialog(dialog);
    if (!name) return;
    // The dialog has checked that the name has a CP932 form, so it converts back whole.
    script_.saveDisplayedImage(story::cp932ToUtf8(*name).text, preview_.pictures(),
                               PagePreview::BaseSlot);
}

}  // namespace editor
