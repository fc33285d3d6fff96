// The full-screen work owed to the screen and page slots: the copy of the page onto the
// screen and the clearing of the page wait until a slot is next used.
#include <utility>

#include "player/interpreter/PageInterpreter.h"

namespace player {

void PageInterpreter::copyPageToScreen() {
    pageCopyOwed_ = true;
    if (!running_) {
        settleSlots();
    }
}

void PageInterpreter::settlePageClear() {
    if (pageClearOwed_) {
        pageClearOwed_ = false;
        pictures_.CopySlot(kPageSlot, 0, 0, width_, height_, kPageSlot, 0, 0, surface::BLACKNESS);
    }
}

void PageInterpreter::settleSlots() {
    settlePageClear();
    if (pageCopyOwed_) {
        pageCopyOwed_ = false;
        pictures_.CopySlot(kScreenSlot, 0, 0, width_, height_, kPageSlot, 0, 0, surface::SRCCOPY);
    }
}

bool PageInterpreter::screenCanTakePage() const {
    const surface::Slot& screen = pictures_.slot(kScreenSlot);
    const surface::Slot& page = pictures_.slot(kPageSlot);
    return !screen.empty() && screen.width == width_ && screen.height == height_ &&
           page.width == width_ && page.height == height_ && page.stride == screen.stride &&
           page.header == screen.header;
}

surface::Surface& PageInterpreter::pictures() {
    settleSlots();
    return pictures_;
}

void PageInterpreter::clearSlot(int slot) {
    if (slot != kPageSlot) {
        settleSlots();
        pictures_.CopySlot(slot, 0, 0, width_, height_, slot, 0, 0, surface::BLACKNESS);
        return;
    }
    if (pageCopyOwed_) {
        settlePageClear();
        if (screenCanTakePage()) {
            // The page is about to be cleared: the screen takes its pixels whole, not a copy.
            std::swap(pictures_.slot(kScreenSlot), pictures_.slot(kPageSlot));
            pageCopyOwed_ = false;
        } else {
            settleSlots();
        }
    }
    pageClearOwed_ = true;
}

}  // namespace player
