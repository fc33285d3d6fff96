#include "story/PageScript.h"

#include "story/CommandLines.h"

#include <algorithm>

namespace story {

TextBlock blockFromCommandLine(const std::string& line, CommandKind kind, Reader reader) {
    TextBlock block;
    if (kind == CommandKind::Text) {
        const TextCommand text = parseText(line);
        block.state = BlockState::Text;
        block.count = text.count;
        block.x = text.x;
        block.y = text.y;
        block.w = text.w;
        block.h = text.h;
        block.size = text.size;
        block.red = text.red;
        block.green = text.green;
        block.blue = text.blue;
        block.fill = text.fill;
        block.speed = text.speed;
        block.font = text.font;
        block.keep = text.keep;
    } else if (kind == CommandKind::Select) {
        const SelectCommand select = parseSelect(line);
        block.state = reader == Reader::Editor ? BlockState::LiveChoice : BlockState::None;
        block.count = select.count;
        block.target = select.target;
        block.x = select.x;
        block.y = select.y;
        block.w = select.w;
        block.h = select.h;
        block.size = select.size;
        block.red = select.red;
        block.green = select.green;
        block.blue = select.blue;
        block.fill = select.fill;
        block.font = select.font;
        block.keep = select.keep;
    }
    // The block holds 64 lines; a count outside 0 to 64 would index past them.
    block.count = std::clamp(block.count, 0, kMaxTextLines);
    return block;
}

}  // namespace story
