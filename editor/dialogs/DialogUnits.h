#pragma once

#include <QFont>

#include "platform/DialogUnits.h"

namespace editor {

// Dialog layouts are given in dialog units of the dialog's font.
using platform::DialogUnits;

// The font of the editor's dialogs at the given size in points.
inline QFont dialogFont(int pointSize) {
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPointSize(pointSize);
    return font;
}

}  // namespace editor
