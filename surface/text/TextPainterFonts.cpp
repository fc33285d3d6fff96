// Font kinds to faces, and faces to font files through a private fontconfig configuration.
#include "surface/text/TextPainterFonts.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <mutex>
#include <utility>

namespace surface::text {

// Fields are face, italic, underline, strikeOut: kinds 0 to 7 alternate Mincho and Gothic in pairs
// (plain, italic, underline, strike-out), 8 is Symbol, and anything else is plain Gothic.
FontStyle StyleForKind(std::int32_t fontKind) {
    switch (fontKind) {
        case 0:
            return {FaceId::Mincho, false, false, false};
        case 1:
            return {FaceId::Gothic, false, false, false};
        case 2:
            return {FaceId::Mincho, true, false, false};
        case 3:
            return {FaceId::Gothic, true, false, false};
        case 4:
            return {FaceId::Mincho, false, true, false};
        case 5:
            return {FaceId::Gothic, false, true, false};
        case 6:
            return {FaceId::Mincho, false, false, true};
        case 7:
            return {FaceId::Gothic, false, false, true};
        case 8:
            return {FaceId::Symbol, false, false, false};
        default:
            return {FaceId::Gothic, false, false, false};
    }
}

// Covers the same kinds as StyleForKind's explicit cases; any other kind uses kDefaultFontSize
// instead of the box's size.
bool IsTableKind(std::int32_t fontKind) { return fontKind >= 0 && fontKind <= 8; }

const char* FaceName(FaceId face) {
    switch (face) {
        case FaceId::Mincho:
            return "ＭＳ 明朝";
        case FaceId::Gothic:
            return "ＭＳ ゴシック";
        case FaceId::Symbol:
            return "Symbol";
    }
    // Only reached for a FaceId value outside the three enumerators.
    return "";
}

namespace {

// One fontconfig configuration for the whole process: building it reads the font caches,
// which is worth doing once, and the programs never change it.
class FontLocator {
public:
    FontLocator() {
        config_ = FcConfigCreate();
        if (config_ == nullptr) return;
        const auto* text = reinterpret_cast<const FcChar8*>(EmbeddedFontConfig());
        // If creating, parsing or building the configuration fails, config_ stays null and every
        // Match answers nothing; there is no fallback to another configuration.
        if (!FcConfigParseAndLoadFromMemory(config_, text, FcTrue) ||
            !FcConfigBuildFonts(config_)) {
            FcConfigDestroy(config_);
            config_ = nullptr;
        }
    }
    ~FontLocator() {
        if (config_ != nullptr) FcConfigDestroy(config_);
    }
    FontLocator(const FontLocator&) = delete;
    FontLocator& operator=(const FontLocator&) = delete;

    std::optional<FontFile> Locate(const std::string& faceName, bool japanese) {
        // The whole lookup, fontconfig matching included, runs under the lock, so concurrent
        // callers each see one consistent cache entry.
        const std::lock_guard lock(mutex_);
        const auto key = std::make_pair(faceName, japanese);
        // Misses are cached as nullopt, so a face that is not installed is searched for at most
        // once per process.
        if (const auto found = resolved_.find(key); found != resolved_.end()) return found->second;
        std::optional<FontFile> file = Match(faceName, japanese);
        resolved_.emplace(key, file);
        return file;
    }

private:
    std::optional<FontFile> Match(const std::string& faceName, bool japanese) const {
        if (config_ == nullptr) return std::nullopt;
        FcPattern* pattern = FcPatternCreate();
        if (pattern == nullptr) return std::nullopt;
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(faceName.c_str()));
        if (japanese) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
        // The embedded aliases are applied first, then the default substitutions, before
        // FcFontMatch.
        FcConfigSubstitute(config_, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config_, pattern, &result);
        FcPatternDestroy(pattern);
        if (match == nullptr) return std::nullopt;
        std::optional<FontFile> file;
        FcChar8* path = nullptr;
        // A match without a file path counts as no match; index and family are optional. The
        // strings belong to `match`, so they are copied before it is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path != nullptr) {
            FontFile found;
            found.path = reinterpret_cast<const char*>(path);
            int index = 0;
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch)
                found.index = index;
            FcChar8* family = nullptr;
            if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                family != nullptr)
                found.family = reinterpret_cast<const char*>(family);
            file = std::move(found);
        }
        FcPatternDestroy(match);
        return file;
    }

    FcConfig* config_ = nullptr;
    std::mutex mutex_;
    std::map<std::pair<std::string, bool>, std::optional<FontFile>> resolved_;
};

}  // namespace

std::optional<FontFile> LocateFont(const std::string& faceName, bool japanese) {
    // This function-local static is built on the first call, and its construction is thread-safe
    // in C++11 and later.
    static FontLocator locator;
    return locator.Locate(faceName, japanese);
}

}  // namespace surface::text
