#include "story/StoryFileNames.h"

#include "story/Cp932.h"

#include <optional>
#include <system_error>

namespace story {
namespace {

bool fileExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::string_view withoutTrailingBlanks(std::string_view name) {
    const std::size_t end = name.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : name.substr(0, end + 1);
}

// The text as it can be shown in a message: bytes that do not form UTF-8 become \xNN.
std::string printable(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8CharacterLength(text, at);
        if (length > 0) {
            shown.append(text.substr(at, length));
            at += length;
            continue;
        }
        const auto byte = static_cast<unsigned char>(text[at]);
        shown += "\\x";
        shown += kHex[byte >> 4];
        shown += kHex[byte & 15];
        ++at;
    }
    return shown;
}

// A name from a story file must not lead out of its folder: no separator ("\\" only as a
// one-byte character, since it can be the second byte of a double-byte one), no "." or "..".
bool isPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (std::size_t at = 0; at < name.size(); at += characterLength(name, at)) {
        if (name[at] == '/' || name[at] == '\\') {
            return false;
        }
    }
    return true;
}

// ASCII capitals of one-byte characters in lower case; the second byte of a double-byte
// character can look like a letter and keeps its case.
std::string foldAsciiCase(std::string_view cp932) {
    std::string folded(cp932);
    for (std::size_t at = 0; at < folded.size(); at += characterLength(folded, at)) {
        if (folded[at] >= 'A' && folded[at] <= 'Z') {
            folded[at] = static_cast<char>(folded[at] - 'A' + 'a');
        }
    }
    return folded;
}

// The file of the folder whose name, as CP932, is the name but for the case of its ASCII
// letters; the first in listing order when several are. Games come from systems whose file
// names ignore case.
std::optional<std::filesystem::path> fileIgnoringCase(const std::filesystem::path& folder,
                                                      std::string_view cp932Name) {
    const std::string wanted = foldAsciiCase(cp932Name);
    std::optional<std::string> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code kindError;
        if (it->is_directory(kindError)) {
            continue;
        }
        const std::string onDisk = it->path().filename().native();
        const ListedName listed = listedNameToCp932(onDisk);
        if (listed.ok && foldAsciiCase(listed.cp932) == wanted &&
            (!found || listedBefore(onDisk, *found))) {
            found = onDisk;
        }
    }
    if (!found) {
        return std::nullopt;
    }
    return folder / *found;
}

}  // namespace

std::filesystem::path storyFilePath(const std::filesystem::path& projectFolder,
                                    std::string_view folder, std::string_view cp932Name) {
    const std::string_view name = withoutTrailingBlanks(cp932Name);
    if (!isPlainName(name)) {
        return {};
    }
    const std::filesystem::path base = folder.empty() ? projectFolder : projectFolder / folder;
    const std::filesystem::path raw = base / std::string(name);
    const ConversionResult utf8 = cp932ToUtf8(name);
    const std::filesystem::path converted = utf8.ok ? base / utf8.text : raw;
    if (fileExists(converted)) {
        return converted;
    }
    if (fileExists(raw)) {
        return raw;
    }
    if (std::optional<std::filesystem::path> other = fileIgnoringCase(base, name)) {
        return *other;
    }
    return converted;
}

ListedName listedNameToCp932(const std::filesystem::path& fileName) {
    const std::string onDisk = fileName.filename().string();
    ListedName listed;
    const ConversionResult cp932 = utf8ToCp932(onDisk);
    if (cp932.ok) {
        listed.ok = true;
        listed.cp932 = cp932.text;
        return listed;
    }
    // A name stored on disk as raw CP932 bytes (not UTF-8) is already in story form.
    if (utf8CharacterLength(onDisk, cp932.failedOffset) == 0 && cp932ToUtf8(onDisk).ok) {
        listed.ok = true;
        listed.cp932 = onDisk;
        return listed;
    }
    listed.refusal = "ファイル名「" + printable(onDisk) + "」には Shift_JIS で表せない文字「" +
                     printable(cp932.failedCharacter) + "」があるため使えません。";
    return listed;
}

bool listedBefore(std::string_view a, std::string_view b) {
    const auto lower = [](std::string_view text) {
        std::string folded(text);
        for (char& c : folded) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        return folded;
    };
    const std::string left = lower(a);
    const std::string right = lower(b);
    return left != right ? left < right : a < b;
}

}  // namespace story
