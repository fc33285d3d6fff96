/*
 * Maps a command line to its kind by name prefix, and a kind back to its name.
 */
#include "story/CommandKind.h"

namespace story {

CommandKind commandKindOf(std::string_view line) {
    for (int kind = 0; kind < kCommandKindCount; ++kind) {
        // The first table name that prefixes the line wins; a line shorter than the name never
        // matches it.
        if (line.substr(0, kCommandNames[kind].size()) == kCommandNames[kind]) {
            return static_cast<CommandKind>(kind);
        }
    }
    return CommandKind::NotCommand;
}

std::string_view commandName(CommandKind kind) {
    const auto index = static_cast<int>(kind);
    return index >= 0 && index < kCommandKindCount ? kCommandNames[index] : std::string_view{};
}

}  // namespace story
