/*
 * Turns a Text or Select command line into a loaded text block, taking the box fields from the
 * parsed command and the state from which program reads the page.
 */
#include "story/PageScript.h"

#include "story/CommandLines.h"

#include <algorithm>

namespace story {

TextBlock blockFromCommandLine(const std::string& line, CommandKind kind, Reader reader) {
    TextBlock block;
    // Any other kind skips both branches and yields a default block, still clamped below.
    if (kind == CommandKind::Text) {
        const TextCommand text = parseText(line);
        block.state = BlockState::Text;
        block.box = text.box;
        block.speed = text.speed;
    } else if (kind == CommandKind::Select) {
        const SelectCommand select = parseSelect(line);
        block.state = reader == Reader::Editor ? BlockState::LiveChoice : BlockState::None;
        block.box = select.box;
        block.target = select.target;
    }
    // The block holds 64 lines; a count outside 0 to 64 would index past them.
    block.box.count = std::clamp(block.box.count, 0, kMaxTextLines);
    return block;
}

}  // namespace story
