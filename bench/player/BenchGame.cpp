/*
 * Builds a game folder named "bench" on construction and writes photo-like test pictures into its
 * image folder, saved as PNG or as JPEG at quality 90 according to the name's extension.
 */
#include "bench/player/BenchGame.h"

#include <cmath>

#include <QImage>

namespace lumetto::bench {

BenchGame::BenchGame(QSize size) { writeProject({"bench", size.width(), size.height(), 2, 1}); }

void BenchGame::writePicture(const std::string& name, QSize size) const {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // The sine-cosine product lies in -1..1, so wave stays within 7..247 and the green
            // channel never wraps.
            const int wave = int(127 + 120 * std::sin(x * 0.05) * std::cos(y * 0.07));
            row[x] = qRgb((x * 7 + y) & 0xFF, wave, (x ^ y) & 0xFF);
        }
    }
    const bool png = name.ends_with(".png");
    if (png) picture.setPixel(0, size.height() - 1, qRgb(0, 255, 0));
    picture.save(QString::fromStdString(this->picture(name).string()), png ? "PNG" : "JPEG", 90);
}

}  // namespace lumetto::bench
