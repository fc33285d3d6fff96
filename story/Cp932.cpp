/*
 * Converts between CP932 and UTF-8 with iconv and measures characters in both encodings. convert
 * fills a 256-byte output chunk at a time; at the first bad sequence it records the offset and
 * that one character's bytes, measured in the input encoding. cutToByteLimit uses the CP932 length
 * so that no two-byte character is split.
 */
#include "story/Cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace story {
namespace {

// The byte length of the UTF-8 character that starts with `byte` (1 for a stray byte).
std::size_t utf8Length(unsigned char byte) {
    // F0 to F4 start four bytes, E0 to EF three and C2 to DF two; C0, C1, 80 to BF and F5 to FF
    // count as a single byte.
    if (byte >= 0xF0 && byte <= 0xF4) {
        return 4;
    }
    if (byte >= 0xE0) {
        return byte <= 0xEF ? 3 : 1;
    }
    if (byte >= 0xC2) {
        return 2;
    }
    return 1;
}

using CharacterLength = std::size_t (*)(std::string_view, std::size_t);

std::size_t cp932Length(std::string_view text, std::size_t offset) {
    return characterLength(text, offset);
}

std::size_t utf8LengthAt(std::string_view text, std::size_t offset) {
    return std::min(utf8Length(static_cast<unsigned char>(text[offset])), text.size() - offset);
}

// Converts with iconv and stops at the first sequence it cannot convert.
ConversionResult convert(std::string_view input, const char* from, const char* to,
                         CharacterLength lengthAt) {
    ConversionResult result;
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        result.ok = false;
        result.failedCharacter =
            std::string(input.substr(0, input.empty() ? 0 : lengthAt(input, 0)));
        return result;
    }
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char buffer[256];
    while (inLeft > 0) {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
        result.text.append(buffer, static_cast<std::size_t>(out - buffer));
        // E2BIG only means the buffer filled, so its output is kept and the loop goes on; any
        // other error stops at the offending character.
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            result.ok = false;
            result.failedOffset = input.size() - inLeft;
            result.failedCharacter = std::string(
                input.substr(result.failedOffset, lengthAt(input, result.failedOffset)));
            break;
        }
    }
    iconv_close(converter);
    return result;
}

}  // namespace

std::size_t utf8CharacterLength(std::string_view utf8, std::size_t offset) {
    if (offset >= utf8.size()) {
        return 0;
    }
    const auto first = static_cast<unsigned char>(utf8[offset]);
    const std::size_t length = utf8Length(first);
    // Gives 0 for a byte of 0x80 or more that cannot start a sequence, for a sequence running past
    // the end, and for a follow byte outside 80 to BF.
    if (first >= 0x80 && length == 1) {
        return 0;
    }
    if (offset + length > utf8.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(utf8[offset + i]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    // Overlong forms, surrogates and values above U+10FFFF.
    const auto second = static_cast<unsigned char>(length > 1 ? utf8[offset + 1] : 0);
    // E0 needs A0 or more and F0 needs 90 or more, or a shorter form existed. ED with A0 or more
    // is a surrogate, and F4 with 90 or more exceeds U+10FFFF.
    if ((first == 0xE0 && second < 0xA0) || (first == 0xED && second >= 0xA0) ||
        (first == 0xF0 && second < 0x90) || (first == 0xF4 && second >= 0x90)) {
        return 0;
    }
    return length;
}

bool isLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::size_t characterLength(std::string_view cp932, std::size_t offset) {
    // A lead byte in the last position counts as one byte, so the length never runs past the text;
    // offset must lie inside it.
    const bool pair =
        isLeadByte(static_cast<unsigned char>(cp932[offset])) && offset + 1 < cp932.size();
    return pair ? 2 : 1;
}

ConversionResult cp932ToUtf8(std::string_view cp932) {
    return convert(cp932, "CP932", "UTF-8", cp932Length);
}

ConversionResult utf8ToCp932(std::string_view utf8) {
    return convert(utf8, "UTF-8", "CP932", utf8LengthAt);
}

std::string cutToByteLimit(std::string_view cp932, std::size_t maxBytes) {
    std::size_t end = 0;
    while (end < cp932.size()) {
        const std::size_t length = characterLength(cp932, end);
        // With limit 3 and bytes A, lead, trail, B: A and the pair fit (end 3), and B would make
        // 4, so three bytes are kept.
        if (end + length > maxBytes) {
            break;
        }
        end += length;
    }
    return std::string(cp932.substr(0, end));
}

}  // namespace story
