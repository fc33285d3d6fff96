#include "player/window/TitleScreen.h"

#include <QFont>
#include <QPainter>

namespace lumetto {

void drawTitleScreen(QImage& screen) {
    screen.fill(Qt::black);
    QPainter painter(&screen);
    QFont font;
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QRect mark(screen.width() - 50, screen.height() - 20, 50, 20);
    painter.drawText(mark, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     QStringLiteral("tovek"));
}

}  // namespace lumetto
