#pragma once

#include <iconv.h>
#include <cstdint>
#include <unordered_map>

// Internal to the text painter: Shift_JIS (code page 932) characters to Unicode.
namespace surface::text {

// Decodes one character at a time with iconv "CP932", remembering every answer so a
// character is converted once.
class Cp932Decoder {
public:
    Cp932Decoder();
    ~Cp932Decoder();
    Cp932Decoder(const Cp932Decoder&) = delete;
    Cp932Decoder& operator=(const Cp932Decoder&) = delete;

    // The code point of a one-byte character (second = 0 is not used) or of a two-byte
    // character (lead, trail); 0 when code page 932 has no such character.
    char32_t Decode(std::uint8_t first, std::uint8_t second, int length);

private:
    char32_t Convert(const char* bytes, std::size_t length);

    iconv_t converter_;
    std::unordered_map<std::uint16_t, char32_t> known_;
};

}  // namespace surface::text
