#include "player/interpreter/PageSlots.h"

#include <utility>

#include "surface/transitions/AlphaFade.h"
#include "surface/transitions/Transitions.h"

namespace player {
namespace {

using surface::TransitionKind;

bool isMethod(std::int32_t method, TransitionKind kind) {
    return method == static_cast<std::int32_t>(kind);
}

bool isEffect(std::int32_t method) {
    return method >= static_cast<std::int32_t>(TransitionKind::HorizontalCurtain) &&
           method <= static_cast<std::int32_t>(TransitionKind::Mosaic);
}

}  // namespace

PageSlots::PageSlots(PlayerHost& host) : host_(host) { pictures_.Init(nullptr, kPlayerSlotCount); }

void PageSlots::attachWindow(surface::WindowCanvas* canvas, surface::MessageSink messages,
                             std::int32_t width, std::int32_t height) {
    width_ = width;
    height_ = height;
    // A message box shows over the screen as the run has made it so far.
    auto report = [this, messages = std::move(messages)](const std::string& text,
                                                         const std::string& caption) {
        showOwedScreen();
        if (messages) {
            messages(text, caption);
        }
    };
    pictures_.Init(canvas, kPlayerSlotCount, std::move(report));
    for (int slot = kScreenSlot; slot <= kScratchSlot; ++slot) {
        pictures_.Create(slot, width_, height_, 0);
    }
}

PageSlots::Run::Run(PageSlots& slots) : slots_(slots), outer_(!slots.running_) {
    slots_.running_ = true;
}

PageSlots::Run::~Run() {
    if (outer_) {
        slots_.running_ = false;
        slots_.screenOwed_ = false;
    }
    slots_.showScreen();
}

const surface::Slot& PageSlots::load(const std::filesystem::path& file) {
    pictures_.Load(kLoadSlot, file.string().c_str());
    return pictures_.slot(kLoadSlot);
}

void PageSlots::place(std::int32_t x, std::int32_t y, std::int32_t method) {
    if (!isMethod(method, TransitionKind::Instant)) {
        settle();  // the screen shown before this picture comes from the page as it is
    }
    const surface::Slot& loaded = pictures_.slot(kLoadSlot);
    const surface::Slot& page = pictures_.slot(kPageSlot);
    if (x == 0 && y == 0 && !loaded.empty() && loaded.width >= page.width &&
        loaded.height >= page.height) {
        pageClearOwed_ = false;  // every pixel of the page is drawn over
    }
    settlePageClear();
    pictures_.CopySlot(kPageSlot, x, y, loaded.width, loaded.height, kLoadSlot, 0, 0,
                       surface::SRCCOPY);
}

void PageSlots::overlay(std::int32_t x, std::int32_t y, std::uint32_t key, std::int32_t alpha,
                        std::int32_t method) {
    if (!isMethod(method, TransitionKind::Instant)) {
        settle();  // the screen shown before this overlay comes from the page as it is
    }
    settlePageClear();
    const surface::Slot& loaded = pictures_.slot(kLoadSlot);
    pictures_.Composite(kPageSlot, x, y, loaded.width, loaded.height, kLoadSlot, 0, 0, key, alpha);
}

void PageSlots::show(std::int32_t method, bool withPage) {
    if (isMethod(method, TransitionKind::ShowLater)) {
        return;
    }
    if (!isMethod(method, TransitionKind::Instant)) {
        showOwedScreen();  // an effect draws over what the window shows now
    }
    if (withPage) {
        pageCopyOwed_ = true;
        if (!running_) {
            settle();
        }
    }
    if (isMethod(method, TransitionKind::Instant)) {
        updateScreen();
    } else if (isEffect(method)) {
        runTransition(method);
    }
}

void PageSlots::runTransition(std::int32_t method) {
    settle();
    // The title screen stays until the first click, also while a loaded game runs its page.
    if (!titleShown_) {
        surface::ShowWithTransition(pictures_, kScreenSlot, method);
    }
    host_.dropPendingInput();
}

void PageSlots::fadeIn(std::int32_t x, std::int32_t y, std::uint32_t key, std::int32_t alpha) {
    showOwedScreen();  // the fade draws over what the window shows now
    pageCopyOwed_ = true;
    settle();
    // Without frames on the title screen: the fade then only composes the page.
    surface::WindowCanvas* window = pictures_.ownerWindow();
    if (titleShown_) {
        pictures_.setOwnerWindow(nullptr);
    }
    surface::AlphaFade(pictures_, kLoadSlot, kPageSlot, kScreenSlot, kScratchSlot, x, y, key,
                       alpha);
    pictures_.setOwnerWindow(window);
    host_.dropPendingInput();
}

void PageSlots::clearPage() {
    if (pageCopyOwed_) {
        settlePageClear();
        if (screenCanTakePage()) {
            // The page is about to be cleared: the screen takes its pixels whole, not a copy.
            std::swap(pictures_.slot(kScreenSlot), pictures_.slot(kPageSlot));
            pageCopyOwed_ = false;
        } else {
            settle();
        }
    }
    pageClearOwed_ = true;
}

void PageSlots::clearScreen() {
    settle();
    pictures_.CopySlot(kScreenSlot, 0, 0, width_, height_, kScreenSlot, 0, 0, surface::BLACKNESS);
}

void PageSlots::updateScreen() {
    if (running_) {
        screenOwed_ = true;
    } else {
        showScreen();
    }
}

void PageSlots::showOwedScreen() {
    if (screenOwed_) {
        screenOwed_ = false;
        showScreen();
    }
}

void PageSlots::showScreen() {
    if (titleShown_) {
        host_.showTitleScreen();
        return;
    }
    // An owed copy would give the screen slot the page slot's pixels as they are now.
    const int shown = pageCopyOwed_ ? kPageSlot : kScreenSlot;
    if (pageCopyOwed_) {
        settlePageClear();
    }
    pictures_.BlitToWindow(shown, 0, 0, width_, height_, 0, 0, surface::SRCCOPY);
}

surface::Surface& PageSlots::settled() {
    settle();
    return pictures_;
}

void PageSlots::settlePageClear() {
    if (pageClearOwed_) {
        pageClearOwed_ = false;
        pictures_.CopySlot(kPageSlot, 0, 0, width_, height_, kPageSlot, 0, 0, surface::BLACKNESS);
    }
}

void PageSlots::settle() {
    settlePageClear();
    if (pageCopyOwed_) {
        pageCopyOwed_ = false;
        pictures_.CopySlot(kScreenSlot, 0, 0, width_, height_, kPageSlot, 0, 0, surface::SRCCOPY);
    }
}

bool PageSlots::screenCanTakePage() const {
    const surface::Slot& screen = pictures_.slot(kScreenSlot);
    const surface::Slot& page = pictures_.slot(kPageSlot);
    return !screen.empty() && screen.width == width_ && screen.height == height_ &&
           page.width == width_ && page.height == height_ && page.stride == screen.stride &&
           page.header == screen.header;
}

}  // namespace player
