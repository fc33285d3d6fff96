/*
 * Plays one project's story. startUp finds and reads the project file; attachWindow creates the
 * picture slots and loads the current page; clicks, timer ticks and mouse moves then drive runs of
 * the page's commands. A run executes commands from resumeIndex_ until one sets a wait or an
 * automatic page change, and a later click or tick calls run again. Screen updates inside a run
 * are deferred through running_ and screenOwed_, then shown once when the outermost run ends.
 * Saving takes a SaveGame snapshot, and loading restarts the saved page from its first command.
 */
#include "player/interpreter/PageInterpreter.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <utility>

#include "story/Cp932.h"
#include "story/PageFile.h"
#include "story/ProjectFile.h"
#include "story/StoryFileNames.h"
#include "surface/WindowCanvas.h"

namespace player {
namespace {

// The cast to unsigned char keeps bytes above 127 valid arguments for std::tolower.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The first "*.qsf" file of the folder in case-insensitive name order, if any.
std::optional<std::filesystem::path> firstProjectFile(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    // Errors end the listing instead of throwing: a missing or unreadable folder yields nothing,
    // and a failed file check stops the listing while keeping what was already found.
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const auto& path = it->path();
        // The extension is lowercased, so ".QSF" counts too. The regular-file check leaves out
        // folders with such names.
        if (lowerCase(path.extension().string()) == ".qsf" && it->is_regular_file(error)) {
            found.push_back(path);
        }
    }
    if (found.empty()) {
        return std::nullopt;
    }
    // Lowercased names are compared, so "A.qsf" comes before "b.qsf". For equal names, the one met
    // first in the folder listing wins.
    return *std::min_element(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return lowerCase(a.filename().string()) < lowerCase(b.filename().string());
    });
}

}  // namespace

PageInterpreter::PageInterpreter(PlayerHost& host, std::filesystem::path projectFolder)
    : host_(host),
      projectFolder_(std::move(projectFolder)),
      // Seeded once per run of the program: reseeding before each draw made every "rand"
      // within the same second give the same number.
      random_(static_cast<std::mt19937::result_type>(std::time(nullptr))) {
    page_.page = currentPage_;
    // Slots exist before a window is attached, so that no command ever meets a missing slot.
    pictures_.Init(nullptr, kPlayerSlotCount);
}

PageInterpreter::~PageInterpreter() = default;

std::string PageInterpreter::startUp() {
    const auto projectFile = firstProjectFile(projectFolder_);
    if (!projectFile) {
        report("QSFファイルが見つかりません");
        state_ = PlayState::Failed;
        return "NotFind";
    }
    readProjectHeader(*projectFile);
    // The caption is the file name without its extension: "story.qsf" gives "story".
    return projectFile->stem().string();
}

void PageInterpreter::readProjectHeader(const std::filesystem::path& projectFile) {
    const story::ProjectHeader header =
        story::readProjectHeader(projectFile, [this](const std::string& text) { report(text); });
    // An unopened header changes nothing. A header with an error still sets name and size, but
    // leaves the variables and history as they were.
    if (!header.opened) {
        return;
    }
    projectName_ = header.name;
    width_ = header.width;
    height_ = header.height;
    if (header.error) {
        state_ = PlayState::Failed;
        return;
    }
    // All variables start at 0, and the history holds only page 100.
    variables_.assign(static_cast<std::size_t>(header.variableCount), 0);
    page_ = story::PageScript{};
    page_.page = currentPage_;
    history_.assign(1, HistoryEntry{100, 0, 0});
}

void PageInterpreter::attachWindow(surface::WindowCanvas* canvas,
                                   surface::MessageSink pictureMessages) {
    pictures_.Init(canvas, kPlayerSlotCount, std::move(pictureMessages));
    // The slots exist at the project size before loadPage, whose screen update copies from them.
    for (int slot = kScreenSlot; slot <= kScratchSlot; ++slot) {
        pictures_.Create(slot, width_, height_, 0);
    }
    loadPage();
    for (int slot = kScreenSlot; slot <= kScratchSlot; ++slot) {
        pictures_.Create(slot, width_, height_, 0);
    }
}

void PageInterpreter::loadPage() {
    // Cleared so that the first click on the title screen runs this page instead of only showing
    // it.
    pageStarted_ = false;
    story::PageReadResult read =
        story::readPage(projectFolder_, currentPage_, story::Reader::Player,
                        [this](const std::string& text) { report(text); });
    // The reader gives Text blocks state 1 and Select blocks 0 (live once their command runs).
    page_ = std::move(read.script);
    clearSlot(kPageSlot);
    updateScreen();
}

