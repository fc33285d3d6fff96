#include "player/window/SaveMenu.h"

#include "platform/ModalDialog.h"
#include "player/interpreter/PageInterpreter.h"
#include "player/save/SaveFile.h"
#include "player/window/SlotDialog.h"

namespace lumetto {
namespace {

std::vector<std::string> saveFileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const std::filesystem::path& file : player::listSaveFiles(folder))
        names.push_back(file.filename().string());
    return names;
}

}  // namespace

SaveMenu::SaveMenu(player::PageInterpreter& game, std::filesystem::path folder,
                   story::MessageSink messages, QWidget* dialogParent)
    : game_(game),
      folder_(std::move(folder)),
      messages_(std::move(messages)),
      dialogParent_(dialogParent) {}

void SaveMenu::save() {
    const std::optional<player::SaveGame> state = game_.saveGame();
    if (!state) return;
    SlotDialog dialog(SlotDialog::Mode::Save, saveFileNames(folder_), dialogParent_);
    const std::optional<std::string> chosen = platform::runDialog(dialog);
    if (!chosen) return;
    const std::filesystem::path path = *chosen == kNewSaveEntry
                                           ? player::newSaveFilePath(folder_, game_.projectName())
                                           : folder_ / *chosen;
    (void)player::writeSaveFile(path, *state, messages_);
}

void SaveMenu::load() {
    SlotDialog dialog(SlotDialog::Mode::Load, saveFileNames(folder_), dialogParent_);
    const std::optional<std::string> chosen = platform::runDialog(dialog);
    if (!chosen) return;
    player::SaveGame loaded = game_.snapshot();
    const std::filesystem::path path =
        chosen->empty() ? std::filesystem::path() : folder_ / *chosen;
    if (player::readSaveFile(path, loaded, messages_) == player::SaveLoadStatus::NotFound) return;
    game_.loadGame(loaded);
}

}  // namespace lumetto
