#pragma once

#include <chrono>
#include <functional>

#include <QImage>
#include <QRect>

#include "surface/WindowCanvas.h"

class QPainter;
class QWidget;

namespace lumetto {

// The window's pixels on a Qt widget. Presenting repaints the changed part of the widget at
// once (QWidget::repaint), so every frame of a blocking effect reaches the screen; a pause
// between frames sleeps without handling any event, as the whole program is blocked then.
// The pauses of one effect keep to a timeline: the time spent drawing a frame comes out of
// the wait after it, so an effect lasts its nominal length (the sum of its waits) on any
// machine that draws a frame within its wait.
class QtCanvas final : public surface::WindowCanvas {
public:
    // Where a rectangle of the canvas lies on the widget.
    using ToWidget = std::function<QRect(const QRect&)>;

    // `blocked` is called whenever the program blocks (a pause between frames).
    QtCanvas(int width, int height, QWidget& widget, ToWidget toWidget,
             std::function<void()> blocked);

    void present(const surface::Rect& changed) override;
    void pause(int milliseconds) override;

    // The pixels as an image that shares the canvas memory (valid until the next resize).
    QImage image();
    // Draws the canvas scaled into `target` of the painter's device: nearest neighbour
    // when the scale in device pixels is whole, smoothed otherwise.
    void paint(QPainter& painter, const QRect& target);

private:
    QWidget& widget_;
    ToWidget toWidget_;
    std::function<void()> blocked_;
    std::chrono::steady_clock::time_point frameDeadline_;
};

}  // namespace lumetto
