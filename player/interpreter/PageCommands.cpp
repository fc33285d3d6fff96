// The commands of a page, one function per kind.
#include <algorithm>

#include "player/interpreter/PageInterpreter.h"
#include "player/interpreter/StoryVariables.h"
#include "player/interpreter/TextTags.h"
#include "story/CommandLines.h"
#include "story/StoryFileNames.h"
#include "surface/transitions/Transitions.h"

namespace player {
namespace {

// The kinds where a skipping Sepa stops: the command found is the next one the run executes.
bool endsSkip(story::CommandKind kind) {
    return kind == story::CommandKind::Next || kind == story::CommandKind::Sepa;
}

}  // namespace

// Every kind but Sepa returns the index unchanged, so runCommands goes on at index + 1. Sepa may
// return a later index k, and runCommands then goes on at k + 1.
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
        // Lines that hold no command do nothing and the run moves on.
        case story::CommandKind::NotCommand:
            break;
    }
    return index;
}

void PageInterpreter::executeImage(const std::string& line) {
    const story::ImageCommand image = story::parseImage(line);
    // keepPrevious 0 loads and places a new picture before showing it. Any other value only calls
    // show again, with newPicture false, on what the slots already hold.
    const bool newPicture = image.keepPrevious == 0;
    if (newPicture) {
        slots_.load(storyPath(story::kPictureFolder, image.file));
        slots_.place(image.x, image.y, image.method);
    }
    slots_.show(image.method, newPicture);
}

void PageInterpreter::executeOver(const std::string& line) {
    const story::OverCommand over = story::parseOver(line);
    const auto key = static_cast<std::uint32_t>(over.key);
    slots_.load(storyPath(story::kPictureFolder, over.file));
    // fadeIn does the whole fade, so the AlphaFade method skips both overlay and show.
    if (over.method == static_cast<std::int32_t>(surface::TransitionKind::AlphaFade)) {
        slots_.fadeIn(over.x, over.y, key, over.alpha);  // which composites the picture itself
        return;
    }
    slots_.overlay(over.x, over.y, key, over.alpha, over.method);
    slots_.show(over.method, true);
}

void PageInterpreter::executeText(int index) {
    const story::ScriptCommand& command = page_.commands[static_cast<std::size_t>(index)];
    // A command whose block index lies outside the page's blocks does nothing.
    if (command.block < 0 || static_cast<std::size_t>(command.block) >= page_.blocks.size()) {
        return;
    }
    story::TextBlock& block = page_.blocks[static_cast<std::size_t>(command.block)];
    prepareBlock(block, variables_);
    // A negative speed would be a timer of some 49 days per character: show the box at once.
    if (TextPresenter::shownLines(block) > 0 && block.speed > 0) {
        typing_ = TypingState{0, 0, command.block, 1};
        wait_ = WaitKind::Typing;
        resumeIndex_ = index + 1;
        host_.startTimer(kTypingTimer, block.speed);
    } else {
        text_.drawAtOnce(slots_.settled(), block, width_);
    }
    slots_.updateScreen();
}

void PageInterpreter::executeSelect(int index) {
    const story::ScriptCommand& command = page_.commands[static_cast<std::size_t>(index)];
    if (command.block < 0 || static_cast<std::size_t>(command.block) >= page_.blocks.size()) {
        return;
    }
    story::TextBlock& block = page_.blocks[static_cast<std::size_t>(command.block)];
    // Marked live before drawing, so liveChoiceAt finds it for clicks and mouse moves from now on.
    block.state = story::BlockState::LiveChoice;
    prepareBlock(block, variables_);
    text_.drawAtOnce(slots_.settled(), block, width_);
    slots_.updateScreen();
}

void PageInterpreter::executeNext(const std::string& line) {
    const story::NextCommand next = story::parseNext(line);
    std::int32_t page = next.page;
    // A negative page goes back to the page of the second-to-last history entry. For example,
    // history 100, 105, 110 gives 105. With a single entry it gives the first page.
    if (page < 0) {
        page = history_.size() >= 2 ? history_[history_.size() - 2].page : story::kFirstPage;
    }
    // A pending page is followed by a later click, and only when it is 100 or more.
    pendingPage_ = page;
    if (next.autoProceed == 1) {
        autoProceed_ = page;  // the run goes there and executes nothing more of this page
    }
}

void PageInterpreter::executeMid(const std::string& line) {
    const story::MidCommand mid = story::parseMid(line);
    musicPath_ = std::string(story::kMusicFolder) + "/" + mid.file;
    // The path is cut to kMaxMusicPathBytes, the same cap loadGame applies.
    musicPath_.resize(std::min(musicPath_.size(), kMaxMusicPathBytes));
    host_.stopMusic();
    // Stop 0 plays the new path. Stop 1 keeps the path but overwrites its first byte with
    // kNoMusicMark. Any other value only stops the music.
    if (mid.stop == 0) {
        playMusicPath();
    } else if (mid.stop == 1) {
        musicPath_.front() = kNoMusicMark;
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
    // onlyIfTrue 0 sets the pending page when the test holds. onlyIfTrue 1 with a holding test, or
    // any other value, simply continues with the next command.
    if (sepa.onlyIfTrue == 0) {
        if (holds) {
            pendingPage_ = sepa.jumpPage;
        }
    } else if (sepa.onlyIfTrue == 1 && !holds) {
        // Skip to the next Next or Sepa (the run continues there), or past the page's end.
        const auto& commands = page_.commands;
        const auto next = std::find_if(commands.begin() + index + 1, commands.end(),
                                       [](const auto& c) { return endsSkip(c.kind); });
        // Returns one before the command found, so runCommands lands on it. For example, index 3
        // with a Next at 7 returns 6 and the run goes on at 7. With none found, it returns the
        // last index and the page ends.
        return static_cast<int>(next - commands.begin()) - 1;
    }
    return index;
}

void PageInterpreter::executeSleep(int index) {
    const story::SleepCommand sleep =
        story::parseSleep(page_.commands[static_cast<std::size_t>(index)].line);
    // Negative times count as 0.
    const int time = std::max(sleep.time, 0);
    // Mode 2 blocks without stopping the run. The owed screen is shown first because nothing is
    // painted while blocked. Input gathered meanwhile is dropped, so clicks made during the sleep
    // count for nothing.
    if (sleep.mode == 2) {
        slots_.showOwedScreen();
        host_.blockFor(time);
        host_.dropPendingInput();
        return;
    }
    // Modes 0 and 1 end the run, which later resumes after this Sleep. Mode 0 waits for the pause
    // timer; any other mode waits for a click.
    resumeIndex_ = index + 1;
    if (sleep.mode == 0) {
        wait_ = WaitKind::Pause;
        host_.startTimer(kPauseTimer, time);
    } else {
        wait_ = WaitKind::Click;
    }
}

}  // namespace player
