#pragma once

#include <filesystem>

#include "story/Messages.h"

class QWidget;

namespace player {
class PageInterpreter;
}

namespace lumetto {

// The menu items "保存" and "読み込み": the slot dialog, then the save file written or read
// and the loaded game handed to the interpreter. Messages go to the window's sink.
class SaveMenu {
public:
    SaveMenu(player::PageInterpreter& game, std::filesystem::path folder,
             story::MessageSink messages, QWidget* dialogParent);

    // Nothing on the title screen; otherwise asks for a slot and writes the game there.
    void save();
    // Asks for a slot, reads it and restarts the saved page; a file that cannot be read
    // leaves the game as it was.
    void load();

private:
    player::PageInterpreter& game_;
    std::filesystem::path folder_;
    story::MessageSink messages_;
    QWidget* dialogParent_;
};

}  // namespace lumetto
