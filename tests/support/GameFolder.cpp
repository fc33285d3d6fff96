/*
 * Builds game folders for tests on top of TempFolder: the base constructor makes the folder first,
 * this one adds the four subfolders, and the writers put the project and page files in CR LF
 * lines.
 */
#include "tests/support/GameFolder.h"

#include <fstream>

namespace test_support {

// For {"a", "b"} the result is "a\r\nb\r\n"; an empty list gives an empty string.
std::string crlfLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

GameFolder::GameFolder() {
    for (const char* sub : {"img", "mid", "wav", "dat"}) {
        std::filesystem::create_directory(path() / sub);
    }
}

void GameFolder::writeProject(const ProjectHeader& header) const {
    write(header.name + ".qsf",
          crlfLines(
              {header.name, "W=" + std::to_string(header.width),
               "H=" + std::to_string(header.height), "TC=0", "maxC=" + std::to_string(header.pages),
               "nP=" + std::to_string(header.variables), "PreOver=0", "PreText=0", "PreSelect=0"}));
}

void GameFolder::writePage(int page, const std::vector<std::string>& lines) const {
    // Opened for appending, so pages sharing a file stay in call order; page 250 goes to
    // dat/2.dat.
    std::ofstream out(path() / "dat" / (std::to_string(page / 100) + ".dat"),
                      std::ios::binary | std::ios::app);
    out << std::to_string(page) << "\r\n" << crlfLines(lines);
}

}  // namespace test_support
