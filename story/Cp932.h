#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace story {

// True for the first byte of a double-byte CP932 character (0x81-0x9F, 0xE0-0xFC).
bool isLeadByte(unsigned char byte);

// The outcome of converting text between CP932 and UTF-8. On failure `text` holds what was
// converted before the offending character, `failedOffset` is that character's byte offset
// in the input and `failedCharacter` its bytes in the input's encoding.
struct ConversionResult {
    bool ok = true;
    std::string text;
    std::size_t failedOffset = 0;
    std::string failedCharacter;
};

// Converts CP932 bytes to UTF-8; fails at the first byte sequence that is no CP932 character.
ConversionResult cp932ToUtf8(std::string_view cp932);

// Converts UTF-8 to CP932; fails at the first character that has no CP932 form (or that is
// not valid UTF-8). Nothing is ever replaced silently.
ConversionResult utf8ToCp932(std::string_view utf8);

// Cuts CP932 text to at most maxBytes bytes without splitting a double-byte character.
// A lead byte with nothing after it counts as a one-byte character.
std::string cutToByteLimit(std::string_view cp932, std::size_t maxBytes);

// The byte length of the CP932 character that starts at `offset` (1 or 2; 1 for a lead
// byte at the very end).
std::size_t characterLength(std::string_view cp932, std::size_t offset);

// The byte length of the well-formed UTF-8 character at `offset`, or 0 when the bytes
// there are no UTF-8 character.
std::size_t utf8CharacterLength(std::string_view utf8, std::size_t offset);

}  // namespace story