void PageInterpreter::run() {
    // A nested run, such as goToPage called from inside a run, leaves running_ and screenOwed_ to
    // the outermost one.
    const bool outerRun = !running_;
    running_ = true;
    // Pages that proceed automatically are entered here, one after the other, rather than
    // from inside the run of the page that left them, so the stack never grows with them.
    for (int changes = 0;; ++changes) {
        runCommands();
        if (!autoProceed_) {
            break;
        }
        const std::int32_t page = *autoProceed_;
        autoProceed_.reset();
        // The request is reset before this check, so a dropped change does not linger. At most
        // 1000 pages are entered per run; the 1001st request is ignored and the run ends on the
        // current page.
        if (changes == kMaxAutomaticPageChanges) {
            break;
        }
        enterPage(page);
    }
    if (outerRun) {
        running_ = false;
        // The owed update is covered by the showScreen call that follows.
        screenOwed_ = false;
    }
    showScreen();
}

void PageInterpreter::updateScreen() {
    if (running_) {
        screenOwed_ = true;
    } else {
        showScreen();
    }
}

void PageInterpreter::flushScreen() {
    if (screenOwed_) {
        screenOwed_ = false;
        showScreen();
    }
}

void PageInterpreter::runCommands() {
    pageStarted_ = true;
    int i = resumeIndex_;
    // A returned index past the end, as after a skipping Sepa that finds nothing, ends the page.
    while (i >= 0 && static_cast<std::size_t>(i) < page_.commands.size()) {
        i = executeCommand(i);
        // A waiting command has already set resumeIndex_. An automatic page change is entered by
        // run, not here.
        if (wait_ != NotWaiting || autoProceed_) {
            return;
        }
        ++i;
    }
}

void PageInterpreter::goToPage(std::int32_t page) {
    // The new page's first screen update waits for its run, like every update inside it.
    const bool wasRunning = std::exchange(running_, true);
    enterPage(page);
    running_ = wasRunning;
    run();
}

void PageInterpreter::enterPage(std::int32_t page) {
    // A pause of the page being left no longer fires into the new one.
    host_.stopTimer(kPauseTimer);
    resumeIndex_ = 0;
    // Each page entered adds one history entry, automatic changes and back-jumps included.
    history_.push_back(HistoryEntry{page, 0, 0});
    currentPage_ = page;
    pendingPage_ = -1;
    wait_ = NotWaiting;
    loadPage();  // which fills the page slot black
}

void PageInterpreter::click(int x, int y) {
    host_.dropPendingInput();
    // Once Failed, any click reports the error and closes the window.
    if (state_ == PlayState::Failed) {
        report("エラーが発生しました。終了します。");
        host_.closeWindow();
        return;
    }
    if (state_ == PlayState::Title) {
        state_ = PlayState::Playing;
        // A game loaded on the title screen has already run its page; it only shows now.
        if (pageStarted_) {
            showScreen();
        } else {
            run();
        }
        return;
    }
    // A click during typing draws the rest of the text at once and resumes the run.
    if (typing_.block != -1) {
        finishTypingAtOnce();
        run();
        return;
    }
    // Choices come before click waits and pending pages: a click on a live choice always goes to
    // its target.
    const int choice = liveChoiceAt(x, y);
    if (choice >= 0) {
        const story::TextBlock& block = page_.blocks[static_cast<std::size_t>(choice)];
        if (pictures_.ownerWindow()) {
            TextPresenter::highlight(*pictures_.ownerWindow(), block);
        }
        goToPage(block.target);
        return;
    }
    if (wait_ == WaitClick) {
        wait_ = NotWaiting;
        host_.stopTimer(kPauseTimer);
        run();
        return;
    }
    // Pending pages below 100 are ignored, including -1, which means none.
    if (pendingPage_ >= 100) {
        goToPage(pendingPage_);
    }
}

void PageInterpreter::timer(int id) {
    if (id == kPauseTimer) {
        // The timer is stopped on each tick, so a pause fires once. A tick when no pause is waited
        // for is ignored.
        host_.stopTimer(kPauseTimer);
        if (wait_ == WaitPause) {
            wait_ = NotWaiting;
            run();
        }
    } else if (id == kTypingTimer) {
        // A tick left over after typing ended only stops its timer.
        if (typing_.block == -1) {
            host_.stopTimer(kTypingTimer);
            return;
        }
        typeNextCharacter();
    }
}

void PageInterpreter::mouseMove(int x, int y) {
    // The title screen stays untouched until the first click, even over a loaded game's choices.
    if (state_ == PlayState::Title) {
        return;
    }
    const int choice = liveChoiceAt(x, y);
    if (choice >= 0 && pictures_.ownerWindow()) {
        TextPresenter::highlight(*pictures_.ownerWindow(),
                                 page_.blocks[static_cast<std::size_t>(choice)]);
        return;
    }
    // Away from any choice, the screen is painted again, which removes an earlier highlight.
    showScreen();
}

void PageInterpreter::showScreen() {
    if (state_ == PlayState::Title) {
        host_.showTitleScreen();
        return;
    }
    // An owed copy would give the screen slot the page slot's pixels as they are now.
    const int shown = pageCopyOwed_ ? kPageSlot : kScreenSlot;
    if (pageCopyOwed_) {
        // The page slot is cleared first if that clear is still owed, so the slot shown is not
        // stale.
        settlePageClear();
    }
    pictures_.BlitToWindow(shown, 0, 0, width_, height_, 0, 0, surface::SRCCOPY);
}

