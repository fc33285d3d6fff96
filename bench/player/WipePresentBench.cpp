// A wipe drawn and presented step by step on the real player window, against its nominal
// length: the sum of the waits it asks for (steps x wait). What the window adds per step is
// the measured length minus the nominal one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <numeric>

#include <QApplication>

#include "bench/player/BenchGame.h"
#include "player/window/MyWindow.h"
#include "surface/WindowCanvas.h"
#include "surface/transitions/Transitions.h"

namespace lumetto::bench {
namespace {

// The waits the transition asks for, recorded on a canvas that does not wait.
std::vector<int> nominalWaits(QSize size, surface::TransitionKind kind) {
    surface::MemoryCanvas canvas(size.width(), size.height());
    surface::Surface pictures;
    pictures.Init(&canvas, 1);
    pictures.Create(0, size.width(), size.height(), 0x00336699);
    surface::ShowWithTransition(pictures, 0, static_cast<std::int32_t>(kind));
    return canvas.pauses;
}

void BM_WipePresent(benchmark::State& state) {
    const QSize size(int(state.range(0)), int(state.range(1)));
    const auto kind = static_cast<surface::TransitionKind>(state.range(2));
    const BenchGame game(size);
    game.writePicture("bg.jpg", size);
    game.writePage(100, {"Image,bg.jpg ,0,0,0,1"});  // composed, shown later
    TMyWindow window;
    window.show();
    QCoreApplication::processEvents();
    window.game().click(0, 0);
    surface::Surface& pictures = window.game().pictures();
    pictures.CopySlot(0, 0, 0, size.width(), size.height(), 2, 0, 0, surface::SRCCOPY);

    const std::vector<int> waits = nominalWaits(size, kind);
    const double nominalMs = std::accumulate(waits.begin(), waits.end(), 0.0);
    double measuredMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        surface::ShowWithTransition(pictures, 0, static_cast<std::int32_t>(kind));
        measuredMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    }
    const double perWipeMs = measuredMs / double(state.iterations());
    state.counters["nominal_ms"] = nominalMs;
    state.counters["measured_ms"] = perWipeMs;
    state.counters["ratio_to_nominal"] = perWipeMs / nominalMs;
    state.counters["steps"] = double(waits.size());
    state.counters["extra_us_per_step"] = (perWipeMs - nominalMs) * 1000.0 / double(waits.size());
}

void WipeArguments(benchmark::internal::Benchmark* bench) {
    for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1024, 768}}) {
        bench->Args({w, h, int(surface::TransitionKind::HorizontalCurtain)});
        bench->Args({w, h, int(surface::TransitionKind::HorizontalBlind)});
    }
    bench->ArgNames({"w", "h", "kind"});
}

BENCHMARK(BM_WipePresent)
    ->Apply(WipeArguments)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace lumetto::bench
