#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace story {

// The kind of a command line: the position of its name in the command name table.
enum class CommandKind : std::int32_t {
    NotCommand = -1,
    Image = 0,
    Over = 1,
    Text = 2,
    Next = 3,
    Mid = 4,
    Wav = 5,
    Select = 6,
    Param = 7,
    Sepa = 8,
    Sleep = 9,
};

inline constexpr int kCommandKindCount = 10;

// The command names in table order (index = CommandKind).
inline constexpr std::array<std::string_view, kCommandKindCount> kCommandNames = {
    "Image", "Over", "Text", "Next", "Mid", "Wav", "Select", "Param", "Sepa", "Sleep"};

// The kind of a line: the first table entry whose name is a (case-sensitive) prefix of the
// line, or NotCommand.
CommandKind commandKindOf(std::string_view line);

// The name of a kind ("Image", ...), or an empty view for NotCommand.
std::string_view commandName(CommandKind kind);

}  // namespace story
