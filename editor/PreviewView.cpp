/*
 * Shows the game-sized canvas that the Surface draws into, as a fixed-size widget. The canvas's
 * present repaints only the changed rectangle at once. paintEvent wraps the canvas's pixels in a
 * QImage without copying them and draws it whole.
 */
#include "editor/PreviewView.h"

#include <QImage>
#include <QPainter>

#include "editor/Trace.h"

namespace editor {

PreviewView::Canvas::Canvas(int width, int height, QWidget& widget)
    : WindowCanvas(width, height), widget_(widget) {}

void PreviewView::Canvas::present(const surface::Rect& changed) {
    const QRect rect(changed.x, changed.y, changed.width, changed.height);
    // repaint is synchronous, so the frame shows before present returns.
    if (!rect.isEmpty()) widget_.repaint(rect);
}

PreviewView::PreviewView(int width, int height, QWidget* parent)
    : QWidget(parent), canvas_(width, height, *this) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(width, height);
}

void PreviewView::resizeGame(int width, int height) {
    canvas_.resize(width, height);
    setFixedSize(width, height);
}

void PreviewView::paintEvent(QPaintEvent*) {
    if (canvas_.width() > 0 && canvas_.height() > 0) {
        QPainter painter(this);
        const QImage picture(reinterpret_cast<const uchar*>(canvas_.data()), canvas_.width(),
                             canvas_.height(), static_cast<qsizetype>(canvas_.width()) * 4,
                             QImage::Format_RGB32);
        painter.drawImage(0, 0, picture);
    }
    // The trace runs after every paint, including the one with an empty canvas.
    Trace::firstPaint();
}

}  // namespace editor
