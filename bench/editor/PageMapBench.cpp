// The page map of a large story: 1000 pages and 5000 links (five per page, to pages near and
// far), one page pressed so its links are thick. BM_PageMapRedraw: one full redraw of an
// 800 x 600 window at the start and scrolled to the middle (goal at most 8 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "editor/SceneView.h"
#include "editor/core/ProjectData.h"

namespace {

constexpr int kPages = 1000;
constexpr int kLinksPerPage = 5;

QApplication& application() {
    static int argc = 1;
    static char name[] = "bench_editor";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

void fillStory(editor::ProjectData& data) {
    data.project.pages.clear();
    for (int i = 0; i < kPages; ++i) {
        story::PageEntry entry = story::newPageEntry(100 + i);
        entry.linkCount = kLinksPerPage;
        for (int slot = 0; slot < kLinksPerPage; ++slot) {
            // Neighbours, a page a few columns on, and pages anywhere in the story.
            const int step = slot == 0 ? 1 : slot == 1 ? 37 : (i * 7919 + slot * 104729) % kPages;
            entry.links[static_cast<std::size_t>(slot)] = 100 + (i + step) % kPages;
        }
        data.project.pages.push_back(entry);
    }
}

void BM_PageMapRedraw(benchmark::State& state) {
    application();
    editor::ProjectData data;
    fillStory(data);
    editor::SceneView view(data, 0);
    view.resize(800, 600);
    view.resetScrollBars();
    view.setCurrentPage(150);
    view.scroll(true, editor::kScrollThumbTrack, static_cast<int>(state.range(0)));
    QImage image(view.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        view.paintMap(painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["column"] = view.layout().horizontalBar().position;
}
BENCHMARK(BM_PageMapRedraw)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
