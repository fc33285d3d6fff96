#pragma once

#include <QWidget>

#include "surface/WindowCanvas.h"

namespace editor {

// The main window's client area: the preview picture. Its canvas is what the Surface draws
// "on the window"; presenting repaints the changed part at once.
class PreviewView final : public QWidget {
    Q_OBJECT

public:
    PreviewView(int width, int height, QWidget* parent);

    // The game size changed: the area and its canvas become width x height (black).
    void resizeGame(int width, int height);
    surface::WindowCanvas& canvas() { return canvas_; }

protected:
    void paintEvent(QPaintEvent* event) override;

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
