// The page preview at 1024 x 768. BM_RedrawPreview: one recomposition while a picture is
// placed over a page of a background, two overlays (one with colour key and alpha) and three
// text boxes of four lines (goal at most 4 ms). BM_RenderPage: rebuilding a page of ten
// pictures, first with nothing decoded and then with nothing changed, each against the bare
// decoding of its ten pictures measured in the same run (goals at most 1.2x and 0.1x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/core/PagePreview.h"
#include "story/StoryFileNames.h"
#include "tests/support/TempFolder.h"
#include "tools/sample_game/PictureFiles.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// A picture with detail everywhere, so it decodes like a photograph; its top-left pixel is
// a flat magenta that a colour key leaves out.
sample_game::Canvas detailedPicture(int width, int height, int seed) {
    sample_game::Canvas canvas(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int v = (x * 7 + y * 13 + seed * 31 + (x * y) % 97) & 0xFF;
            canvas.set(x, y,
                       {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(255 - v),
                        static_cast<std::uint8_t>((v * 3) & 0xFF)});
        }
    }
    canvas.set(0, 0, {255, 0, 255});
    return canvas;
}

// The project folder with its pictures, made once before any timed loop.
class PreviewFolder {
public:
    PreviewFolder() {
        fs::create_directories(folder_ / "img");
        write("back.jpg", kWidth, kHeight, 0);
        write("chara.png", 300, 400, 1);
        write("mark.png", 200, 200, 2);
        const char* kinds[] = {".jpg", ".png", ".bmp"};
        for (int i = 0; i < 10; ++i) {
            const std::string name = "page" + std::to_string(i) + kinds[i % 3];
            write(name, 640, 480, 10 + i);
            pageNames_.push_back(name);
        }
    }
    const fs::path& folder() const { return folder_; }
    const std::vector<std::string>& pageNames() const { return pageNames_; }

private:
    void write(const std::string& name, int width, int height, int seed) {
        if (!sample_game::writePicture(detailedPicture(width, height, seed),
                                       folder_ / "img" / name)) {
            std::abort();
        }
    }

    test_support::TempFolder temp_;
    const fs::path& folder_ = temp_.path();
    std::vector<std::string> pageNames_;
};

const PreviewFolder& previewFolder() {
    static const PreviewFolder folder;
    return folder;
}

story::TextBlock textBlock(int y, int fill) {
    story::TextBlock block;
    block.state = story::BlockState::Text;
    block.box.x = 40;
    block.box.y = y;
    block.box.w = 940;
    block.box.h = 140;
    block.box.size = 24;
    block.box.red = block.box.green = block.box.blue = 255;
    block.box.fill = fill;
    block.box.count = 4;
    // "今日は良い天気ですね。" and some one-byte text.
    block.lines[0] =
        "\x8d\xa1\x93\xfa\x82\xcd\x97\xc7\x82\xa2\x93\x56\x8b\x43\x82\xc5\x82\xb7\x82\xcb\x81\x42";
    block.lines[1] = "The preview draws every line of the box at once.";
    block.lines[2] = block.lines[0] + block.lines[0];
    block.lines[3] = "0123456789 ABCDEFGHIJ abcdefghij";
    return block;
}

editor::ProjectData redrawPage() {
    editor::ProjectData data;
    data.project.width = kWidth;
    data.project.height = kHeight;
    data.lines = {"Image,back.jpg ,0,0,0,0",
                  "Over,chara.png,100,200,-33554432,160,0",
                  "Over,mark.png,700,100,-16777216,-1,0",
                  "Text,4,40,20,940,140,24,255,255,255,-1,0,0,0",
                  "Text,4,40,300,940,140,24,255,255,255,0,0,1,0",
                  "Text,4,40,600,940,140,24,255,255,255,-1,0,3,0",
                  " "};
    data.blockIndices = {-1, -1, -1, 0, 1, 2, -1};
    data.blocks = {textBlock(20, -1), textBlock(300, 0), textBlock(600, -1), {}};
    data.blocks[1].box.font = 1;
    data.blocks[2].box.font = 3;
    data.previewX = 400;
    data.previewY = 300;
    return data;
}

