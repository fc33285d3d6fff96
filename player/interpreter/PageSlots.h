#pragma once

#include <cstdint>
#include <filesystem>

#include "player/interpreter/PlayerHost.h"
#include "player/interpreter/PlayerSlots.h"
#include "surface/Surface.h"

namespace player {

// The player's picture slots and what the window shows of them. Within a run the screen is
// shown once, at the run's end: the window would show the in-between screens only for
// microseconds. The full-screen copy of the page slot onto the screen slot and the clearing
// of the page slot are owed likewise, and made when a slot is next used, since a later copy
// overwrites an earlier one and a new page's first picture often covers the whole page.
// Every owed screen is shown before something draws over the window, blocks the program or
// shows a message box.
class PageSlots {
public:
    // Slots exist before a window is attached, so that no command ever meets a missing slot.
    explicit PageSlots(PlayerHost& host);

    // The pictures draw on `canvas` (may be null) and report to `messages`; slots 0 to 3
    // become black at width x height.
    void attachWindow(surface::WindowCanvas* canvas, surface::MessageSink messages,
                      std::int32_t width, std::int32_t height);
    // Whether the window shows the title screen: then no picture reaches the window.
    void setTitleShown(bool shown) { titleShown_ = shown; }

    // Screen updates inside a run wait for its end; the outermost run shows the screen.
    class Run {
    public:
        explicit Run(PageSlots& slots);
        ~Run();
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

    private:
        PageSlots& slots_;
        bool outer_;
    };

    // Loads a picture file into the load slot; returns that slot (Surface::Load's rules apply
    // when the file cannot be read).
    const surface::Slot& load(const std::filesystem::path& file);
    // Copies the load slot onto the page at (x, y), at its own size; `method` is how the
    // page will be shown.
    void place(std::int32_t x, std::int32_t y, std::int32_t method);
    // Composites the load slot onto the page at (x, y) with the colour key and alpha.
    void overlay(std::int32_t x, std::int32_t y, std::uint32_t key, std::int32_t alpha,
                 std::int32_t method);
    // Shows the page with the transition `method`: the screen takes the page when
    // `withPage`; Instant shows it, 2 to 10 run their effect, ShowLater and AlphaFade do
    // nothing here.
    void show(std::int32_t method, bool withPage);
    // Fades the load slot in over the page at (x, y) (the AlphaFade transition).
    void fadeIn(std::int32_t x, std::int32_t y, std::uint32_t key, std::int32_t alpha);
    // Makes the page slot black (once it is next used); the screen keeps what it shows.
    void clearPage();
    // Makes the screen slot black.
    void clearScreen();

    // Shows the screen now, or at the end of the run within one.
    void updateScreen();
    // Shows a screen still owed within the run, before the window shows something else.
    void showOwedScreen();
    // Paints the window: the title screen, or the screen slot.
    void showScreen();

    // The slots with nothing owed, for drawing on the screen or reading pixels.
    surface::Surface& settled();
    // The window the pictures draw on, or null.
    surface::WindowCanvas* window() const { return pictures_.ownerWindow(); }

private:
    void runTransition(std::int32_t method);
    // Makes the owed clearing of the page slot and the owed copy onto the screen slot.
    void settle();
    // Makes the owed clearing of the page slot, before the page slot is read or drawn on.
    void settlePageClear();
    // Whether the screen and page slots have the same layout, covering the whole screen, so
    // that exchanging them is the owed copy.
    bool screenCanTakePage() const;

    PlayerHost& host_;
    surface::Surface pictures_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    bool titleShown_ = true;
    bool running_ = false;        // inside a Run: screen updates wait for its end
    bool screenOwed_ = false;     // a screen update waits for the end of the run
    bool pageCopyOwed_ = false;   // the screen slot still lacks a page slot copy
    bool pageClearOwed_ = false;  // the page slot is still to be made black
};

}  // namespace player