void PageInterpreter::musicEnded() {
    host_.stopMusic();
    playMusicPath();
}

std::optional<SaveGame> PageInterpreter::saveGame() const {
    if (state_ == PlayState::Title) {
        return std::nullopt;
    }
    return snapshot();
}

SaveGame PageInterpreter::snapshot() const {
    return SaveGame{currentPage_, musicPath_, history_, variables_};
}

void PageInterpreter::loadGame(const SaveGame& saved) {
    host_.stopTimer(kPauseTimer);
    if (typing_.block != -1) {
        stopTyping();
    }
    currentPage_ = saved.currentPage;
    // The same cap as executeMid applies.
    musicPath_ = saved.musicPath.substr(0, std::min(saved.musicPath.size(), kMaxMusicPathBytes));
    // The history is never empty: a file without entries leaves the saved page as the only one.
    history_ = saved.history.empty() ? std::vector<HistoryEntry>{{saved.currentPage, 0, 0}}
                                     : saved.history;
    // The variable count is the project's; a file made for another project cannot change it.
    const std::size_t count = variables_.size();
    // The project's count wins. With 10 variables, a save holding 4 gains 6 zeros, and one holding
    // 12 loses the last 2.
    variables_ = saved.variables;
    variables_.resize(count, 0);
    host_.stopMusic();
    playMusicPath();
    clearSlot(kScreenSlot);
    clearSlot(kPageSlot);
    resumeIndex_ = 0;
    pendingPage_ = -1;
    wait_ = NotWaiting;
    loadPage();
    run();
}

void PageInterpreter::typeNextCharacter() {
    const story::TextBlock& block = page_.blocks[static_cast<std::size_t>(typing_.block)];
    const std::string& line = block.lines[static_cast<std::size_t>(typing_.line)];
    const auto offset = static_cast<std::size_t>(typing_.offset);
    // The step is the byte length of the character at the offset. An empty line uses step 1 and
    // draws nothing, so it takes one tick and moves on, since offset 1 is past its size 0.
    typing_.step =
        line.empty() ? 1 : static_cast<std::int32_t>(story::characterLength(line, offset));
    const int drawnLength = line.empty() ? 0 : typing_.step;
    settleSlots();
    text_.drawStep(pictures_, block, width_, line, typing_.line, typing_.offset, drawnLength);
    typing_.offset += typing_.step;
    // For a 2-byte line "ab", the first tick draws "a" at offset 0, and the second draws "b" and
    // moves to the next line.
    if (static_cast<std::size_t>(typing_.offset) >= line.size()) {
        typing_.offset = 0;
        ++typing_.line;
    }
    // After the last shown line, typing ends and the run resumes at the command after the Text.
    if (typing_.line >= TextPresenter::shownLines(block)) {
        stopTyping();
        wait_ = NotWaiting;
        run();
        return;
    }
    showScreen();
}

void PageInterpreter::stopTyping() {
    host_.stopTimer(kTypingTimer);
    typing_ = TypingState{};
}

void PageInterpreter::finishTypingAtOnce() {
    // The block index is kept, because stopTyping resets it to -1.
    const int block = typing_.block;
    stopTyping();
    wait_ = NotWaiting;
    settleSlots();
    text_.drawAtOnce(pictures_, page_.blocks[static_cast<std::size_t>(block)], width_);
    showScreen();
}

int PageInterpreter::liveChoiceAt(int x, int y) const {
    for (std::size_t b = 0; b < page_.blocks.size(); ++b) {
        const story::TextBlock& block = page_.blocks[b];
        if (block.state != static_cast<std::int32_t>(story::BlockState::LiveChoice)) {
            continue;
        }
        // Widened to 64 bits so that x + w and y + h cannot overflow. The bounds are strict: x 10
        // with w 100 accepts 11 to 109.
        const std::int64_t px = x;
        const std::int64_t py = y;
        if (block.x < px && px < std::int64_t{block.x} + block.w && block.y < py &&
            py < std::int64_t{block.y} + block.h) {
            return static_cast<int>(b);
        }
    }
    // Where live choices overlap, the first in block order wins.
    return -1;
}

void PageInterpreter::playMusicPath() {
    // An empty path or a leading space means no music; musicPath_ starts as " ".
    if (musicPath_.empty() || musicPath_.front() == ' ') {
        return;
    }
    const std::string_view path = musicPath_;
    // The path splits at its first slash into folder and name: "bgm/a.mid" gives folder "bgm" and
    // name "a.mid". A path with no slash uses an empty folder.
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        host_.playMusic(storyPath("", path));
    } else {
        host_.playMusic(storyPath(path.substr(0, slash), path.substr(slash + 1)));
    }
}

std::filesystem::path PageInterpreter::storyPath(std::string_view folder,
                                                 std::string_view name) const {
    return story::storyFilePath(projectFolder_, folder, name);
}

void PageInterpreter::report(const std::string& utf8Text) { host_.showMessage(utf8Text); }

}  // namespace player
