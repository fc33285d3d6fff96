#pragma once

#include <cstdint>
#include <filesystem>

#include "story/Messages.h"
#include "story/PageScript.h"
#include "story/Project.h"

namespace story {

// The page file of page P relative to the project folder: "dat/<P/100>.dat".
std::filesystem::path pageFileName(std::int32_t page);

// Which program reads a page: a loaded Select is state 0 for the player and 2 (live) for
// the editor; a Text is 1 for both.
enum class Reader { Player, Editor };

enum class PageReadStatus {
    Read,
    FileUnreadable,  // "読み込みに失敗しました。" was reported
    PageMissing,     // "そのページは存在しません。" was reported
};

struct PageReadResult {
    PageReadStatus status = PageReadStatus::Read;
    PageScript script;  // page set to the number asked for; empty unless Read
};

// Reads page `page` from its page file in the project folder, every line taken as into a
// 256-byte buffer (a longer line is split and the page ends at its remainder).
PageReadResult readPage(const std::filesystem::path& projectFolder, std::int32_t page,
                        Reader reader, const MessageSink& messages);

enum class PageWriteStatus {
    Written,
    NothingToWrite,  // the page has no commands; the file is left as it was
    Failed,  // "ファイルを作成できません。" was reported; the file is left as it was
};

// Writes the page's block into its page file: the old block of the page is replaced in
// place, or the block is appended (or the file created). Every other line of the file is
// kept byte for byte and in order. The file is replaced atomically.
PageWriteStatus savePage(const std::filesystem::path& projectFolder, const PageScript& script,
                         const MessageSink& messages);

enum class LinkStatus {
    Linked,          // a Next line was added and the page's first link set
    AlreadyLinked,   // the block has a Next line; nothing changed
    NotInProject,    // the page is not in the project's page table; nothing changed
    PageMissing,     // "そのページは存在しません。" was reported
    FileUnreadable,  // "読み込みに失敗しました。" was reported
    Failed,  // "ファイルを作成できません。" was reported; the file is left as it was
};

// Adds "Next,<target>,0" as the last line of page `page`'s block as the readers take it
// (before a line that ends the block early, such as a blank one) when that block has no
// Next line, and then makes `target` the first link of the page's entry in `project`.
LinkStatus linkPage(const std::filesystem::path& projectFolder, std::int32_t page,
                    std::int32_t target, Project& project, const MessageSink& messages);

}  // namespace story
