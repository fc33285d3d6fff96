#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Internal to the text painter: which face a font kind names and where its file is.
namespace surface::text {

// The three faces of the font kinds.
enum class FaceId : std::uint8_t { Mincho = 0, Gothic = 1, Symbol = 2 };
constexpr int kFaceCount = 3;

// Face and attributes of one font kind.
struct FontStyle {
    FaceId face = FaceId::Gothic;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

// The table of font kinds 0 to 8; any other kind draws with the default font, the plain
// Gothic face (it has every Shift_JIS character) at kDefaultFontSize.
FontStyle StyleForKind(std::int32_t fontKind);
// Whether the kind is one of the table's, whose glyphs take the box's size.
bool IsTableKind(std::int32_t fontKind);
// The height of the default font, which does not follow the box's size.
constexpr std::int32_t kDefaultFontSize = 12;
// The face name a text command names for the face ("ＭＳ 明朝", "ＭＳ ゴシック", "Symbol").
const char* FaceName(FaceId face);

// A font file as fontconfig resolved it.
struct FontFile {
    std::string path;
    int index = 0;
    std::string family;
};

// Resolves a face name through our private fontconfig configuration (loaded once per
// process); nothing when no font file answers. `japanese` asks for Japanese coverage, so
// that a machine without the preferred face still gets a face that has the characters.
std::optional<FontFile> LocateFont(const std::string& faceName, bool japanese);

// Our fontconfig configuration, the text of resources/fonts.conf.
const char* EmbeddedFontConfig();

}  // namespace surface::text