void BM_RedrawPreview(benchmark::State& state) {
    const PreviewFolder& folder = previewFolder();
    surface::MemoryCanvas window(kWidth, kHeight);
    editor::PagePreview preview(&window, {});
    preview.resize(kWidth, kHeight);
    const editor::ProjectData data = redrawPage();
    const editor::PreviewView view{1, editor::DragMode::None, 128, surface::KeyFromPicture};
    preview.RenderPage(data, folder.folder(), view);
    preview.loadPicture(folder.folder(), "chara.png");  // the picture being placed
    for (auto _ : state) {
        preview.RedrawPreview(data, view);
        window.presented.clear();
    }
}
BENCHMARK(BM_RedrawPreview)->Unit(benchmark::kMillisecond);

double cpuMilliseconds() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

struct Durations {
    double wallMs = 1e9;
    double cpuMs = 1e9;
};

// Milliseconds to decode the page's ten pictures into a slot, the best of five runs.
Durations decodeMilliseconds(const PreviewFolder& folder) {
    surface::Surface pictures;
    pictures.Init(nullptr, 2);
    Durations best;
    for (int run = 0; run < 5; ++run) {
        const auto start = Clock::now();
        const double cpuStart = cpuMilliseconds();
        for (const std::string& name : folder.pageNames()) {
            const fs::path path =
                story::storyFilePath(folder.folder(), story::kPictureFolder, name);
            pictures.Load(1, path.string().c_str());
        }
        best.cpuMs = std::min(best.cpuMs, cpuMilliseconds() - cpuStart);
        best.wallMs = std::min(
            best.wallMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

// A page of one background and nine overlays, the ten pictures of the folder.
editor::ProjectData tenPicturePage(const PreviewFolder& folder) {
    editor::ProjectData data;
    data.project.width = kWidth;
    data.project.height = kHeight;
    data.lines.clear();
    data.lines.push_back("Image," + folder.pageNames()[0] + " ,0,0,0,0");
    for (std::size_t i = 1; i < folder.pageNames().size(); ++i) {
        data.lines.push_back("Over," + folder.pageNames()[i] + "," + std::to_string(30 * i) + "," +
                             std::to_string(20 * i) + ",-33554432,-1,0");
    }
    data.lines.emplace_back(" ");
    data.blockIndices.assign(data.lines.size(), -1);
    return data;
}

// Arg 0: every picture decoded afresh (the first rendering); Arg 1: nothing changed.
void BM_RenderPage(benchmark::State& state) {
    const PreviewFolder& folder = previewFolder();
    const bool unchanged = state.range(0) == 1;
    surface::MemoryCanvas window(kWidth, kHeight);
    editor::PagePreview preview(&window, {});
    preview.resize(kWidth, kHeight);
    const editor::ProjectData data = tenPicturePage(folder);
    const Durations decode = decodeMilliseconds(folder);
    preview.RenderPage(data, folder.folder(), {});
    double renderMs = 0;
    double renderCpuMs = 0;
    for (auto _ : state) {
        if (!unchanged) {
            preview.forgetPictures();
        }
        const auto start = Clock::now();
        const double cpuStart = cpuMilliseconds();
        preview.RenderPage(data, folder.folder(), {});
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        state.SetIterationTime(ms / 1000.0);
        renderMs += ms;
        renderCpuMs += cpuMilliseconds() - cpuStart;
        window.presented.clear();
    }
    const double count = static_cast<double>(state.iterations());
    state.counters["decode_ms"] = decode.wallMs;
    state.counters["render_ms"] = renderMs / count;
    state.counters["ratio_to_decode"] = renderMs / count / decode.wallMs;
    state.counters["decode_cpu_ms"] = decode.cpuMs;
    state.counters["render_cpu_ms"] = renderCpuMs / count;
    state.counters["cpu_ratio_to_decode"] = renderCpuMs / count / decode.cpuMs;
}
BENCHMARK(BM_RenderPage)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
