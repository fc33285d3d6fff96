#include "story/PageFile.h"

#include "story/AtomicFile.h"
#include "story/CommandLines.h"
#include "story/LineScanner.h"
#include "story/PageLines.h"
#include "story/StoryFileNames.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace story {
namespace {

constexpr char kReadFailed[] = "読み込みに失敗しました。";
constexpr char kNoSuchPage[] = "そのページは存在しません。";
constexpr char kCannotCreate[] = "ファイルを作成できません。";
constexpr char kLineEnd[] = "\r\n";

bool isTextOrSelect(CommandKind kind) {
    return kind == CommandKind::Text || kind == CommandKind::Select;
}

// Gives the next line of a page file as its readers take it; false at the end.
using LineSource = std::function<bool(std::string&)>;

// Reads the commands of one page from just after its header line.
class PageBodyReader {
public:
    PageBodyReader(LineSource lines, Reader reader)
        : lines_(std::move(lines)), editor_(reader == Reader::Editor) {}

    // Returns how many lines after the header belong to the page: the line that ended it
    // (a header or a line that is no command) is not counted.
    std::size_t readInto(PageScript& script) {
        std::string piece;
        while (nextPiece(piece)) {
            if (leadingInteger(piece) != 0) {
                return taken_ - 1;
            }
            ScriptCommand command;
            command.line = lineContent(piece);
            command.kind = commandKindOf(command.line);
            if (command.kind == CommandKind::NotCommand) {
                return taken_ - 1;
            }
            if (isTextOrSelect(command.kind)) {
                command.block = static_cast<std::int32_t>(script.blocks.size());
                script.blocks.push_back(blockFromCommandLine(command.line, command.kind, editor_));
                readTextLines(script.blocks.back());
            }
            script.commands.push_back(std::move(command));
        }
        return taken_;
    }

private:
    // The first line that does not belong to a block is handed back to the command loop.
    bool nextPiece(std::string& piece) {
        if (pending_) {
            piece = std::move(*pending_);
            pending_.reset();
            return true;
        }
        if (!lines_(piece)) {
            return false;
        }
        ++taken_;
        return true;
    }

    // Every line that begins with "/" belongs to the block; only the first 64 are kept.
    void readTextLines(TextBlock& block) {
        std::string piece;
        for (std::size_t index = 0; nextPiece(piece); ++index) {
            if (piece.front() != '/') {
                pending_ = std::move(piece);
                return;
            }
            if (index < kMaxTextLines) {
                const std::string content = lineContent(piece);
                block.lines[index] = content.starts_with("/,") ? content.substr(2) : std::string();
            }
        }
    }

    LineSource lines_;
    bool editor_;
    std::optional<std::string> pending_;
    std::size_t taken_ = 0;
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
        for (int index = 0; index < std::clamp(text.count, 0, kMaxTextLines); ++index) {
            block += formatTextLine(text.lines[index]) + kLineEnd;
        }
    }
    return block;
}

// Where a page's block lies among the pieces of its file: [begin, end).
struct BlockSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

std::optional<BlockSpan> findBlock(const std::vector<FilePiece>& pieces, std::int32_t page) {
    for (std::size_t header = 0; header < pieces.size(); ++header) {
        if (leadingInteger(pieces[header].read) != page || page == 0) {
            continue;
        }
        std::size_t end = header + 1;
        while (end < pieces.size() && leadingInteger(pieces[end].read) == 0) {
            ++end;
        }
        return BlockSpan{header, end};
    }
    return std::nullopt;
}

// Ends what was written so far with a line end, so that the next bytes start a line.
void endLine(std::string& bytes) {
    if (!bytes.empty() && bytes.back() != '\n') {
        bytes += kLineEnd;
    }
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
    PageBodyReader([&lines](std::string& line) { return lines.next(line); }, reader)
        .readInto(result.script);
    return result;
}

PageWriteStatus savePage(const std::filesystem::path& projectFolder, const PageScript& script,
                         const MessageSink& messages) {
    if (script.commands.empty()) {
        return PageWriteStatus::NothingToWrite;
    }
    const std::filesystem::path file = projectFolder / pageFileName(script.page);
    const std::string block = formatBlock(script);
    std::vector<FilePiece> pieces;
    std::error_code error;
    const bool exists = std::filesystem::exists(file, error);
    if (exists && !readFilePieces(file, pieces)) {
        report(messages, kCannotCreate);
        return PageWriteStatus::Failed;
    }
    const std::optional<BlockSpan> span = findBlock(pieces, script.page);
    std::string bytes;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        if (span && index == span->begin) {
            endLine(bytes);
            bytes += block;
        }
        if (!span || index < span->begin || index >= span->end) {
            bytes += pieces[index].bytes;
        }
    }
    if (!span) {
        endLine(bytes);
        bytes += block;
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
    std::vector<FilePiece> pieces;
    if (!readFilePieces(file, pieces)) {
        report(messages, kReadFailed);
        return LinkStatus::FileUnreadable;
    }
    const std::optional<BlockSpan> span = findBlock(pieces, page);
    if (!span) {
        report(messages, kNoSuchPage);
        return LinkStatus::PageMissing;
    }
    // The block as the game reads it, which may end before the next header.
    PageScript script;
    std::size_t next = span->begin + 1;
    const std::size_t taken = PageBodyReader(
                                  [&pieces, &next](std::string& line) {
                                      if (next >= pieces.size()) {
                                          return false;
                                      }
                                      line = pieces[next++].read;
                                      return true;
                                  },
                                  Reader::Editor)
                                  .readInto(script);
    if (std::any_of(
            script.commands.begin(), script.commands.end(),
            [](const ScriptCommand& command) { return command.kind == CommandKind::Next; })) {
        return LinkStatus::AlreadyLinked;
    }
    const std::size_t end = span->begin + 1 + taken;
    std::string bytes;
    for (std::size_t at = 0; at <= pieces.size(); ++at) {
        if (at == end) {
            if (!pieces[end - 1].cut()) {
                endLine(bytes);
            }
            bytes += formatCommand(NextCommand{target, 0}) + kLineEnd;
        }
        if (at < pieces.size()) {
            bytes += pieces[at].bytes;
        }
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
