/*
 * Reads the fields of a line the way scanf and atoi do. LineScanner keeps a cursor into the text
 * cut at its first NUL and a sticky failure flag: each reader consumes its field and moves the
 * cursor past it, and after any failure every later call returns false. scanNamedValue chains
 * literal and integer on a fresh scanner; leadingInteger uses the same digit reader directly.
 */
#include "story/LineScanner.h"

#include "story/Cp932.h"

#include <algorithm>
#include <limits>

namespace story {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads optional sign and digits at `position`; returns false when there is no digit.
bool readDigits(std::string_view text, std::size_t& position, std::int32_t& value) {
    // Works on a copy so that position stays where it was when no digit follows, as with a lone
    // "-".
    std::size_t at = position;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    if (at >= text.size() || !isDigit(text[at])) {
        return false;
    }
    // Saturating at 2^31 keeps long digit runs from overflowing; negated, 2^31 is exactly
    // INT32_MIN, and the clamp below caps +2^31 at INT32_MAX, so "99999999999" gives 2147483647.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        magnitude = std::min(limit, magnitude * 10 + (text[at] - '0'));
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    value = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(signedValue, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
    position = at;
    return true;
}

}  // namespace

std::string_view untilNul(std::string_view line) { return line.substr(0, line.find('\0')); }

LineScanner::LineScanner(std::string_view text) : text_(untilNul(text)) {}

void LineScanner::skipBlanks() {
    while (position_ < text_.size() && isBlank(text_[position_])) {
        ++position_;
    }
}

bool LineScanner::literal(std::string_view expected) {
    // No blanks are skipped first, so "W = 5" fails against the prefix "W=".
    if (failed_ || text_.substr(position_, expected.size()) != expected) {
        failed_ = true;
        return false;
    }
    position_ += expected.size();
    return true;
}

bool LineScanner::integer(std::int32_t& value) {
    if (failed_) {
        return false;
    }
    skipBlanks();
    failed_ = !readDigits(text_, position_, value);
    return !failed_;
}

bool LineScanner::upToComma(std::string& value, std::size_t maxBytes) {
    if (failed_) {
        return false;
    }
    // With no comma left, npos becomes the text's end and the field runs to the end of the line;
    // the cursor stays on the comma, so a second upToComma fails unless "," is matched first.
    const std::size_t end = std::min(text_.find(',', position_), text_.size());
    if (end == position_) {
        failed_ = true;
        return false;
    }
    value = cutToByteLimit(text_.substr(position_, end - position_), maxBytes);
    position_ = end;
    return true;
}

bool LineScanner::word(std::string& value, std::size_t maxBytes) {
    if (failed_) {
        return false;
    }
    skipBlanks();
    std::size_t end = position_;
    while (end < text_.size() && !isBlank(text_[end])) {
        ++end;
    }
    if (end == position_) {
        failed_ = true;
        return false;
    }
    value = cutToByteLimit(text_.substr(position_, end - position_), maxBytes);
    position_ = end;
    return true;
}

bool scanNamedValue(std::string_view line, std::string_view prefix, std::int32_t& value) {
    LineScanner scanner(line);
    std::int32_t read = 0;
    if (scanner.literal(prefix) && scanner.integer(read)) {
        value = read;
        return true;
    }
    return false;
}

std::int32_t leadingInteger(std::string_view line) {
    const std::string_view text = untilNul(line);
    std::size_t position = 0;
    while (position < text.size() && isBlank(text[position])) {
        ++position;
    }
    std::int32_t value = 0;
    return readDigits(text, position, value) ? value : 0;
}

}  // namespace story
