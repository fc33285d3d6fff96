#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <QSize>

namespace lumetto::bench {

// A game folder in a temporary directory, the current directory while it lives.
class GameFolder {
public:
    GameFolder(QSize size);
    ~GameFolder();

    void writePage(int page, const std::vector<std::string>& lines);
    // A picture with detail everywhere (so it decodes like a photograph), as JPEG or PNG by
    // the name's extension; PNG pictures get a flat key colour in their bottom-left corner.
    void writePicture(const std::string& name, QSize size);
    std::filesystem::path picture(const std::string& name) const { return folder_ / "img" / name; }

private:
    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

}  // namespace lumetto::bench
