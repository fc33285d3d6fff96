#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "player/interpreter/PlayerHost.h"

namespace test_support {

// A window that does nothing: no title screen, waits, music, sounds or messages. It only
// remembers which timers run, so that whoever drives the interpreter can tick them.
class QuietHost : public player::PlayerHost {
public:
    void startTimer(int id, int) override { running_.insert(id); }
    void stopTimer(int id) override { running_.erase(id); }
    void showTitleScreen() override {}
    void dropPendingInput() override {}
    void blockFor(int) override {}
    void showMessage(const std::string&) override {}
    void closeWindow() override {}
    void playMusic(const std::filesystem::path&) override {}
    void stopMusic() override {}
    void playSound(const std::filesystem::path&) override {}

    bool timerRunning(int id) const { return running_.count(id) != 0; }

private:
    std::set<int> running_;
};

}  // namespace test_support
