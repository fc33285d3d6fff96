#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/core/CommandValues.h"
#include "story/PageScript.h"

namespace editor {

// Loads a command line into its dialog's values: the line is read with its kind's format
// and the values of that kind's dialog are replaced; the text of a Text or Select line is
// the block's lines, each followed by CR LF. An Image or Over line's picture also becomes
// `pictureName` (the image browser's selected name), without the blank the Image format
// writes after it. Returns the kind of the line (NotCommand loads nothing).
story::CommandKind loadLine(std::string_view line, const story::TextBlock& block,
                            DialogValues& values, std::string& pictureName);

// The command line of a kind built from its dialog's values, written with the kind's format
// byte for byte. pictureName is the image browser's selected name (Image and Over),
// textBackground the colour written when a box is filled, lineCount the number of block
// lines of a Text or Select.
std::string buildLine(story::CommandKind kind, const DialogValues& values,
                      const std::string& pictureName, std::int32_t textBackground,
                      std::int32_t lineCount);

// The text of a text or choice dialog cut into block lines.
struct CutText {
    bool ok = true;  // false: a character has no CP932 form; lines hold the text before it
    std::vector<std::string> lines;  // CP932, each at most 252 bytes, at most 64 lines
    std::string refusal;             // UTF-8 message when not ok
};

// Cuts typed text into block lines: a line ends at a line break (CR LF, LF or CR), which
// becomes a trailing blank, or when the next character would take it over 252 bytes (the
// text goes on in the next line). Double-byte characters are never cut. Lines beyond 64
// are dropped.
CutText cutText(std::string_view utf8);

}  // namespace editor
