#include "player/window/InputGate.h"

#include <QCoreApplication>
#include <QEvent>

namespace lumetto {
namespace {

// Long enough to take in everything the window system queued, short enough to go unseen.
constexpr int kDrainMilliseconds = 30;

}  // namespace

InputGate::Dispatch::Dispatch(InputGate& gate) : gate_(gate) { ++gate_.depth_; }

InputGate::Dispatch::~Dispatch() {
    if (--gate_.depth_ == 0 && gate_.blocked_) gate_.drain();
}

void InputGate::drain() {
    if (draining_) return;
    draining_ = true;
    blocked_ = false;
    // Window-system events arrive in stages (socket, then the window-system queue, then the
    // widget), so several passes may be needed; processEvents with a time loops over them.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents, kDrainMilliseconds);
    draining_ = false;
}

bool InputGate::isUserInput(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::ShortcutOverride:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
    }
}

}  // namespace lumetto
