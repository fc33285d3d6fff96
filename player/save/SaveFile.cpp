/*
 * Writes, reads, names and lists the player's .sav files. Writing encodes the game, adds carriage
 * returns and replaces the file atomically. Reading requires a regular file, takes its size and
 * decodes from a binary filebuf. A failed write or open is reported through the message sink with
 * a fixed message. Listing keeps regular files ending in .sav in any ASCII case and sorts them
 * with story::listedBefore; saveFileEntries and saveFilePath convert between these file names and
 * the entry text.
 */
#include "player/save/SaveFile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "player/save/SaveFileFormat.h"
#include "story/AtomicFile.h"
#include "story/Cp932.h"
#include "story/StoryFileNames.h"

namespace player {
namespace {

constexpr const char* kCannotCreate = ".savが作れません";
constexpr const char* kNotFound = ".savが見つかりません";

// Only ASCII A to Z are folded; every other byte compares as it is.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Compares the name's last four bytes with ".sav" ignoring case, so "game001.SAV" matches, while a
// name shorter than four bytes never does.
bool hasSaveExtension(const std::string& name) {
    constexpr std::string_view extension = ".sav";
    if (name.size() < extension.size()) return false;
    return std::equal(extension.begin(), extension.end(), name.end() - extension.size(),
                      [](char wanted, char c) { return lowerAscii(c) == wanted; });
}

bool lessIgnoringCase(const std::filesystem::path& a, const std::filesystem::path& b) {
    return story::listedBefore(a.native(), b.native());
}

}  // namespace

bool writeSaveFile(const std::filesystem::path& path, const SaveGame& game,
                   const story::MessageSink& messages) {
    // Nothing is reported when the write succeeds.
    if (story::writeFileAtomically(path, addCarriageReturns(encodeSaveGame(game)))) return true;
    story::report(messages, kCannotCreate);
    return false;
}

SaveLoadStatus readSaveFile(const std::filesystem::path& path, SaveGame& game,
                            const story::MessageSink& messages) {
    std::error_code error;
    std::filebuf file;
    // Errors from is_regular_file or file_size land in error; a missing path, a directory or a
    // failed open all give NotFound.
    const bool regular = std::filesystem::is_regular_file(path, error);
    const std::uintmax_t size = regular ? std::filesystem::file_size(path, error) : 0;
    if (!regular || error || !file.open(path, std::ios::in | std::ios::binary)) {
        story::report(messages, kNotFound);
        return SaveLoadStatus::NotFound;
    }
    // Any decode status other than Complete still counts as a load, returned as LoadedPartly.
    const SaveDecodeStatus status = decodeSaveGame(file, size, game);
    return status == SaveDecodeStatus::Complete ? SaveLoadStatus::Loaded
                                                : SaveLoadStatus::LoadedPartly;
}

std::filesystem::path newSaveFilePath(const std::filesystem::path& folder,
                                      std::string_view cp932ProjectName) {
    // Tries name000.sav, name001.sav and so on, returning the first path where nothing exists;
    // symlink_status does not follow links, so a dangling link counts as taken. Past 999 the
    // number takes four digits.
    for (unsigned number = 0;; ++number) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%03u.sav", number);
        const std::string name = std::string(cp932ProjectName) + suffix;
        const std::filesystem::path path = story::storyFilePath(folder, "", name);
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return path;
    }
}

std::vector<std::filesystem::path> listSaveFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> names;
    std::error_code error;
    // An error opening or advancing the directory ends the listing with the names gathered so far;
    // an entry whose kind cannot be read is skipped.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code kindError;
        if (!it->is_regular_file(kindError)) continue;
        // Only the file name is kept, so callers join it with the folder themselves.
        std::filesystem::path name = it->path().filename();
        if (hasSaveExtension(name.native())) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), lessIgnoringCase);
    return names;
}

std::vector<std::string> saveFileEntries(const std::filesystem::path& folder) {
    std::vector<std::string> entries;
    for (const std::filesystem::path& file : listSaveFiles(folder)) {
        const story::ListedName name = story::listedNameToCp932(file);
        // A name that does not convert to CP932 is shown through path::string() instead.
        entries.push_back(name.ok ? story::cp932ToUtf8(name.cp932).text : file.string());
    }
    return entries;
}

std::optional<std::filesystem::path> saveFilePath(const std::filesystem::path& folder,
                                                  const std::string& entry,
                                                  const story::MessageSink& messages) {
    // An empty entry gives an empty path, which differs from the nullopt returned for a refused
    // name.
    if (entry.empty()) return std::filesystem::path();
    // A refused name is reported with its refusal text.
    const story::ListedName name = story::listedNameToCp932(entry);
    if (!name.ok) {
        story::report(messages, name.refusal);
        return std::nullopt;
    }
    return story::storyFilePath(folder, "", name.cp932);
}

}  // namespace player
