#pragma once

class QEvent;

namespace lumetto {

// Keeps mouse and key input that arrived while the program was blocked (a screen effect,
// a blocking pause) from being acted on later. Every call into the game runs inside a
// Dispatch; when the outermost one ends after a block, the events that queued up meanwhile
// (native window-system events included) are taken from the queue and the input among them
// is dropped. Everything else among them (paints, timers, closing) is handled normally.
class InputGate {
public:
    // Marks one call into the game; the outermost one drains after a block.
    class Dispatch {
    public:
        explicit Dispatch(InputGate& gate);
        ~Dispatch();
        Dispatch(const Dispatch&) = delete;
        Dispatch& operator=(const Dispatch&) = delete;

    private:
        InputGate& gate_;
    };

    // The program blocked: input given meanwhile must not count.
    void noteBlocked() { blocked_ = true; }
    // Handles every event that waits now and drops the input among them.
    void drain();
    // Whether input is being dropped now: the window must then swallow it.
    bool dropping() const { return draining_; }
    // Whether a call into the game is running (or a drain): ticks must wait for its end.
    bool busy() const { return depth_ > 0 || draining_; }

    // Mouse buttons, moves, wheel, keys and the menu key: what a person gives.
    static bool isUserInput(const QEvent& event);

private:
    int depth_ = 0;
    bool blocked_ = false;
    bool draining_ = false;
};

}  // namespace lumetto
