/*
 * Checks a folder name typed for a new project and returns a UTF-8 message for the first rule it
 * breaks, or nothing when it passes. The checks run in a fixed order: empty, dot names,
 * separators, control characters, the four subfolder names, CP932 form, then length with the
 * suffix. Small helpers pack the dialog's colour, clamp the picture size and give the program's
 * file name for the platform.
 */
#include <algorithm>
#include <cctype>
#include <string>

#include "editor/core/ProjectOperations.h"
#include "story/Cp932.h"

namespace editor {

namespace {
// The longest file name the file systems we run on accept, in bytes.
constexpr std::size_t kMaxFileNameBytes = 255;
// The longest suffix that the name carries on disk (".qsf", and ".exe" on Windows).
constexpr std::size_t kSuffixBytes = 4;

// UTF-8 lead and trail bytes are all 0x80 or above, so only single-byte control codes and DEL
// match.
bool isControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// Compared after ASCII lowering, so "IMG" or "Dat" are refused as well.
bool isSubfolderName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "img" || lower == "dat" || lower == "wav" || lower == "mid";
}
}  // namespace

std::optional<std::string> checkFolderName(std::string_view utf8Name) {
    if (utf8Name.empty()) {
        return "フォルダ名を入力して下さい。";
    }
    if (utf8Name == "." || utf8Name == "..") {
        return "フォルダ名に「.」や「..」は使えません。";
    }
    if (utf8Name.find_first_of("/\\") != std::string_view::npos) {
        return "フォルダ名に「/」や「\\」は使えません。";
    }
    if (std::any_of(utf8Name.begin(), utf8Name.end(), isControl)) {
        return "フォルダ名に制御文字は使えません。";
    }
    // The game program is named after the folder and lies beside the four subfolders.
    if (isSubfolderName(utf8Name)) {
        return "フォルダ名に「img」「dat」「wav」「mid」は使えません。";
    }
    const story::ConversionResult cp932 = story::utf8ToCp932(utf8Name);
    if (!cp932.ok) {
        const std::string& bad = cp932.failedCharacter;
        // The character is quoted only when failedCharacter holds exactly one complete UTF-8
        // character; anything else means the input is not well-formed UTF-8 there.
        if (story::utf8CharacterLength(bad, 0) == bad.size() && !bad.empty()) {
            return "フォルダ名の「" + bad + "」はShift_JISにない文字なので使えません。";
        }
        return "フォルダ名が正しい文字列ではありません。";
    }
    // Counts UTF-8 bytes plus the 4-byte suffix: a 251-byte name gives 255 and passes, a 252-byte
    // name gives 256 and is refused.
    if (utf8Name.size() + kSuffixBytes > kMaxFileNameBytes) {
        return "フォルダ名が長すぎます。";
    }
    return std::nullopt;
}

std::int32_t colourOf(const NewProjectValues& values) {
    // Each channel keeps its low 8 bits, red lowest: red 255, green 128, blue 0 gives 255 + 32768
    // = 33023; a channel of 300 counts as 44.
    const auto low = [](std::int32_t value) { return static_cast<std::int32_t>(value & 0xFF); };
    return low(values.red) + 256 * low(values.green) + 65536 * low(values.blue);
}

ProjectSettings clampSettings(std::int32_t width, std::int32_t height, std::int32_t colour) {
    // A negative size becomes 0 and a larger one stops at 1024 by 768; the colour passes
    // unchanged.
    return {std::clamp(width, 0, 1024), std::clamp(height, 0, 768), colour};
}

std::string programFileName(std::string_view name) {
#ifdef _WIN32
    return std::string(name) + ".exe";
#else
    return std::string(name);
#endif
}

}  // namespace editor
