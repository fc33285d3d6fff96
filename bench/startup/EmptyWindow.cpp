// The baseline of the start-up benchmark: the least a Qt Widgets program can do to show a
// window of the game's size. It paints black and writes the same trace line as the
// programs it is compared with, so both are timed and weighed alike.
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "platform/FirstPaintTrace.h"

namespace {

class EmptyWindow : public QWidget {
public:
    EmptyWindow() {
        setWindowTitle(QStringLiteral("empty"));
        setFixedSize(640, 480);
        setAttribute(Qt::WA_OpaquePaintEvent);
        move(100, 100);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::black);
        platform::traceFirstPaint("LUMETTO_TRACE");
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    EmptyWindow window;
    window.show();
    return application.exec();
}
