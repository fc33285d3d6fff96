#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "player/interpreter/PageSlots.h"
#include "player/interpreter/PlayerHost.h"
#include "player/interpreter/PlayerSlots.h"
#include "player/interpreter/TextPresenter.h"
#include "player/save/HistoryEntry.h"
#include "player/save/SaveGame.h"
#include "story/PageScript.h"
#include "story/Project.h"
#include "surface/Surface.h"

namespace player {

// Where the game is: before the first click, playing, or unusable (the next click quits).
enum class PlayState : std::int32_t { Title = 0, Playing = 1, Failed = -1 };

// What the run waits for.
enum class WaitKind : std::int32_t {
    None = 0,
    Pause = 1,     // Sleep mode 0, ended by timer 1
    Click = 2,     // Sleep mode 1, ended by a click
    Typing = 100,  // a text types itself out, ended by its last character or a click
};

// The typing state of a text that types itself out.
struct TypingState {
    std::int32_t line = 0;    // index of the text line being typed
    std::int32_t offset = 0;  // byte offset in that line
    std::int32_t block = -1;  // TextBlock being typed, -1 when none
    std::int32_t step = 1;    // bytes of the character being typed, 1 or 2
};

// Plays the story of one project folder page by page: loads a page, runs its commands until
// one waits, and turns clicks, timer ticks and mouse moves into the next step. It owns the
// player's pictures (10 slots, PageSlots) and draws on the window's canvas; everything else the
// window does goes through the PlayerHost. Implemented in PageInterpreter.cpp and PageCommands.cpp.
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
    // Leaves the current page for page P (appended to the history) and runs it.
    void goToPage(std::int32_t page);

    // The state to write into a save file, or nothing on the title screen (no saving there).
    std::optional<SaveGame> saveGame() const;
    // The current game state, the base a save-file reader fills in.
    SaveGame snapshot() const;
    // Replaces the game state with a loaded one and restarts its page from the first command.
    void loadGame(const SaveGame& saved);

    // Automatic page changes (Next with autoProceed) that one run follows before it stops:
    // a chain of pages that proceed to each other without ever waiting would otherwise
    // never give control back.
    static constexpr int kMaxAutomaticPageChanges = 1000;

    PlayState state() const { return state_; }
    std::int32_t currentPage() const { return currentPage_; }
    std::int32_t pendingPage() const { return pendingPage_; }
    WaitKind wait() const { return wait_; }
    const TypingState& typing() const { return typing_; }
    const std::string& musicPath() const { return musicPath_; }
    const std::string& projectName() const { return projectName_; }
    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    const story::PageScript& page() const { return page_; }
    const std::vector<std::int32_t>& variables() const { return variables_; }
    const std::vector<HistoryEntry>& history() const { return history_; }
    // The picture slots, with the screen slot up to date.
    surface::Surface& pictures() { return slots_.settled(); }

private:
    // Reads the header of the project file found in the folder: name, size, variable count
    // (all values 0) and a one-entry history; Failed when the file is too short.
    void readProjectHeader(const std::filesystem::path& projectFile);
    // Reads currentPage into the loaded page, clears slot 2 and shows the screen.
    void loadPage();
    // Enters `page` first when given, then executes commands from resumeIndex until one
    // waits or the page ends, following automatic page changes; shows the screen.
    void run(std::optional<std::int32_t> page = std::nullopt);
    void runCommands();
    void enterPage(std::int32_t page);
    void setState(PlayState state);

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

    void typeNextCharacter();
    void stopTyping();
    void finishTypingAtOnce();
    int liveChoiceAt(int x, int y) const;
    void playMusicPath();
    std::filesystem::path storyPath(std::string_view folder, std::string_view name) const;
    // Shows a message box over the screen as the run has made it so far.
    void report(const std::string& utf8Text);

    PlayerHost& host_;
    std::filesystem::path projectFolder_;
    PageSlots slots_;
    TextPresenter text_;
    std::mt19937 random_;

    PlayState state_ = PlayState::Title;
    std::int32_t width_ = 640;
    std::int32_t height_ = 480;
    std::string projectName_;
    std::string musicPath_ = std::string(1, kNoMusicMark);
    std::int32_t currentPage_ = story::kFirstPage;
    std::int32_t pendingPage_ = -1;
    std::int32_t resumeIndex_ = 0;
    WaitKind wait_ = WaitKind::None;
    TypingState typing_;
    bool pageStarted_ = false;                 // the loaded page has begun to run
    std::optional<std::int32_t> autoProceed_;  // page a Next with autoProceed leaves for

    story::PageScript page_;
    std::vector<std::int32_t> variables_{0};
    std::vector<HistoryEntry> history_{HistoryEntry{story::kFirstPage, 0, 0}};
};

}  // namespace player
