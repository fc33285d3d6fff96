/*
 * Creates a uniquely named temporary game folder with its subfolders and a project file, makes it
 * the current directory while the object lives, and writes pages and test pictures into it. The
 * destructor restores the previous directory before deleting the folder.
 */
#include "bench/player/GameFolder.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <QImage>

namespace lumetto::bench {

GameFolder::GameFolder(QSize size) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "lumetto-bench-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so pattern then names the created folder; if it fails,
    // the constructor throws.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    for (const char* sub : {"img", "mid", "wav", "dat"})
        std::filesystem::create_directory(folder_ / sub);
    std::ofstream(folder_ / "bench.qsf", std::ios::binary)
        << "bench\r\nW=" << size.width() << "\r\nH=" << size.height()
        << "\r\nTC=0\r\nmaxC=2\r\nnP=1\r\nPreOver=0\r\nPreText=0\r\nPreSelect=0\r\n";
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
}

GameFolder::~GameFolder() {
    std::filesystem::current_path(previous_);
    // Removal errors are ignored so that the destructor never throws.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void GameFolder::writePage(int page, const std::vector<std::string>& lines) {
    // Pages are grouped a hundred to a file and appended: page 150 goes after any earlier pages in
    // dat/1.dat, preceded by its number line.
    std::ofstream out(folder_ / "dat" / (std::to_string(page / 100) + ".dat"),
                      std::ios::binary | std::ios::app);
    out << page << "\r\n";
    for (const std::string& line : lines) out << line << "\r\n";
}

void GameFolder::writePicture(const std::string& name, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int wave = int(127 + 120 * std::sin(x * 0.05) * std::cos(y * 0.07));
            row[x] = qRgb((x * 7 + y) & 0xFF, wave, (x ^ y) & 0xFF);
        }
    }
    const bool png = name.ends_with(".png");
    if (png) picture.setPixel(0, size.height() - 1, qRgb(0, 255, 0));
    picture.save(QString::fromStdString(this->picture(name).string()), png ? "PNG" : "JPEG", 90);
}

}  // namespace lumetto::bench
