#pragma once

#include <QImage>

namespace lumetto {

// The screen before the first click: black, with the mark "tovek" in white in a small
// plain font, its top-left corner 50 pixels left of the right edge and 20 above the bottom.
void drawTitleScreen(QImage& screen);

}  // namespace lumetto
