#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "player/interpreter/PlayerHost.h"
#include "player/interpreter/TextPresenter.h"
#include "player/save/HistoryEntry.h"
#include "player/save/SaveGame.h"
#include "story/PageScript.h"
#include "surface/Surface.h"

namespace player {

// Where the game is: before the first click, playing, or unusable (the next click quits).
enum class PlayState : std::int32_t { Title = 0, Playing = 1, Failed = -1 };

// What the run waits for.
enum WaitKind : std::int32_t {
    NotWaiting = 0,
    WaitPause = 1,     // Sleep mode 0, ended by timer 1
    WaitClick = 2,     // Sleep mode 1, ended by a click
    WaitTyping = 100,  // a text types itself out, ended by its last character or a click
};

// The picture slots of the player.
inline constexpr int kScreenSlot = 0;
inline constexpr int kLoadSlot = 1;
inline constexpr int kPageSlot = 2;
inline constexpr int kScratchSlot = 3;
inline constexpr int kPlayerSlotCount = 10;

// The typing state of a text that types itself out.
struct TypingState {
    std::int32_t line = 0;    // index of the text line being typed
    std::int32_t offset = 0;  // byte offset in that line
    std::int32_t block = -1;  // TextBlock being typed, -1 when none
    std::int32_t step = 1;    // bytes of the character being typed, 1 or 2
};

// Plays the story of one project folder page by page: loads a page, runs its commands until
// one waits, and turns clicks, timer ticks and mouse moves into the next step. It owns the
// player's pictures (10 slots) and draws on the window's canvas; everything else the window
// does goes through the PlayerHost.
class PageInterpreter {
public:
    // Plays the project in `projectFolder` (the folder of the project file) for `host`.
    PageInterpreter(PlayerHost& host, std::filesystem::path projectFolder);
    ~PageInterpreter();
    PageInterpreter(const PageInterpreter&) = delete;
    PageInterpreter& operator=(const PageInterpreter&) = delete;

    // Finds the first "*.qsf" of the project folder (names sorted case-insensitively) and
    // reads its header; returns the window caption, the file's title, or "NotFind" after
    // reporting "QSFファイルが見つかりません" and entering Failed.
    std::string startUp();
    // Reads the header of the project file found in the folder: name, size, variable count
    // (all values 0) and a one-entry history; Failed when the file is too short.
    void readProjectHeader(const std::filesystem::path& projectFile);
    // Window creation: the pictures draw on `canvas` (may be null) and report to
    // `pictureMessages`; slots 0 to 3 become black at width x height and the current page is
    // loaded without running.
    void attachWindow(surface::WindowCanvas* canvas, surface::MessageSink pictureMessages);

    // A left click, Space or Enter: the next step of the story.
    void click(int x, int y);
    // A tick of timer `id`: 1 ends the pause, 2 types the next character.
    void timer(int id);
    // The pointer moved: frames the live choice under it, or shows the screen again.
    void mouseMove(int x, int y);
    // Paints the window: slot 0 while playing, the title screen before the first click.
    void showScreen();
    // The music piece ended: plays musicPath again from its start (the music loops).
    void musicEnded();

    // The state to write into a save file, or nothing on the title screen (no saving there).
    std::optional<SaveGame> saveGame() const;
    // The current game state, the base a save-file reader fills in.
    SaveGame snapshot() const;
    // Replaces the game state with a loaded one and restarts its page from the first command.
    void loadGame(const SaveGame& saved);

    // Reads currentPage into the loaded page, clears slot 2 and shows the screen.
    void loadPage();
    // Executes commands from resumeIndex until one waits or the page ends; shows the screen.
    void run();
    // Leaves the current page for page P (appended to the history) and runs it.
    void goToPage(std::int32_t page);

    // Automatic page changes (Next with autoProceed) that one run follows before it stops:
    // a chain of pages that proceed to each other without ever waiting would otherwise
    // never give control back.
    static constexpr int kMaxAutomaticPageChanges = 1000;

