#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace lumetto {

// Switches the player window between its fixed-size window and a borderless window that
// covers its current screen. The display mode is never changed, so nothing has to be
// restored on the desktop when the program ends in full-screen.
class FullScreenSwitch {
public:
    // `clientSize` is the game's size, the fixed client size of the window.
    FullScreenSwitch(QWidget& window, QSize clientSize);

    bool isOn() const { return on_; }
    void toggle();
    // Covers the current screen; the windowed place is remembered.
    void enter();
    // Back to the fixed-size window at the position it had before.
    void leave();

    // Makes the window fixed at the client size (no resizing, no maximising).
    static void fixSize(QWidget& window, QSize clientSize);

private:
    QWidget& window_;
    QSize clientSize_;
    QRect windowedGeometry_;  // the client area before full-screen
    bool on_ = false;
};

}  // namespace lumetto
