// The commands of a page, one function per kind.
#include <algorithm>

#include "player/interpreter/PageInterpreter.h"
#include "player/interpreter/StoryVariables.h"
#include "player/interpreter/TextTags.h"
#include "story/CommandLines.h"
#include "story/StoryFileNames.h"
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

bool endsSkip(story::CommandKind kind) {
    return kind == story::CommandKind::Next || kind == story::CommandKind::Sepa;
}

}  // namespace

int PageInterpreter::executeCommand(int index) {
    const story::ScriptCommand& command = page_.commands[static_cast<std::size_t>(index)];
    const std::string& line = command.line;
    switch (command.kind) {
        case story::CommandKind::Image:
            executeImage(line);
            break;
        case story::CommandKind::Over:
            executeOver(line);
            break;
        case story::CommandKind::Text:
            executeText(index);
            break;
        case story::CommandKind::Next:
            executeNext(line);
            break;
        case story::CommandKind::Mid:
            executeMid(line);
            break;
        case story::CommandKind::Wav:
            executeWav(line);
            break;
        case story::CommandKind::Select:
            executeSelect(index);
            break;
        case story::CommandKind::Param:
            applyParam(story::parseParam(line), variables_, random_);
            break;
        case story::CommandKind::Sepa:
            return executeSepa(index);
        case story::CommandKind::Sleep:
            executeSleep(index);
            break;
        case story::CommandKind::NotCommand:
            break;
    }
    return index;
}

void PageInterpreter::executeImage(const std::string& line) {
    const story::ImageCommand image = story::parseImage(line);
    if (!isMethod(image.method, TransitionKind::Instant)) {
        settleSlots();  // the screen shown before this picture comes from the page as it is
    }
    if (image.keepPrevious == 0) {
        pictures_.Load(kLoadSlot, storyPath(story::kPictureFolder, image.file).string().c_str());
        const surface::Slot& loaded = pictures_.slot(kLoadSlot);
        const surface::Slot& page = pictures_.slot(kPageSlot);
        const bool coversPage = image.x == 0 && image.y == 0 && !loaded.empty() &&
                                loaded.width >= page.width && loaded.height >= page.height;
        if (coversPage) {
            pageClearOwed_ = false;  // every pixel of the page is drawn over
        }
        settlePageClear();
        pictures_.CopySlot(kPageSlot, image.x, image.y, loaded.width, loaded.height, kLoadSlot, 0,
                           0, surface::SRCCOPY);
    }
    if (isMethod(image.method, TransitionKind::ShowLater)) {
        return;
    }
    if (!isMethod(image.method, TransitionKind::Instant)) {
        flushScreen();  // an effect draws over what the window shows now
    }
    if (image.keepPrevious == 0) {
        copyPageToScreen();
    }
    showWithMethod(image.method);
}

void PageInterpreter::executeOver(const std::string& line) {
    const story::OverCommand over = story::parseOver(line);
    if (!isMethod(over.method, TransitionKind::Instant)) {
        settleSlots();  // the screen shown before this overlay comes from the page as it is
    }
    pictures_.Load(kLoadSlot, storyPath(story::kPictureFolder, over.file).string().c_str());
    const surface::Slot& loaded = pictures_.slot(kLoadSlot);
    const auto key = static_cast<std::uint32_t>(over.key);
    settlePageClear();
    if (!isMethod(over.method, TransitionKind::AlphaFade)) {
        pictures_.Composite(kPageSlot, over.x, over.y, loaded.width, loaded.height, kLoadSlot, 0, 0,
                            key, over.alpha);
    }
    if (isMethod(over.method, TransitionKind::ShowLater)) {
        return;
    }
    if (!isMethod(over.method, TransitionKind::Instant)) {
        flushScreen();  // an effect draws over what the window shows now
    }
    copyPageToScreen();
    if (isMethod(over.method, TransitionKind::AlphaFade)) {
        alphaFade(over.x, over.y, key, over.alpha);
    } else {
        showWithMethod(over.method);
    }
}

void PageInterpreter::showWithMethod(std::int32_t method) {
    if (isMethod(method, TransitionKind::Instant)) {
        updateScreen();
    } else if (isEffect(method)) {
        runTransition(method);
    }
}

void PageInterpreter::runTransition(std::int32_t method) {
    // The title screen stays until the first click, also while a loaded game runs its page.
    settleSlots();
    if (state_ != PlayState::Title) {
        surface::ShowWithTransition(pictures_, kScreenSlot, method);
    }
    host_.dropPendingInput();
}

