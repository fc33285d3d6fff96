/*
 * Maps command kinds to and from palette positions through one fixed table holding the ten kinds.
 */
#include "editor/core/CommandValues.h"

#include <array>

namespace editor {

namespace {
using story::CommandKind;

// The palette's order of the kinds.
constexpr std::array<CommandKind, story::kCommandKindCount> kPaletteOrder = {
    CommandKind::Image, CommandKind::Over,   CommandKind::Text,  CommandKind::Mid,
    CommandKind::Wav,   CommandKind::Select, CommandKind::Param, CommandKind::Sepa,
    CommandKind::Sleep, CommandKind::Next};
}  // namespace

std::int32_t paletteIndexOf(CommandKind kind) {
    for (std::size_t i = 0; i < kPaletteOrder.size(); ++i) {
        if (kPaletteOrder[i] == kind) {
            return static_cast<std::int32_t>(i);
        }
    }
    // NotCommand, or any kind not in the table, gives -1.
    return -1;
}

CommandKind kindAtPaletteIndex(std::int32_t index) {
    // Indices outside the table give NotCommand instead of reading past its end.
    if (index < 0 || index >= story::kCommandKindCount) {
        return CommandKind::NotCommand;
    }
    return kPaletteOrder[static_cast<std::size_t>(index)];
}

}  // namespace editor
