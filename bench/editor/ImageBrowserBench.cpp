// The image browser on a folder of 1000 pictures of 640 x 480 (JPEG, PNG and BMP mixed):
// the first paint after the scan starts (goal under 1 s), all thumbnails ready against the
// baseline of decoding the same 1000 pictures on two threads in the same iteration (goal at
// most 1.2 times; the median of the iterations' ratios, in wall time and in the processor
// time of the process, which the machine's other load does not skew), and the peak resident
// memory while the folder is open (goal under 150 MB).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <time.h>

#include "editor/core/ImageBrowser.h"
#include "surface/Surface.h"
#include "tests/support/PictureWriters.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kPictures = 1000;
constexpr int kWidth = 640;
constexpr int kHeight = 480;
// The window's size when it is made (200 x 350 less its frame).
constexpr int kClientWidth = 184;
constexpr int kClientHeight = 320;

// The folder, written once before any timed loop: one photo-like picture in each format,
// copied under 1000 names.
class PictureFolder {
public:
    PictureFolder() {
        const std::vector<std::uint8_t> rgb = surface::pictures::PhotoLikeRgb(kWidth, kHeight);
        const fs::path jpeg = folder_ / "master.jpg";
        const fs::path png = folder_ / "master.png";
        const fs::path bmp = folder_ / "master.bmp";
        surface::pictures::PngPicture picture;
        picture.width = kWidth;
        picture.height = kHeight;
        surface::pictures::BmpFile bitmap;
        bitmap.width = kWidth;
        bitmap.height = kHeight;
        const std::size_t stride = (3 * kWidth + 3) & ~3u;
        bitmap.pixels.assign(stride * kHeight, 0);
        for (int y = 0; y < kHeight; ++y) {
            const auto* row = rgb.data() + static_cast<std::size_t>(y) * kWidth * 3;
            picture.rows.emplace_back(row, row + kWidth * 3);
            std::uint8_t* out = bitmap.pixels.data() + stride * (kHeight - 1 - y);
            for (int x = 0; x < kWidth; ++x) {
                out[3 * x] = row[3 * x + 2];
                out[3 * x + 1] = row[3 * x + 1];
                out[3 * x + 2] = row[3 * x];
            }
        }
        if (!surface::pictures::WriteJpeg(jpeg, kWidth, kHeight, 3, rgb) ||
            !surface::pictures::WritePng(png, picture) ||
            !surface::pictures::WriteBytes(bmp, bitmap.Bytes())) {
            std::abort();
        }
        fs::create_directory(folder_ / "img");
        const fs::path masters[] = {jpeg, png, bmp};
        const char* extensions[] = {".jpg", ".png", ".bmp"};
        for (int i = 0; i < kPictures; ++i) {
            const fs::path file =
                folder_ / "img" / ("pic" + std::to_string(1000 + i) + extensions[i % 3]);
            fs::copy_file(masters[i % 3], file);
            files_.push_back(file);
        }
    }
    fs::path img() const { return folder_ / "img"; }
    const std::vector<fs::path>& files() const { return files_; }

private:
    test_support::TempFolder temp_;
    const fs::path& folder_ = temp_.path();
    std::vector<fs::path> files_;
};

const PictureFolder& Folder() {
    static const PictureFolder folder;
    return folder;
}

// The processor time of the whole process in seconds: the work done, whatever else runs
// on the machine.
double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Timing {
    double wall = 0;
    double processor = 0;
};

// The baseline: every picture decoded once into a slot, on two threads.
Timing DecodeOnTwoThreads(const std::vector<fs::path>& files) {
    const auto start = Clock::now();
    const double processorStart = ProcessSeconds();
    std::atomic<std::size_t> next{0};
    std::atomic<int> loaded{0};
    auto work = [&] {
        surface::Surface pictures;
        pictures.Init(nullptr, 1);
        for (std::size_t i = next++; i < files.size(); i = next++) {
            if (pictures.Load(0, files[i].c_str())) ++loaded;
        }
        pictures.FreeAll();
    };
    std::thread a(work);
    std::thread b(work);
    a.join();
    b.join();
    if (loaded != static_cast<int>(files.size())) std::abort();
    return {std::chrono::duration<double>(Clock::now() - start).count(),
            ProcessSeconds() - processorStart};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Resident memory in MB from /proc/self/status ("VmRSS" or the peak "VmHWM").
double ResidentMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
    }
    return 0;
}

// Starts a new peak of resident memory from the current size.
void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

void BM_DecodeFolderTwoThreads(benchmark::State& state) {
    const std::vector<fs::path>& files = Folder().files();
    for (auto _ : state) state.SetIterationTime(DecodeOnTwoThreads(files).wall);
}
BENCHMARK(BM_DecodeFolderTwoThreads)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImageBrowserFolder(benchmark::State& state) {
    const PictureFolder& folder = Folder();
    double decodeSeconds = 0;
    double firstPaint = 0;
    double firstScreen = 0;
    double peakMb = 0;
    double openMb = 0;
    double beforeMb = 0;
    std::vector<double> wallRatios;
    std::vector<double> processorRatios;
    bool decodeFirst = true;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kClientWidth) * kClientHeight);
    for (auto _ : state) {
        // The baseline runs before and after the browser in turns, so that a change of the
        // machine's load during the run weighs on both sides alike.
        Timing decoded = decodeFirst ? DecodeOnTwoThreads(folder.files()) : Timing{};

        beforeMb = ResidentMb("VmRSS");
        ResetPeakResident();
        std::atomic<int> notifications{0};
        editor::ImageBrowser browser(folder.img());
        browser.setThumbnailNotify([&] { ++notifications; });
        const auto start = Clock::now();
        const double processorStart = ProcessSeconds();
        browser.resize(kClientWidth, kClientHeight);
        browser.rescan();
        browser.paint(pixels.data(), kClientWidth, kClientHeight, kClientWidth);
        const auto painted = Clock::now();
        // The first screen: every visible cell's thumbnail ready.
        const std::vector<editor::BrowserCell> cells = browser.geometry().visibleCells();
        for (const editor::BrowserCell& cell : cells) {
            while (!browser.thumbnail(cell.index))
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const auto screen = Clock::now();
        browser.waitForThumbnails();
        const auto done = Clock::now();
        const double processor = ProcessSeconds() - processorStart;
        const double all = std::chrono::duration<double>(done - start).count();
        state.SetIterationTime(all);
        openMb = ResidentMb("VmRSS");
        peakMb = std::max(peakMb, ResidentMb("VmHWM"));
        if (!decodeFirst) decoded = DecodeOnTwoThreads(folder.files());
        decodeFirst = !decodeFirst;
        decodeSeconds += decoded.wall;
        wallRatios.push_back(all / decoded.wall);
        processorRatios.push_back(processor / decoded.processor);
        firstPaint += std::chrono::duration<double>(painted - start).count();
        firstScreen += std::chrono::duration<double>(screen - start).count();
        if (browser.fileCount() != kPictures || notifications != kPictures) std::abort();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["decode_2threads_ms"] = decodeSeconds * 1000 / n;
    state.counters["ratio_to_decode"] = Median(wallRatios);
    state.counters["cpu_ratio_to_decode"] = Median(processorRatios);
    state.counters["first_paint_ms"] = firstPaint * 1000 / n;
    state.counters["first_screen_ms"] = firstScreen * 1000 / n;
    state.counters["rss_before_MB"] = beforeMb;
    state.counters["rss_open_MB"] = openMb;
    state.counters["peak_rss_MB"] = peakMb;
}
BENCHMARK(BM_ImageBrowserFolder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
