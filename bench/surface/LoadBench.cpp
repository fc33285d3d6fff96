// The slot loaders against the same files decoded by the libraries into a plain buffer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <jpeglib.h>
#include <png.h>

#include "surface/Surface.h"
#include "tests/support/PictureWriters.h"
#include "tests/support/TempFolder.h"

namespace {

// The photo's size, shared by the files that are written and by the bare decoders' buffers and row
// pointers.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// The photo written once, as JPEG and PNG, into a folder of its own. Every benchmark takes
// it before its timed loop, so that writing the files is never measured.
struct PhotoFiles {
    // Declared before the two paths, so it is already built when their initialisers call
    // folder.path().
    test_support::TempFolder folder;
    std::filesystem::path jpeg = folder.path() / "photo.jpg";
    std::filesystem::path png = folder.path() / "photo.png";

    // Writes both files from one generated RGB picture, so the JPEG and the PNG hold the same
    // image.
    PhotoFiles() {
        const std::vector<std::uint8_t> rgb = surface::pictures::PhotoLikeRgb(kWidth, kHeight);
        surface::pictures::WriteRgb(jpeg, kWidth, kHeight, rgb);
        surface::pictures::WriteRgb(png, kWidth, kHeight, rgb);
    }
};

// A function-local static, built on the first call and reused by every later benchmark. The files
// are written once per run, outside any timed loop.
const PhotoFiles& Files() {
    static const PhotoFiles files;
    return files;
}

void DecodeJpegBare(benchmark::State& state) {
    const PhotoFiles& files = Files();
    // Allocated once, outside the loop, with three bytes per pixel. Only opening and decoding are
    // timed.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 3);
    for (auto _ : state) {
        std::FILE* file = std::fopen(files.jpeg.c_str(), "rb");
        jpeg_decompress_struct info;
        jpeg_error_mgr errors;
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
        jpeg_stdio_src(&info, file);
        jpeg_read_header(&info, TRUE);
        jpeg_start_decompress(&info);
        // Up to 16 row pointers are handed to each jpeg_read_scanlines call. The call may return
        // fewer lines, and the next pass starts from the scanline it reached.
        JSAMPROW rows[16];
        while (info.output_scanline < info.output_height) {
            for (int i = 0; i < 16; ++i) {
                // Clamped so every pointer stays inside the buffer. For example, at
                // output_scanline 760 the rows 760 to 767 are used, and the pointers from 768 on
                // all aim at row 767.
                const JDIMENSION row = std::min<JDIMENSION>(info.output_scanline + i, kHeight - 1);
                rows[i] = pixels.data() + static_cast<std::size_t>(row) * kWidth * 3;
            }
            jpeg_read_scanlines(&info, rows, 16);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        std::fclose(file);
        // Keeps the decoded pixels observable, so the decode cannot be optimised away.
        benchmark::DoNotOptimize(pixels.data());
    }
}

void DecodePngBare(benchmark::State& state) {
    const PhotoFiles& files = Files();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 3);
    // Row pointers are built once, outside the timed loop, so each iteration only opens, reads the
    // header and decodes.
    std::vector<png_bytep> rows(kHeight);
    for (int y = 0; y < kHeight; ++y)
        rows[y] = pixels.data() + static_cast<std::size_t>(y) * kWidth * 3;
    for (auto _ : state) {
        std::FILE* file = std::fopen(files.png.c_str(), "rb");
        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_init_io(png, file);
        png_read_info(png, info);
        // No transforms are set, so rows are read as the file stores them into the
        // 3-byte-per-pixel rows.
        png_read_image(png, rows.data());
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
        benchmark::DoNotOptimize(pixels.data());
    }
}

void LoadJpeg(benchmark::State& state) {
    const PhotoFiles& files = Files();
    surface::Surface bank;
    // Two slots, and the load targets slot 1. Each iteration loads into the same slot again.
    bank.Init(nullptr, 2);
    for (auto _ : state) benchmark::DoNotOptimize(bank.Load(1, files.jpeg.c_str()));
    // Checked after the loop, so a load that failed is reported as an error rather than timed as a
    // fast one.
    if (bank.slot(1).width != kWidth) state.SkipWithError("the JPEG did not load");
}

void LoadPng(benchmark::State& state) {
    const PhotoFiles& files = Files();
    surface::Surface bank;
    bank.Init(nullptr, 2);
    for (auto _ : state) benchmark::DoNotOptimize(bank.Load(1, files.png.c_str()));
    if (bank.slot(1).width != kWidth) state.SkipWithError("the PNG did not load");
}

// Registered before main. Each bare decoder is listed next to the matching slot loader, all in
// milliseconds.
[[maybe_unused]] const bool kRegistered = [] {
    benchmark::RegisterBenchmark("BM_DecodeJpegBare", DecodeJpegBare)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_LoadJpeg", LoadJpeg)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_DecodePngBare", DecodePngBare)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_LoadPng", LoadPng)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
