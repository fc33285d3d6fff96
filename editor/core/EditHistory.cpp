#include "editor/core/EditHistory.h"

namespace editor {

void EditHistory::push(PageEdit edit) {
    if (cleanPosition_ > position_) {
        cleanReachable_ = false;  // the clean state was undone and is now overwritten
    }
    edits_.resize(position_);
    edits_.push_back(std::move(edit));
    ++position_;
}

const PageEdit& EditHistory::undo() {
    --position_;
    return edits_[position_];
}

const PageEdit& EditHistory::redo() { return edits_[position_++]; }

void EditHistory::clear() {
    edits_.clear();
    position_ = 0;
    cleanPosition_ = 0;
    cleanReachable_ = true;
}

}  // namespace editor
