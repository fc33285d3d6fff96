// Text box drawing: four lines of 34 two-byte characters at size 20 with a fill (goal at
// most 2 ms) and one typed character (goal at most 0.1 ms), each with the glyph cache warm
// and cold. The baseline is the restore of the same box from the page slot.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "surface/Surface.h"
#include "surface/text/TextPainter.h"

namespace {

using surface::Surface;
using surface::TextBoxParams;
using surface::TextPainter;

constexpr int kScreen = 0;
constexpr int kPage = 2;

// A line of 34 two-byte characters: hiragana and a few kanji, as a page of story text has.
std::string StoryLine(int seed) {
    static const char* const kCharacters[] = {
        "\x82\xa0", "\x82\xa2", "\x82\xa4", "\x82\xa6", "\x82\xa8", "\x82\xa9", "\x82\xab",
        "\x82\xad", "\x82\xaf", "\x82\xb1", "\x82\xb3", "\x82\xb5", "\x82\xb7", "\x82\xb9",
        "\x82\xbb", "\x82\xbd", "\x82\xbf", "\x82\xc2", "\x82\xc4", "\x82\xc6", "\x88\xa4",
        "\x8e\x84", "\x93\xfa", "\x96\x7b", "\x8c\xea", "\x81\x42", "\x81\x41", "\x90\xa2",
        "\x8a\x45", "\x8d\x73", "\x8e\x9e", "\x8a\xd4", "\x95\xb6", "\x8e\x9a", "\x82\xcc",
        "\x82\xf0", "\x82\xc9", "\x82\xcd"};
    constexpr int kCount = sizeof(kCharacters) / sizeof(kCharacters[0]);
    std::string line;
    for (int k = 0; k < 34; ++k) line += kCharacters[(seed * 7 + k * 3) % kCount];
    return line;
}

struct BoxScene {
    Surface pictures;
    TextPainter painter;
    TextBoxParams box;
    std::vector<std::string> lines;

    BoxScene() {
        pictures.Init(nullptr, 3);
        pictures.Create(kScreen, 800, 600, 0x336699);
        pictures.Create(kPage, 800, 600, 0x996633);
        box.x = 20;
        box.y = 440;
        box.width = 700;
        box.height = 110;
        box.size = 20;
        box.textColour = 0xFFFFFF;
        box.background = 0x202020;
        box.fontKind = 0;
        box.keep = 0;
        box.screenWidth = 800;
        for (int l = 0; l < 4; ++l) lines.push_back(StoryLine(l));
    }
};

void BM_RestoreBoxBaseline(benchmark::State& state) {
    BoxScene scene;
    for (auto _ : state) {
        scene.pictures.CopySlot(kScreen, scene.box.x, scene.box.y, scene.box.width,
                                scene.box.height, kPage, scene.box.x, scene.box.y,
                                surface::SRCCOPY);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RestoreBoxBaseline)->Unit(benchmark::kMicrosecond);

void BM_DrawTextBox(benchmark::State& state) {
    BoxScene scene;
    scene.painter.DrawTextBox(scene.pictures, kScreen, kPage, scene.box, scene.lines, 4);
    for (auto _ : state) {
        scene.painter.DrawTextBox(scene.pictures, kScreen, kPage, scene.box, scene.lines, 4);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawTextBox)->Unit(benchmark::kMicrosecond);

void BM_DrawTextBox_ColdCache(benchmark::State& state) {
    BoxScene scene;
    scene.painter.DrawTextBox(scene.pictures, kScreen, kPage, scene.box, scene.lines, 4);
    for (auto _ : state) {
        scene.painter.ClearGlyphCache();
        scene.painter.DrawTextBox(scene.pictures, kScreen, kPage, scene.box, scene.lines, 4);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawTextBox_ColdCache)->Unit(benchmark::kMicrosecond);

// One character in the middle of the second line, as the typing timer draws it.
void BM_DrawTextStep(benchmark::State& state) {
    BoxScene scene;
    const std::string& line = scene.lines[1];
    scene.painter.DrawTextStep(scene.pictures, kScreen, kPage, scene.box, line, 1, 20, 2);
    for (auto _ : state) {
        scene.painter.DrawTextStep(scene.pictures, kScreen, kPage, scene.box, line, 1, 20, 2);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawTextStep)->Unit(benchmark::kMicrosecond);

void BM_DrawTextStep_ColdCache(benchmark::State& state) {
    BoxScene scene;
    const std::string& line = scene.lines[1];
    scene.painter.DrawTextStep(scene.pictures, kScreen, kPage, scene.box, line, 1, 20, 2);
    for (auto _ : state) {
        scene.painter.ClearGlyphCache();
        scene.painter.DrawTextStep(scene.pictures, kScreen, kPage, scene.box, line, 1, 20, 2);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawTextStep_ColdCache)->Unit(benchmark::kMicrosecond);

}  // namespace
