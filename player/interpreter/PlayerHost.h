#pragma once

#include <filesystem>
#include <string>

namespace player {

// Timer ids of the player window: timer 1 ends a timed pause, timer 2 types a character.
inline constexpr int kPauseTimer = 1;
inline constexpr int kTypingTimer = 2;

// What the page interpreter needs from the window that plays the game. The Qt window
// implements it; tests fake it. Pixels are not part of it: the interpreter draws on the
// window's WindowCanvas through its Surface.
class PlayerHost {
public:
    virtual ~PlayerHost() = default;

    // Starts (or restarts) timer `id` (1 or 2) ticking every `milliseconds` (>= 0).
    virtual void startTimer(int id, int milliseconds) = 0;
    // Stops timer `id`; stopping a timer that does not run does nothing.
    virtual void stopTimer(int id) = 0;
    // Draws the title screen on the whole window (black with the small mark) and presents it.
    virtual void showTitleScreen() = 0;
    // Drops every mouse and key input that arrived and is not yet handled, so that input
    // given while the program was blocked is never acted on later.
    virtual void dropPendingInput() = 0;
    // Blocks the whole program for `milliseconds`: no input, timer or paint is handled.
    virtual void blockFor(int milliseconds) = 0;
    // Shows a message box with this text (UTF-8) and an OK button; the window adds its caption.
    virtual void showMessage(const std::string& utf8Text) = 0;
    // Closes the window, which ends the program.
    virtual void closeWindow() = 0;
    // Stops any music and plays the MIDI file from its start, looping it until it is stopped
    // or replaced (the window's AudioPlayer loops it). A file that cannot be played is silent.
    virtual void playMusic(const std::filesystem::path& path) = 0;
    // Stops the music; nothing happens when none plays.
    virtual void stopMusic() = 0;
    // Plays a WAV file in the background, replacing a sound effect that still plays.
    virtual void playSound(const std::filesystem::path& path) = 0;
};

}  // namespace player
