#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "surface/Surface.h"
#include "tests/support/SlotPixels.h"
#include "tests/support/TempFolder.h"

namespace surface::testing {

// A Surface of a few slots whose messages are recorded, and a temporary folder for files.
class SurfaceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        bank.Init(nullptr, 4, [this](const std::string& text, const std::string& caption) {
            messages.emplace_back(text, caption);
        });
    }
    void TearDown() override { bank.FreeAll(); }

    std::string PathOf(const std::string& name) const { return (folder / name).string(); }

    // The pixel at (x, y), y from the top, as blue, green, red bytes.
    std::array<std::uint8_t, 3> Pixel(int slotIndex, int x, int y) const {
        const std::uint8_t* p = pictures::PixelAt(bank.slot(slotIndex), x, y);
        return {p[0], p[1], p[2]};
    }
    void SetPixel(int slotIndex, int x, int y, std::array<std::uint8_t, 3> bgr) {
        std::copy(bgr.begin(), bgr.end(), pictures::PixelAt(bank.slot(slotIndex), x, y));
    }

    Surface bank;
    std::vector<std::pair<std::string, std::string>> messages;
    test_support::TempFolder temporary;
    std::filesystem::path folder = temporary.path();
};

using Bgr = std::array<std::uint8_t, 3>;

}  // namespace surface::testing
