#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace story {

// Reads the fields of one line the way formatted input does, one conversion per call.
// Every call fails once a previous one has failed, so a chain joined with && stops at the
// first mismatch and leaves the remaining fields as they were. The text ends at its first
// NUL, as a C string would.
class LineScanner {
public:
    explicit LineScanner(std::string_view text);

    // Matches these exact bytes.
    bool literal(std::string_view expected);
    // %d: optional blanks, optional sign, at least one digit; clamped to 32 bits.
    bool integer(std::int32_t& value);
    // %[^,]: at least one byte up to the next comma; kept cut to maxBytes.
    bool upToComma(std::string& value, std::size_t maxBytes);
    // %s: optional blanks, then at least one non-blank byte up to the next blank; kept cut
    // to maxBytes.
    bool word(std::string& value, std::size_t maxBytes);

private:
    void skipBlanks();

    std::string_view text_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

// Reads "<prefix>%d" (e.g. "W=%d") into value; a line that does not match leaves it.
bool scanNamedValue(std::string_view line, std::string_view prefix, std::int32_t& value);

// The leading integer of a line as atoi reads it: optional blanks, optional sign, digits;
// 0 when there are no digits; clamped to 32 bits.
std::int32_t leadingInteger(std::string_view line);

// The line cut at its first NUL byte, as a C string holds it.
std::string_view untilNul(std::string_view line);

}  // namespace story
