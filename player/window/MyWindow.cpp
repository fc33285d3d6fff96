/*
 * Hosts the page interpreter in a fixed-size Qt window. Window events and timer ticks reach the
 * game only through dispatch. dispatch wraps each call in an InputGate::Dispatch and afterwards
 * runs the ticks that arrived while the game was busy. While the gate drains, the event override
 * swallows user input. The interpreter calls back through the PlayerHost overrides for timers,
 * messages, audio and blocking. The canvas it draws on is painted letterboxed through PictureFit.
 */
#include "player/window/MyWindow.h"

#include <algorithm>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>

#include "platform/MessageBoxes.h"
#include "player/window/FullScreenSwitch.h"
#include "player/window/PictureFit.h"
#include "player/window/PlayerMenu.h"
#include "player/window/QtCanvas.h"
#include "player/window/SaveMenu.h"
#include "player/window/TitleScreen.h"
#include "player/window/Trace.h"

namespace lumetto {
namespace {

constexpr QPoint kWindowedPosition(100, 100);

// The error_code overloads do not throw: a failed query gives an empty path, and a failed set is
// ignored.
std::filesystem::path settledCurrentFolder() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    std::filesystem::current_path(folder, error);
    return folder;
}

}  // namespace

// Members are initialised in declaration order, so startFolder_ is set before audio_ and game_
// take it. canvas_ is created in the body and handed to the game afterwards through attachWindow.
TMyWindow::TMyWindow(QWidget* parent)
    : QWidget(parent),
      startFolder_(settledCurrentFolder()),
      audio_(startFolder_ / "mid"),
      game_(*this, startFolder_) {
    setWindowTitle(QString::fromStdString(game_.startUp()));
    FullScreenSwitch::fixSize(*this, gameSize());
    move(kWindowedPosition);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);

    menu_ = std::make_unique<PlayerMenu>(this);
    connect(menu_.get(), &PlayerMenu::commandChosen, this, &TMyWindow::runMenuCommand);
    screen_ = std::make_unique<FullScreenSwitch>(*this, gameSize());
    saves_ = std::make_unique<SaveMenu>(
        game_, startFolder_, [this](const std::string& text) { showMessage(text); }, this);

    pauseTimer_.setTimerType(Qt::PreciseTimer);
    typingTimer_.setTimerType(Qt::PreciseTimer);
    connect(&pauseTimer_, &QTimer::timeout, this, [this] { tick(player::kPauseTimer); });
    connect(&typingTimer_, &QTimer::timeout, this, [this] { tick(player::kTypingTimer); });

    // The canvas maps its changed picture rectangles to window areas for repainting, and it
    // reports each block to the gate.
    canvas_ = std::make_unique<QtCanvas>(
        game_.width(), game_.height(), *this,
        [this](const QRect& rect) { return PictureFit(gameSize(), size()).toArea(rect); },
        [this] { gate_.noteBlocked(); });
    game_.attachWindow(canvas_.get(), [](const std::string& text, const std::string& caption) {
        platform::showMessage({text, caption});
    });
}

TMyWindow::~TMyWindow() {
    pauseTimer_.stop();
    typingTimer_.stop();
    audio_.stopMusic();
}

QString TMyWindow::messageCaption() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

const surface::WindowCanvas& TMyWindow::canvas() const { return *canvas_; }

bool TMyWindow::isFullScreenOn() const { return screen_->isOn(); }

// Any id other than the pause timer gives the typing timer. startTimer and stopTimer filter out
// unknown ids before calling.
QTimer& TMyWindow::timer(int id) { return id == player::kPauseTimer ? pauseTimer_ : typingTimer_; }

bool TMyWindow::isTimerRunning(int id) const {
    return (id == player::kPauseTimer ? pauseTimer_ : typingTimer_).isActive();
}

QPoint TMyWindow::toGame(QPointF windowPoint) const {
    return PictureFit(gameSize(), size()).toPicture(windowPoint);
}

// --- What the interpreter asks of the window ---

void TMyWindow::startTimer(int id, int milliseconds) {
    if (id != player::kPauseTimer && id != player::kTypingTimer) return;
    // A negative delay starts the timer at 0, so it fires on the next pass of the event loop.
    timer(id).start(std::max(milliseconds, 0));
}

void TMyWindow::stopTimer(int id) {
    if (id != player::kPauseTimer && id != player::kTypingTimer) return;
    timer(id).stop();
    // A tick already queued for this timer is forgotten as well.
    std::erase(deferredTicks_, id);
}

void TMyWindow::showTitleScreen() {
    QImage screen = canvas_->image();
    drawTitleScreen(screen);
    canvas_->present({0, 0, canvas_->width(), canvas_->height()});
}

void TMyWindow::dropPendingInput() { gate_.drain(); }

