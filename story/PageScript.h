#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "story/CommandKind.h"
#include "story/TextBox.h"

namespace story {

// Byte limits of page files: a line holds at most 254 bytes without its line end; a text
// block holds at most 64 lines.
inline constexpr std::size_t kMaxLineBytes = 254;
inline constexpr int kMaxTextLines = 64;

// What a loaded text block is used for.
enum class BlockState : std::int32_t {
    None = 0,
    Text = 1,
    LiveChoice = 2,  // a choice whose area answers the mouse
};

// Which program reads a page: a loaded Select is state 0 for the player and 2 (live) for
// the editor; a Text is 1 for both.
enum class Reader { Player, Editor };

// One command line of a page, kept as read and parsed when it runs.
struct ScriptCommand {
    std::string line;  // without line end, CP932, at most 254 bytes when read from a file
    CommandKind kind = CommandKind::NotCommand;
    std::int32_t block = -1;  // index into PageScript::blocks for Text and Select, else -1

    bool operator==(const ScriptCommand&) const = default;
};

// The box fields and text of a Text or Select command.
struct TextBlock {
    BlockState state = BlockState::None;
    TextBox box;              // count 0 to 64 (a count outside that range is clamped)
    std::int32_t speed = 0;   // ms per character (Text); 0 for Select
    std::int32_t target = 0;  // page of a Select; 0 for Text
    std::array<std::string, kMaxTextLines> lines;  // CP932, each at most 252 bytes when read

    bool operator==(const TextBlock&) const = default;
};

// One loaded page.
struct PageScript {
    std::int32_t page = 0;
    std::vector<ScriptCommand> commands;
    std::vector<TextBlock> blocks;

    bool operator==(const PageScript&) const = default;
};

// Builds the block of a Text or Select line (other kinds give an empty block) with the
// state each program gives a freshly loaded block: Text 1; Select 0 for the player, 2 for
// the editor. Text lines are left empty.
TextBlock blockFromCommandLine(const std::string& line, CommandKind kind, Reader reader);

}  // namespace story
