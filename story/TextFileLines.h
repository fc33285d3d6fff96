#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace story {

// Reads a text file as whole lines: line ends (LF, or CR LF) removed, each line cut at its
// first NUL as a C string holds it. A last line without line end counts as a line.
// False when the file cannot be read.
bool readTextLines(const std::filesystem::path& file, std::vector<std::string>& lines);

}  // namespace story
