/*
 * Switches the window between its fixed client size and full-screen. It remembers the windowed
 * geometry on entry and restores that geometry, along with the fixed size, on leaving.
 */
#include "player/window/FullScreenSwitch.h"

#include <QScreen>
#include <QWidget>

namespace lumetto {

FullScreenSwitch::FullScreenSwitch(QWidget& window, QSize clientSize)
    : window_(window), clientSize_(clientSize) {}

void FullScreenSwitch::fixSize(QWidget& window, QSize clientSize) {
    window.setFixedSize(clientSize);
    // The flags give a title, system menu, minimise and close buttons, but no maximise button.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
}

void FullScreenSwitch::toggle() {
    if (on_)
        leave();
    else
        enter();
}

void FullScreenSwitch::enter() {
    if (on_) return;
    on_ = true;
    windowedGeometry_ = window_.geometry();
    // The fixed size must be lifted first, or the window could not grow to cover the screen.
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window_.showFullScreen();
    // Without a window manager the full-screen request goes unheard; cover the screen anyway.
    if (QScreen* screen = window_.screen()) window_.setGeometry(screen->geometry());
}

void FullScreenSwitch::leave() {
    if (!on_) return;
    on_ = false;
    window_.showNormal();
    // The fixed size that enter lifted comes back before the old geometry is set again.
    window_.setFixedSize(clientSize_);
    window_.setGeometry(windowedGeometry_);
}

}  // namespace lumetto
