#include "player/interpreter/TextTags.h"

#include <algorithm>
#include <limits>

#include "story/Cp932.h"

namespace player {
namespace {

constexpr std::size_t kTagBytes = 16;  // bytes after "#" that may close a tag
constexpr std::size_t kMaxLineBytes = 255;

// The leading integer of a tag's text after the "p": blanks, a sign and digits, as atoi
// reads them (0 without digits); values past the 32-bit range saturate.
std::int64_t leadingInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = std::min<std::int64_t>(value * 10 + (text[i] - '0'),
                                       std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1);
    }
    return negative ? -value : value;
}

}  // namespace

std::string replaceVariableTags(const std::string& line,
                                const std::vector<std::int32_t>& variables) {
    std::string result;
    bool changed = false;
    std::size_t i = 0;
    while (i < line.size() && result.size() < kMaxLineBytes) {
        if (line[i] != '#') {
            // Whole characters only, so that a full line never ends in half of one.
            const std::size_t length = story::characterLength(line, i);
            if (result.size() + length > kMaxLineBytes) {
                break;
            }
            result.append(line, i, length);
            i += length;
            continue;
        }
        const std::size_t tagEnd = std::min(line.size(), i + 1 + kTagBytes);
        const std::size_t close = line.find('#', i + 1);
        if (close == std::string::npos || close >= tagEnd) {
            i = tagEnd;  // an unclosed tag takes its bytes with it
            continue;
        }
        const std::string_view content(line.data() + i + 1, close - i - 1);
        if (!content.empty() && content.front() == 'p') {
            const std::int64_t n = leadingInteger(content.substr(1));
            if (n >= 0 && static_cast<std::uint64_t>(n) < variables.size()) {
                result += std::to_string(variables[static_cast<std::size_t>(n)]);
                changed = true;
            }
        }
        i = close + 1;
    }
    if (!changed) {
        return line;
    }
    result.resize(std::min(result.size(), kMaxLineBytes));  // a value's digits may overflow
    return result;
}

void prepareBlock(story::TextBlock& block, const std::vector<std::int32_t>& variables) {
    const int count = std::clamp(block.box.count, 0, story::kMaxTextLines);
    for (int l = 0; l < count; ++l) {
        auto& line = block.lines[static_cast<std::size_t>(l)];
        line = replaceVariableTags(line, variables);
    }
}

}  // namespace player