void PageInterpreter::alphaFade(std::int32_t x, std::int32_t y, std::uint32_t key,
                                std::int32_t alpha) {
    // Without frames on the title screen: the fade then only composes the page.
    settleSlots();
    surface::WindowCanvas* window = pictures_.ownerWindow();
    if (state_ == PlayState::Title) {
        pictures_.setOwnerWindow(nullptr);
    }
    surface::AlphaFade(pictures_, kLoadSlot, kPageSlot, kScreenSlot, kScratchSlot, x, y, key,
                       alpha);
    pictures_.setOwnerWindow(window);
    host_.dropPendingInput();
}

void PageInterpreter::executeText(int index) {
    const story::ScriptCommand& command = page_.commands[static_cast<std::size_t>(index)];
    if (command.block < 0 || static_cast<std::size_t>(command.block) >= page_.blocks.size()) {
        return;
    }
    story::TextBlock& block = page_.blocks[static_cast<std::size_t>(command.block)];
    prepareBlock(block, variables_);
    // A negative speed would be a timer of some 49 days per character: show the box at once.
    if (TextPresenter::shownLines(block) > 0 && block.speed > 0) {
        typing_ = TypingState{0, 0, command.block, 1};
        wait_ = WaitTyping;
        resumeIndex_ = index + 1;
        host_.startTimer(kTypingTimer, block.speed);
    } else {
        settleSlots();
        text_.drawAtOnce(pictures_, block, width_);
    }
    updateScreen();
}

void PageInterpreter::executeSelect(int index) {
    const story::ScriptCommand& command = page_.commands[static_cast<std::size_t>(index)];
    if (command.block < 0 || static_cast<std::size_t>(command.block) >= page_.blocks.size()) {
        return;
    }
    story::TextBlock& block = page_.blocks[static_cast<std::size_t>(command.block)];
    block.state = static_cast<std::int32_t>(story::BlockState::LiveChoice);
    prepareBlock(block, variables_);
    settleSlots();
    text_.drawAtOnce(pictures_, block, width_);
    updateScreen();
}

void PageInterpreter::executeNext(const std::string& line) {
    const story::NextCommand next = story::parseNext(line);
    std::int32_t page = next.page;
    if (page < 0) {
        page = history_.size() >= 2 ? history_[history_.size() - 2].page : 100;
    }
    pendingPage_ = page;
    if (next.autoProceed == 1) {
        autoProceed_ = page;  // the run goes there and executes nothing more of this page
    }
}

void PageInterpreter::executeMid(const std::string& line) {
    const story::MidCommand mid = story::parseMid(line);
    musicPath_ = std::string(story::kMusicFolder) + "/" + mid.file;
    musicPath_.resize(std::min(musicPath_.size(), kMaxMusicPathBytes));
    host_.stopMusic();
    if (mid.stop == 0) {
        playMusicPath();
    } else if (mid.stop == 1) {
        musicPath_.front() = ' ';
    }
}

void PageInterpreter::executeWav(const std::string& line) {
    const story::WavCommand wav = story::parseWav(line);
    host_.playSound(storyPath(story::kSoundFolder, wav.file));
}

int PageInterpreter::executeSepa(int index) {
    const story::SepaCommand sepa =
        story::parseSepa(page_.commands[static_cast<std::size_t>(index)].line);
    const bool holds = sepaTestHolds(sepa, variables_);
    if (sepa.onlyIfTrue == 0) {
        if (holds) {
            pendingPage_ = sepa.jumpPage;
        }
    } else if (sepa.onlyIfTrue == 1 && !holds) {
        // Skip to the next Next or Sepa (the run continues there), or past the page's end.
        const auto& commands = page_.commands;
        const auto next = std::find_if(commands.begin() + index + 1, commands.end(),
                                       [](const auto& c) { return endsSkip(c.kind); });
        return static_cast<int>(next - commands.begin()) - 1;
    }
    return index;
}

void PageInterpreter::executeSleep(int index) {
    const story::SleepCommand sleep =
        story::parseSleep(page_.commands[static_cast<std::size_t>(index)].line);
    const int time = std::max(sleep.time, 0);
    if (sleep.mode == 2) {
        flushScreen();
        host_.blockFor(time);
        host_.dropPendingInput();
        return;
    }
    resumeIndex_ = index + 1;
    if (sleep.mode == 0) {
        wait_ = WaitPause;
        host_.startTimer(kPauseTimer, time);
    } else {
        wait_ = WaitClick;
    }
}

}  // namespace player
