/*
 * Joins the slot dialog to the save-file functions. save takes the interpreter's state first, then
 * asks for a slot and writes the file. load asks for a slot, reads the file over a snapshot of the
 * current game and hands the result to the interpreter.
 */
#include "player/window/SaveMenu.h"

#include "platform/ModalDialog.h"
#include "player/interpreter/PageInterpreter.h"
#include "player/save/SaveFile.h"
#include "player/window/SlotDialog.h"

namespace lumetto {

SaveMenu::SaveMenu(player::PageInterpreter& game, std::filesystem::path folder,
                   story::MessageSink messages, QWidget* dialogParent)
    : game_(game),
      folder_(std::move(folder)),
      messages_(std::move(messages)),
      dialogParent_(dialogParent) {}

void SaveMenu::save() {
    const std::optional<player::SaveGame> state = game_.saveGame();
    // Without a state the slot dialog is not shown at all.
    if (!state) return;
    SlotDialog dialog(SlotDialog::Mode::Save, player::saveFileEntries(folder_), dialogParent_);
    const std::optional<std::string> chosen = platform::runDialog(dialog);
    if (!chosen) return;
    const std::optional<std::filesystem::path> path =
        *chosen == kNewSaveEntry ? player::newSaveFilePath(folder_, game_.projectName())
                                 : player::saveFilePath(folder_, *chosen, messages_);
    if (!path) return;
    (void)player::writeSaveFile(*path, *state, messages_);
}

void SaveMenu::load() {
    SlotDialog dialog(SlotDialog::Mode::Load, player::saveFileEntries(folder_), dialogParent_);
    const std::optional<std::string> chosen = platform::runDialog(dialog);
    if (!chosen) return;
    const std::optional<std::filesystem::path> path =
        player::saveFilePath(folder_, *chosen, messages_);
    if (!path) return;
    // The file is read over the current snapshot, so values it does not set keep their present
    // ones; only a NotFound status returns before loadGame.
    player::SaveGame loaded = game_.snapshot();
    if (player::readSaveFile(*path, loaded, messages_) == player::SaveLoadStatus::NotFound) return;
    game_.loadGame(loaded);
}

}  // namespace lumetto