    PlayState state() const { return state_; }
    std::int32_t currentPage() const { return currentPage_; }
    std::int32_t pendingPage() const { return pendingPage_; }
    std::int32_t resumeIndex() const { return resumeIndex_; }
    std::int32_t wait() const { return wait_; }
    const TypingState& typing() const { return typing_; }
    const std::string& musicPath() const { return musicPath_; }
    const std::string& projectName() const { return projectName_; }
    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    const story::PageScript& page() const { return page_; }
    const std::vector<std::int32_t>& variables() const { return variables_; }
    const std::vector<HistoryEntry>& history() const { return history_; }
    // The picture slots, with the screen slot up to date.
    surface::Surface& pictures();

private:
    // Performs command i and returns the index of the last command it consumed.
    int executeCommand(int index);
    // Commands, one per kind (PageCommands.cpp).
    void executeImage(const std::string& line);
    void executeOver(const std::string& line);
    void executeText(int index);
    void executeNext(const std::string& line);
    void executeMid(const std::string& line);
    void executeWav(const std::string& line);
    void executeSelect(int index);
    int executeSepa(int index);
    void executeSleep(int index);
    void showWithMethod(std::int32_t method);
    void runTransition(std::int32_t method);
    void alphaFade(std::int32_t x, std::int32_t y, std::uint32_t key, std::int32_t alpha);

    void runCommands();
    // Shows the screen now, or once the run stops when a run is going on: the window would
    // show the in-between screens of a run only for microseconds, and each costs a full copy.
    void updateScreen();
    // Shows a screen still owed to an earlier command, before something draws over the
    // window or the program blocks.
    void flushScreen();
    // The screen slot becomes a copy of the page slot, at once or, within a run, when
    // something next reads or draws the screen or changes the page: a later copy overwrites
    // an earlier one, and each costs a full-screen copy.
    void copyPageToScreen();
    // Makes the owed clearing of the page slot and the copy owed by copyPageToScreen; before
    // every use of the screen slot and every change of the page slot that no copy follows at
    // once. Showing the screen needs no copy: it shows the page slot while a copy is owed.
    void settleSlots();
    // Makes the owed clearing of the page slot, before the page slot is read or drawn on.
    void settlePageClear();
    // Whether the screen and page slots have the same layout, covering the whole screen, so
    // that exchanging them is the owed copy.
    bool screenCanTakePage() const;
    void enterPage(std::int32_t page);
    void typeNextCharacter();
    void stopTyping();
    void finishTypingAtOnce();
    int liveChoiceAt(int x, int y) const;
    // Makes the slot black; the page slot only once it is next used.
    void clearSlot(int slot);
    void playMusicPath();
    std::filesystem::path storyPath(std::string_view folder, std::string_view name) const;
    void report(const std::string& utf8Text);

    PlayerHost& host_;
    std::filesystem::path projectFolder_;
    surface::Surface pictures_;
    TextPresenter text_;
    std::mt19937 random_;

    PlayState state_ = PlayState::Title;
    std::int32_t width_ = 640;
    std::int32_t height_ = 480;
    std::string projectName_;
    std::string musicPath_ = " ";
    std::int32_t currentPage_ = 100;
    std::int32_t pendingPage_ = -1;
    std::int32_t resumeIndex_ = 0;
    std::int32_t wait_ = NotWaiting;
    TypingState typing_;
    bool pageStarted_ = false;   // the loaded page has begun to run
    bool running_ = false;       // inside run(): screen updates wait for its end
    bool screenOwed_ = false;    // a screen update waits for the end of the run
    bool pageCopyOwed_ = false;  // the screen slot still lacks a page slot copy
    // The page slot is still to be made black: a new page's first picture often covers it.
    bool pageClearOwed_ = false;
    std::optional<std::int32_t> autoProceed_;  // page a Next with autoProceed leaves for

    story::PageScript page_;
    std::vector<std::int32_t> variables_{0};
    std::vector<HistoryEntry> history_{HistoryEntry{100, 0, 0}};
};

}  // namespace player
