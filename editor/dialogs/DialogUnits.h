#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>

namespace editor {

// Dialog units of a font: a quarter of the average character width, an eighth of the line
// height. Dialog layouts are given in these units, so they follow the font.
struct DialogUnits {
    explicit DialogUnits(const QFont& font) {
        const QFontMetrics metrics(font);
        x = metrics.averageCharWidth() / 4.0;
        y = metrics.height() / 8.0;
    }
    QRect rect(int left, int top, int width, int height) const {
        return QRect(qRound(left * x), qRound(top * y), qRound(width * x), qRound(height * y));
    }
    QSize size(int width, int height) const { return rect(0, 0, width, height).size(); }
    double x;
    double y;
};

// The font of the editor's dialogs at the given size in points.
inline QFont dialogFont(int pointSize) {
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPointSize(pointSize);
    return font;
}

}  // namespace editor
