#pragma once

#include <QWidget>

#include "surface/WindowCanvas.h"

namespace editor {

// The main window's client area: the preview picture. Its canvas is what the Surface draws
// "on the window"; presenting repaints the changed part at once. The left button's press,
// moves and release on it go to the main window as client positions.
class PreviewPane final : public QWidget {
    Q_OBJECT

public:
    PreviewPane(int width, int height, QWidget* parent);

    // The game size changed: the area and its canvas become width x height (black).
    void resizeGame(int width, int height);
    surface::WindowCanvas& canvas() { return canvas_; }

signals:
    void pressed(QPoint at);
    void moved(QPoint at);
    void released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class Canvas final : public surface::WindowCanvas {
    public:
        Canvas(int width, int height, QWidget& widget);
        void present(const surface::Rect& changed) override;

    private:
        QWidget& widget_;
    };

    Canvas canvas_;
};

}  // namespace editor
