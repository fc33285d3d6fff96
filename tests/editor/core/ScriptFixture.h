#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "editor/core/ScriptEditor.h"
#include "tests/editor/core/ProjectFolderFixture.h"

namespace editor {

// A new project "NewProject" made in the start folder and a script editor on it, with the
// palette's request and selection kept as the palette would keep them, every message box
// recorded and every question answered with `answer`.
class ScriptFixture : public ProjectFolderFixture {
public:
    ScriptFixture();

    ProjectData& page() { return data; }
    // The palette notifies `request` with line `line` selected (-1: "新規").
    EditOutcome palette(std::int32_t request, std::int32_t line = -1);
    // The dialog of `kind` notifies `code` with the palette's current selection.
    EditOutcome dialog(story::CommandKind kind, std::int32_t code);
    // Picks the kind in the palette for line `line` and presses OK in its dialog.
    EditOutcome commitKind(story::CommandKind kind, std::int32_t line = -1);
    // The page's lines without the "new" slot.
    std::vector<std::string> pageLines() const;
    // Puts the lines on the page through the palette and each kind's dialog.
    void typeLines(const std::vector<std::string>& lines);
    std::int32_t newSlot() const { return static_cast<std::int32_t>(data.lines.size()) - 1; }

    std::vector<std::pair<std::string, std::string>> questions;  // text, caption
    bool answer = true;
    ScriptEditor editor;
    std::int32_t request = -1;
    std::int32_t selected = 0;
};

}  // namespace editor