void TMyWindow::blockFor(int milliseconds) {
    // The sleep holds up the event loop, so input given meanwhile queues up. Noting the block lets
    // the outermost Dispatch drain that input when it ends.
    gate_.noteBlocked();
    if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void TMyWindow::showMessage(const std::string& utf8Text) {
    platform::showMessage({utf8Text, messageCaption().toStdString()});
}

void TMyWindow::closeWindow() { close(); }

void TMyWindow::playMusic(const std::filesystem::path& path) { audio_.playMusic(path); }

void TMyWindow::stopMusic() { audio_.stopMusic(); }

void TMyWindow::playSound(const std::filesystem::path& path) { audio_.playSound(path); }

// --- Calls into the game ---

template <typename Action>
void TMyWindow::dispatch(Action action) {
    {
        // The inner scope ends the Dispatch, and with it any drain, before the deferred ticks run,
        // so the gate is no longer busy for them.
        const InputGate::Dispatch running(gate_);
        action();
    }
    runDeferredTicks();
}

void TMyWindow::tick(int id) {
    // A tick that comes while the game is busy (a message box of its own, a drain) waits
    // for the game to finish, so a run is never entered twice.
    if (gate_.busy()) {
        // Each timer has at most one queued tick. Both timers firing during a message box give
        // [pause, typing], which later run in that order.
        if (std::find(deferredTicks_.begin(), deferredTicks_.end(), id) == deferredTicks_.end())
            deferredTicks_.push_back(id);
        return;
    }
    dispatch([this, id] { game_.timer(id); });
}

void TMyWindow::runDeferredTicks() {
    // The guard keeps the nested runDeferredTicks call made by each dispatch below from
    // re-entering this loop.
    if (runningDeferred_ || gate_.busy()) return;
    runningDeferred_ = true;
    while (!deferredTicks_.empty()) {
        const int id = deferredTicks_.front();
        deferredTicks_.erase(deferredTicks_.begin());
        // A tick whose timer was stopped while it waited is dropped.
        if (timer(id).isActive()) dispatch([this, id] { game_.timer(id); });
    }
    runningDeferred_ = false;
}

void TMyWindow::runMenuCommand(int id) {
    switch (id) {
        case kMenuLoad:
            dispatch([this] { saves_->load(); });
            break;
        case kMenuSave:
            dispatch([this] { saves_->save(); });
            break;
        // Switching the screen and quitting do not enter the game, so they bypass dispatch.
        case kMenuSwitchScreen:
            screen_->toggle();
            break;
        case kMenuQuit:
            askToQuit();
            break;
        case kMenuVersion:
            showMessage("Lumetto ver 1.23");
            break;
        default:
            break;
    }
}

void TMyWindow::askToQuit() {
    const platform::Message question{"終了しますか？", "確認", platform::MessageButtons::YesNo,
                                     platform::MessageIcon::Question};
    if (platform::showMessage(question) == platform::MessageAnswer::Yes) close();
}

// --- Qt events ---

bool TMyWindow::event(QEvent* event) {
    // While the gate drains, user input is marked as handled here and never reaches the mouse and
    // key handlers.
    if (gate_.dropping() && InputGate::isUserInput(*event)) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void TMyWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const PictureFit fit(gameSize(), size());
    // Black is filled only when the picture is scaled, so a one-to-one frame is painted by the
    // canvas alone.
    if (!fit.isOneToOne()) painter.fillRect(rect(), Qt::black);
    canvas_->paint(painter, fit.target());
    Trace::firstPaint();
    // The audio preparation is queued only on the first paint and runs after this event returns to
    // the event loop.
    if (painted_) return;
    painted_ = true;
    // The music's device and SoundFont load while the title screen waits for its click.
    QTimer::singleShot(0, this, [this] { audio_.prepareMusic(); });
}

void TMyWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const Trace::Click timing;
        // Window coordinates become game pixels, clamped to the picture's edge when the click lies
        // on the border.
        const QPoint at = toGame(event->position());
        dispatch([this, at] { game_.click(at.x(), at.y()); });
    } else if (event->button() == Qt::RightButton) {
        menu_->popup(event->globalPosition().toPoint());
    }
}

void TMyWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = toGame(event->position());
    dispatch([this, at] { game_.mouseMove(at.x(), at.y()); });
}

void TMyWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Alt with Enter switches the screen, while a plain Enter or Space acts as a left click at
    // game pixel 0,0.
    if (enter && (event->modifiers() & Qt::AltModifier)) {
        screen_->toggle();
    } else if (enter || event->key() == Qt::Key_Space) {
        dispatch([this] { game_.click(0, 0); });
    } else {
        QWidget::keyPressEvent(event);
    }
}

void TMyWindow::closeEvent(QCloseEvent* event) {
    pauseTimer_.stop();
    typingTimer_.stop();
    // Clearing the queue means no waiting tick runs after the window has closed.
    deferredTicks_.clear();
    audio_.stopMusic();
    event->accept();
}

}  // namespace lumetto
