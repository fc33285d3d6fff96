#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "story/PageScript.h"
#include "story/Project.h"

namespace editor {

// The page being edited as one edit leaves it: its lines, their block indices, the blocks,
// the page's table entry (a Next sets its first link) and the palette's selection.
struct PageSnapshot {
    std::vector<std::string> lines;
    std::vector<std::int32_t> blockIndices;
    std::vector<story::TextBlock> blocks;
    story::PageEntry entry;
    std::int32_t selection = -1;  // palette script list selection; -1 for "新規"

    bool operator==(const PageSnapshot&) const = default;
};

// One edit of the page: undoing it brings back `before`, redoing it `after`.
struct PageEdit {
    PageSnapshot before;
    PageSnapshot after;
};

// The undo stack of the page being edited. Edits above the current position are the ones
// that can be redone; a new edit drops them. The clean mark is the position at which the
// page equals what is on disk (or a fresh empty page).
class EditHistory {
public:
    // Records an edit as done; the edits that could be redone are dropped.
    void push(PageEdit edit);
    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ < edits_.size(); }
    // Steps back over the last done edit and returns it; call only when canUndo.
    const PageEdit& undo();
    // Steps forward over the next edit and returns it; call only when canRedo.
    const PageEdit& redo();
    // Forgets every edit; the page as it is now is clean.
    void clear();
    // True when the page differs from the clean state by some edit.
    bool modified() const { return !cleanReachable_ || position_ != cleanPosition_; }

private:
    std::vector<PageEdit> edits_;
    std::size_t position_ = 0;
    std::size_t cleanPosition_ = 0;
    bool cleanReachable_ = true;
};

}  // namespace editor
