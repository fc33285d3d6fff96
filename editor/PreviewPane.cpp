/*
 * Shows the game-sized canvas that the Surface draws into, as a fixed-size widget, and forwards
 * the left button's press, moves and release as signals. The nested Canvas repaints only the
 * changed rectangle, and it does so synchronously. paintEvent wraps the canvas's 32-bit pixel
 * buffer in a QImage without copying it and draws the whole picture.
 */
#include "editor/PreviewPane.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "platform/FirstPaintTrace.h"

namespace editor {

PreviewPane::Canvas::Canvas(int width, int height, QWidget& widget)
    : WindowCanvas(width, height), widget_(widget) {}

void PreviewPane::Canvas::present(const surface::Rect& changed) {
    const QRect rect(changed.x, changed.y, changed.width, changed.height);
    // repaint, not update, puts the change on screen before present returns. An empty rectangle
    // paints nothing.
    if (!rect.isEmpty()) widget_.repaint(rect);
}

PreviewPane::PreviewPane(int width, int height, QWidget* parent)
    : QWidget(parent), canvas_(width, height, *this) {
    // The picture covers the whole widget, so Qt doesn't need to clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(width, height);
}

void PreviewPane::resizeGame(int width, int height) {
    canvas_.resize(width, height);
    setFixedSize(width, height);
}

void PreviewPane::paintEvent(QPaintEvent*) {
    if (canvas_.width() > 0 && canvas_.height() > 0) {
        QPainter painter(this);
        const QImage picture(reinterpret_cast<const uchar*>(canvas_.data()), canvas_.width(),
                             canvas_.height(), static_cast<qsizetype>(canvas_.width()) * 4,
                             QImage::Format_RGB32);
        painter.drawImage(0, 0, picture);
    }
    // The trace runs after every paint, even when the canvas is empty.
    platform::traceFirstPaint("CORVANE_TRACE");
}

// Only the left button places and drags. Without mouse tracking moves come only while a
// button is down, and the widget keeps the mouse then, even outside the area.
void PreviewPane::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit pressed(event->position().toPoint());
}

// Moves are forwarded whatever the button, with the position the widget reports.
void PreviewPane::mouseMoveEvent(QMouseEvent* event) { emit moved(event->position().toPoint()); }

void PreviewPane::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit released();
}

}  // namespace editor
