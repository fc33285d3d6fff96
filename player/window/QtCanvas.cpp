/*
 * Shows the canvas on a Qt widget. present maps a changed canvas rectangle through toWidget_ and
 * repaints it at once. pause reports the block and sleeps to a deadline carried from pause to
 * pause. paint draws the pixels through an image view over the canvas memory.
 */
#include "player/window/QtCanvas.h"

#include <cmath>
#include <thread>

#include <QPainter>
#include <QWidget>

namespace lumetto {
namespace {

// Allows for floating-point error, so a scale such as 2.0000000001 still counts as whole.
bool isWhole(double value) { return std::abs(value - std::round(value)) < 1e-6; }

// A pause that starts this far behind the timeline belongs to a new effect (or the machine
// stalled): the timeline starts again rather than rushing frames to catch up.
constexpr std::chrono::milliseconds kTimelineSlack(20);

}  // namespace

QtCanvas::QtCanvas(int width, int height, QWidget& widget, ToWidget toWidget,
                   std::function<void()> blocked)
    : WindowCanvas(width, height),
      widget_(widget),
      toWidget_(std::move(toWidget)),
      blocked_(std::move(blocked)) {}

void QtCanvas::present(const surface::Rect& changed) {
    const QRect rect = toWidget_(QRect(changed.x, changed.y, changed.width, changed.height));
    if (!rect.isEmpty()) widget_.repaint(rect);
}

void QtCanvas::pause(int milliseconds) {
    if (blocked_) blocked_();
    if (milliseconds <= 0) return;
    const auto now = std::chrono::steady_clock::now();
    // On the first pause the deadline is the clock's epoch, so it starts at now. Lateness up to 20
    // ms is kept on the timeline: a 30 ms wait reached 10 ms late sleeps only 20 ms.
    if (now > frameDeadline_ + kTimelineSlack) frameDeadline_ = now;
    frameDeadline_ += std::chrono::milliseconds(milliseconds);
    std::this_thread::sleep_until(frameDeadline_);
}

QImage QtCanvas::image() {
    return QImage(reinterpret_cast<uchar*>(data()), width(), height(),
                  static_cast<qsizetype>(width()) * 4, QImage::Format_RGB32);
}

void QtCanvas::paint(QPainter& painter, const QRect& target) {
    if (width() == 0 || height() == 0) return;
    const double ratio = painter.device()->devicePixelRatioF();
    const bool whole =
        isWhole(target.width() * ratio / width()) && isWhole(target.height() * ratio / height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !whole);
    painter.drawImage(target, image());
}

}  // namespace lumetto
