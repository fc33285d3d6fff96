/*
 * Splits a file loaded by readWholeFile into lines for the .qsf readers; for example, "a\r\nb\n"
 * gives "a" and "b", with no empty line after the final LF.
 */
#include "story/TextFileLines.h"

#include "story/LineScanner.h"
#include "story/PageLines.h"

namespace story {

bool readTextLines(const std::filesystem::path& file, std::vector<std::string>& lines) {
    std::string bytes;
    if (!readWholeFile(file, bytes)) {
        return false;
    }
    // The vector is cleared only after a successful read, so on failure it keeps what it held.
    lines.clear();
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (end != std::string_view::npos && line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.emplace_back(untilNul(line));
    }
    return true;
}

}  // namespace story
