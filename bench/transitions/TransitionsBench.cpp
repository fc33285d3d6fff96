// Per-frame cost of the pixel effects on a 1024 x 768 picture, as a ratio against the
// baseline of drawing a ready frame on the window: the part of each frame that is not
// the effect's own computation.
#include <benchmark/benchmark.h>

#include "surface/Surface.h"
#include "surface/WindowCanvas.h"
#include "surface/transitions/Transitions.h"

namespace {

using surface::Surface;
using surface::WindowCanvas;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// A window that neither shows nor waits, so only the computing and drawing count.
class SilentCanvas : public WindowCanvas {
public:
    using WindowCanvas::WindowCanvas;
    void pause(int) override {}
};

struct Scene {
    Scene() : canvas(kWidth, kHeight) {
        surface.Init(&canvas, 1);
        surface.Create(0, kWidth, kHeight, 0);
        auto& bits = surface.slot(0).bits;
        for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = static_cast<std::uint8_t>(i * 7);
    }
    SilentCanvas canvas;
    Surface surface;
};

void DrawFrameBaseline(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.canvas.copyFromSlot(scene.surface.slot(0), 0, 0, kWidth, kHeight, 0, 0);
        benchmark::DoNotOptimize(scene.canvas.data());
    }
    state.SetItemsProcessed(state.iterations());
}

void PixelEffectFrames(benchmark::State& state, int kind, int steps, int delta) {
    Scene scene;
    for (auto _ : state) {
        scene.surface.PixelEffect(0, kind, steps, delta);
        benchmark::DoNotOptimize(scene.canvas.data());
    }
    state.SetItemsProcessed(state.iterations() * steps);
}

void FadeIn(benchmark::State& state) { PixelEffectFrames(state, surface::kPixelFade, 20, 12); }
void Mosaic(benchmark::State& state) { PixelEffectFrames(state, surface::kPixelMosaic, 5, 1); }

BENCHMARK(DrawFrameBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(FadeIn)->Unit(benchmark::kMillisecond);
BENCHMARK(Mosaic)->Unit(benchmark::kMillisecond);

}  // namespace
