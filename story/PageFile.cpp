#include "story/PageFile.h"

#include "story/AtomicFile.h"
#include "story/CommandLines.h"
#include "story/LineScanner.h"
#include "story/PageLines.h"
#include "story/StoryFileNames.h"

#include <algorithm>
#include <optional>

namespace story {
namespace {

constexpr char kReadFailed[] = "読み込みに失敗しました。";
constexpr char kNoSuchPage[] = "そのページは存在しません。";
constexpr char kCannotCreate[] = "ファイルを作成できません。";
constexpr char kLineEnd[] = "\r\n";

bool isTextOrSelect(CommandKind kind) {
    return kind == CommandKind::Text || kind == CommandKind::Select;
}

// Reads the commands of one page from just after its header line.
class PageBodyReader {
public:
    PageBodyReader(PageLineReader& lines, Reader reader) : lines_(lines), reader_(reader) {}

    void readInto(PageScript& script) {
        std::string piece;
        while (nextPiece(piece)) {
            if (leadingInteger(piece) != 0) {
                return;
            }
            ScriptCommand command;
            command.line = lineContent(piece);
            command.kind = commandKindOf(command.line);
            if (command.kind == CommandKind::NotCommand) {
                return;
            }
            if (isTextOrSelect(command.kind)) {
                command.block = static_cast<std::int32_t>(script.blocks.size());
                script.blocks.push_back(blockFromCommandLine(command.line, command.kind, reader_));
                readTextLines(script.blocks.back());
            }
            script.commands.push_back(std::move(command));
        }
    }

private:
    // The first line that does not belong to a block is handed back to the command loop.
    bool nextPiece(std::string& piece) {
        if (pending_) {
            piece = std::move(*pending_);
            pending_.reset();
            return true;
        }
        return lines_.next(piece);
    }

    void readTextLines(TextBlock& block) {
        std::string piece;
        for (int index = 0; index < kMaxTextLines && nextPiece(piece); ++index) {
            if (piece.front() != '/') {
                pending_ = std::move(piece);
                return;
            }
            const std::string content = lineContent(piece);
            block.lines[index] = content.starts_with("/,") ? content.substr(2) : std::string();
        }
    }

    PageLineReader& lines_;
    Reader reader_;
    std::optional<std::string> pending_;
};

// The block of a page as written: header, command lines, each block's text lines.
std::string formatBlock(const PageScript& script) {
    std::string block = std::to_string(script.page) + kLineEnd;
    for (const ScriptCommand& command : script.commands) {
        block += command.line + kLineEnd;
        if (!isTextOrSelect(command.kind) || command.block < 0 ||
            command.block >= static_cast<std::int32_t>(script.blocks.size())) {
            continue;
        }
        const TextBlock& text = script.blocks[command.block];
        for (int index = 0; index < std::clamp(text.box.count, 0, kMaxTextLines); ++index) {
            block += formatTextLine(text.lines[index]) + kLineEnd;
        }
    }
    return block;
}

// Where a page's block lies among the lines of its file: [begin, end).
struct BlockSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

std::optional<BlockSpan> findBlock(const std::vector<std::string>& lines, std::int32_t page) {
    for (std::size_t header = 0; header < lines.size(); ++header) {
        if (leadingInteger(lines[header]) != page || page == 0) {
            continue;
        }
        std::size_t end = header + 1;
        while (end < lines.size() && leadingInteger(lines[end]) == 0) {
            ++end;
        }
        return BlockSpan{header, end};
    }
    return std::nullopt;
}

// Joins the lines again, giving a last line without line end one before more follows.
void appendLine(std::string& bytes, std::string_view line) {
    if (!bytes.empty() && bytes.back() != '\n') {
        bytes += kLineEnd;
    }
    bytes += line;
}

}  // namespace

std::filesystem::path pageFileName(std::int32_t page) {
    return std::filesystem::path(kPageFolder) / (std::to_string(page / 100) + ".dat");
}

PageReadResult readPage(const std::filesystem::path& projectFolder, std::int32_t page,
                        Reader reader, const MessageSink& messages) {
    PageReadResult result;
    result.script.page = page;
    PageLineReader lines(projectFolder / pageFileName(page));
    if (!lines.isOpen()) {
        report(messages, kReadFailed);
        result.status = PageReadStatus::FileUnreadable;
        return result;
    }
    std::string piece;
    bool found = false;
    while (!found && lines.next(piece)) {
        found = leadingInteger(piece) == page;
    }
    if (!found) {
        report(messages, kNoSuchPage);
        result.status = PageReadStatus::PageMissing;
        return result;
    }
    PageBodyReader(lines, reader).readInto(result.script);
    return result;
}

PageWriteStatus savePage(const std::filesystem::path& projectFolder, const PageScript& script,
                         const MessageSink& messages) {
    if (script.commands.empty()) {
        return PageWriteStatus::NothingToWrite;
    }
    const std::filesystem::path file = projectFolder / pageFileName(script.page);
    const std::string block = formatBlock(script);
    std::string old;
    std::error_code error;
    const bool exists = std::filesystem::exists(file, error);
    if (exists && !readWholeFile(file, old)) {
        report(messages, kCannotCreate);
        return PageWriteStatus::Failed;
    }
    const std::vector<std::string> lines = splitKeepingLineEnds(old);
    const std::optional<BlockSpan> span = findBlock(lines, script.page);
    std::string bytes;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (span && index == span->begin) {
            appendLine(bytes, block);
        }
        if (!span || index < span->begin || index >= span->end) {
            appendLine(bytes, lines[index]);
        }
    }
    if (!span) {
        appendLine(bytes, block);
    }
    if (!writeFileAtomically(file, bytes)) {
        report(messages, kCannotCreate);
        return PageWriteStatus::Failed;
    }
    return PageWriteStatus::Written;
}

LinkStatus linkPage(const std::filesystem::path& projectFolder, std::int32_t page,
                    std::int32_t target, Project& project, const MessageSink& messages) {
    const std::int64_t index = std::int64_t{page} - kFirstPage;
    if (index < 0 || index >= static_cast<std::int64_t>(project.pages.size())) {
        return LinkStatus::NotInProject;
    }
    const std::filesystem::path file = projectFolder / pageFileName(page);
    std::string old;
    if (!readWholeFile(file, old)) {
        report(messages, kReadFailed);
        return LinkStatus::FileUnreadable;
    }
    std::vector<std::string> lines = splitKeepingLineEnds(old);
    const std::optional<BlockSpan> span = findBlock(lines, page);
    if (!span) {
        report(messages, kNoSuchPage);
        return LinkStatus::PageMissing;
    }
    for (std::size_t line = span->begin + 1; line < span->end; ++line) {
        if (commandKindOf(lines[line]) == CommandKind::Next) {
            return LinkStatus::AlreadyLinked;
        }
    }
    std::string& last = lines[span->end - 1];
    if (last.back() != '\n') {
        last += kLineEnd;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(span->end),
                 formatCommand(NextCommand{target, 0}) + kLineEnd);
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
    }
    if (!writeFileAtomically(file, bytes)) {
        report(messages, kCannotCreate);
        return LinkStatus::Failed;
    }
    PageEntry& entry = project.pages[static_cast<std::size_t>(index)];
    entry.links[0] = target;
    // A count of 0 would hide the link from the page map and drop it on the next check.
    entry.linkCount = std::max(entry.linkCount, 1);
    return LinkStatus::Linked;
}

}  // namespace story
