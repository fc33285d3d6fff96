// From a click to the next page shown, for a page with a 1024 x 768 JPEG background and two
// PNG overlays, against the bare decoding of those three pictures in the same run. Both are
// measured in elapsed time and in the thread's processor time: on a busy machine the
// elapsed times also count other programs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include <QApplication>
#include <QMouseEvent>

#include "bench/player/BenchGame.h"
#include "player/window/MyWindow.h"
#include "surface/Surface.h"

namespace lumetto::bench {
namespace {

const std::vector<std::string> kPictures = {"bg.jpg", "a.png", "b.png"};

std::vector<std::string> pageLeadingTo(int next) {
    return {"Image,bg.jpg ,0,0,0,0", "Over,a.png ,100,100,-33554432,-1,0",
            "Over,b.png ,500,300,-16777216,128,0", "Next," + std::to_string(next) + ",0"};
}

// Elapsed and processor milliseconds since the stopwatch started.
class Stopwatch {
public:
    Stopwatch() : wall_(std::chrono::steady_clock::now()), cpu_(cpuNow()) {}
    double wallMs() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall_)
            .count();
    }
    double cpuMs() const { return cpuNow() - cpu_; }

private:
    static double cpuNow() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }
    std::chrono::steady_clock::time_point wall_;
    double cpu_;
};

struct Durations {
    double wallMs = 0;
    double cpuMs = 0;
};

// The time to decode the three pictures into a slot, with no window, averaged.
Durations decodeTime() {
    surface::Surface pictures;
    pictures.Init(nullptr, 1);
    constexpr int kRounds = 20;
    const Stopwatch watch;
    for (int round = 0; round < kRounds; ++round)
        for (const std::string& name : kPictures) pictures.Load(0, ("img/" + name).c_str());
    return {watch.wallMs() / kRounds, watch.cpuMs() / kRounds};
}

void click(QWidget& window) {
    const QPointF at(10, 10);
    QMouseEvent press(QEvent::MouseButtonPress, at, window.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, {});
    QCoreApplication::sendEvent(&window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, window.mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, {});
    QCoreApplication::sendEvent(&window, &release);
}

void BM_PageTurn(benchmark::State& state) {
    const BenchGame game(QSize(1024, 768));
    game.writePicture("bg.jpg", QSize(1024, 768));
    game.writePicture("a.png", QSize(400, 300));
    game.writePicture("b.png", QSize(300, 200));
    game.writePage(100, pageLeadingTo(101));
    game.writePage(101, pageLeadingTo(100));
    TMyWindow window;
    window.show();
    QCoreApplication::processEvents();
    click(window);  // the title screen gives way to page 100

    const Durations decode = decodeTime();
    Durations turns;
    for (auto _ : state) {
        const Stopwatch watch;
        click(window);
        turns.wallMs += watch.wallMs();
        turns.cpuMs += watch.cpuMs();
    }
    const double count = double(state.iterations());
    state.counters["decode_ms"] = decode.wallMs;
    state.counters["turn_ms"] = turns.wallMs / count;
    state.counters["ratio_to_decode"] = turns.wallMs / count / decode.wallMs;
    state.counters["decode_cpu_ms"] = decode.cpuMs;
    state.counters["turn_cpu_ms"] = turns.cpuMs / count;
    state.counters["cpu_ratio_to_decode"] = turns.cpuMs / count / decode.cpuMs;
}

BENCHMARK(BM_PageTurn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lumetto::bench
