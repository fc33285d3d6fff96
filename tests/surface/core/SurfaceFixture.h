#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "surface/Surface.h"

namespace surface::testing {

// A Surface of a few slots whose messages are recorded, and a temporary folder for files.
class SurfaceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() /
            ("surface_core_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        bank.Init(nullptr, 4, [this](const std::string& text, const std::string& caption) {
            messages.emplace_back(text, caption);
        });
    }
    void TearDown() override {
        bank.FreeAll();
        std::filesystem::remove_all(folder);
    }

    std::string PathOf(const std::string& name) const { return (folder / name).string(); }

    // The pixel at (x, y), y from the top, as blue, green, red bytes.
    std::array<std::uint8_t, 3> Pixel(int slotIndex, int x, int y) const {
        const Slot& s = bank.slot(slotIndex);
        const std::uint8_t* p = s.bits.data() + Surface::PixelOffset(s.stride, s.height, x, y);
        return {p[0], p[1], p[2]};
    }
    void SetPixel(int slotIndex, int x, int y, std::array<std::uint8_t, 3> bgr) {
        Slot& s = bank.slot(slotIndex);
        std::uint8_t* p = s.bits.data() + Surface::PixelOffset(s.stride, s.height, x, y);
        std::copy(bgr.begin(), bgr.end(), p);
    }

    Surface bank;
    std::vector<std::pair<std::string, std::string>> messages;
    std::filesystem::path folder;
};

using Bgr = std::array<std::uint8_t, 3>;

}  // namespace surface::testing
