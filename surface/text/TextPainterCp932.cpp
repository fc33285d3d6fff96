// Shift_JIS characters to Unicode through iconv, one character at a time.
#include "surface/text/TextPainterCp932.h"

#include <array>

namespace surface::text {

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

}  // namespace

// The decoder asks iconv for UTF-32LE output, so every decoded character is exactly four bytes,
// which Convert checks for and reads back as a little-endian value.
Cp932Decoder::Cp932Decoder() : converter_(iconv_open("UTF-32LE", "CP932")) {}

Cp932Decoder::~Cp932Decoder() {
    if (converter_ != kNoConverter) iconv_close(converter_);
}

char32_t Cp932Decoder::Decode(std::uint8_t first, std::uint8_t second, int length) {
    if (length == 1) {
        if (first < 0x80) return first;
        // Half-width katakana map linearly and skip iconv: for example byte 0xB1 gives 0xFF61 +
        // 0x10 = 0xFF71.
        if (first >= 0xA1 && first <= 0xDF) return 0xFF61u + (first - 0xA1u);  // half-width kana
    }
    // Two-byte keys are lead << 8 | trail, for example 0x82,0xA0 gives 0x82A0; one-byte keys are
    // the byte itself.
    const auto key = static_cast<std::uint16_t>(length == 2 ? (first << 8) | second : first);
    if (const auto found = known_.find(key); found != known_.end()) return found->second;
    const std::array<char, 2> bytes{static_cast<char>(first), static_cast<char>(second)};
    const char32_t codePoint = Convert(bytes.data(), length == 2 ? 2 : 1);
    // A failed conversion is stored as 0 as well, so an unmapped code is never sent to iconv
    // again.
    known_.emplace(key, codePoint);
    return codePoint;
}

char32_t Cp932Decoder::Convert(const char* bytes, std::size_t length) {
    if (converter_ == kNoConverter) return 0;
    // Resets the converter's state so that anything left over from an earlier failed call cannot
    // affect this character.
    iconv(converter_, nullptr, nullptr, nullptr, nullptr);
    std::array<unsigned char, 8> out{};
    char* in = const_cast<char*>(bytes);
    std::size_t inLeft = length;
    char* outPtr = reinterpret_cast<char*>(out.data());
    std::size_t outLeft = out.size();
    // Success means the whole input was consumed and exactly one four-byte code point was written;
    // invalid, incomplete or multi-code-point results all give 0.
    if (iconv(converter_, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
        inLeft != 0 || outLeft != out.size() - 4) {
        return 0;
    }
    return static_cast<char32_t>(out[0] | (out[1] << 8) | (out[2] << 16) | (out[3] << 24));
}

}  // namespace surface::text
