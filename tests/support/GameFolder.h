#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace test_support {

// Joins lines with CR LF after each, as story files are written.
std::string crlfLines(const std::vector<std::string>& lines);

// The header of a project file "<name>.qsf": the lines the player reads, and empty preset
// sections.
struct ProjectHeader {
    std::string name = "game";
    int width = 64;
    int height = 48;
    int pages = 1;  // maxC=, the length of the page list
    int variables = 1;
};

// A game folder in a temporary folder: img/, mid/, wav/ and dat/, a project file and page
// files written as the editor writes them.
class GameFolder : public TempFolder {
public:
    GameFolder();

    void writeProject(const ProjectHeader& header) const;
    // Adds a page block (its number, then the lines) to its page file "dat/<page/100>.dat".
    void writePage(int page, const std::vector<std::string>& lines) const;
    std::filesystem::path picture(const std::string& name) const { return path() / "img" / name; }
};

}  // namespace test_support
