#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "platform/AudioPlayer.h"
#include "player/interpreter/PageInterpreter.h"
#include "player/interpreter/PlayerHost.h"
#include "player/window/InputGate.h"

namespace lumetto {

class FullScreenSwitch;
class PlayerMenu;
class QtCanvas;
class SaveMenu;

// The player's main window: plays the project of the current directory in a window of the
// game's size. It gives the page interpreter its timers, message boxes, title screen,
// input dropping, blocking and music, shows the canvas the interpreter draws on, and
// offers the right-click menu (load, save, full-screen, quit, version).
class TMyWindow final : public QWidget, public player::PlayerHost {
    Q_OBJECT

public:
    // Finds and reads the project of the current directory; the window is not shown yet.
    explicit TMyWindow(QWidget* parent = nullptr);
    ~TMyWindow() override;

    // What the interpreter asks of the window.
    void startTimer(int id, int milliseconds) override;
    void stopTimer(int id) override;
    void showTitleScreen() override;
    void dropPendingInput() override;
    void blockFor(int milliseconds) override;
    void showMessage(const std::string& utf8Text) override;
    void closeWindow() override;
    void playMusic(const std::filesystem::path& path) override;
    void stopMusic() override;
    void playSound(const std::filesystem::path& path) override;

    // Carries out a menu command (1025 load, 1026 save, 1027 screen, 1028 quit, 1044 version).
    void runMenuCommand(int id);
    // The caption of the window's message boxes: the program's file name without extension.
    static QString messageCaption();

    player::PageInterpreter& game() { return game_; }
    const surface::WindowCanvas& canvas() const;
    PlayerMenu& popupMenu() { return *menu_; }
    bool isFullScreenOn() const;
    QSize gameSize() const { return QSize(game_.width(), game_.height()); }
    // Whether timer `id` (1 or 2) is running.
    bool isTimerRunning(int id) const;
    // The game pixel under a point of the window.
    QPoint toGame(QPointF windowPoint) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs one call into the game; ticks that came meanwhile run after it.
    template <typename Action>
    void dispatch(Action action);
    void tick(int id);
    void runDeferredTicks();
    void askToQuit();
    QTimer& timer(int id);

    std::filesystem::path startFolder_;
    InputGate gate_;
    platform::AudioPlayer audio_;
    std::unique_ptr<QtCanvas> canvas_;  // before the game, whose pictures draw on it
    player::PageInterpreter game_;
    QTimer pauseTimer_;
    QTimer typingTimer_;
    std::unique_ptr<PlayerMenu> menu_;
    std::unique_ptr<FullScreenSwitch> screen_;
    std::unique_ptr<SaveMenu> saves_;
    std::vector<int> deferredTicks_;
    bool runningDeferred_ = false;
    bool painted_ = false;
};

}  // namespace lumetto
