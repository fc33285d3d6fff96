#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace story {

// Byte limits of the project file's text fields (each field's size less its terminator).
inline constexpr std::size_t kMaxNameBytes = 63;         // page, variable, text preset names
inline constexpr std::size_t kMaxOverlayNameBytes = 31;  // overlay preset names
inline constexpr std::size_t kMaxFileNameBytes = 259;    // overlay preset file names
inline constexpr int kLinkSlots = 32;
inline constexpr std::int32_t kFirstPage = 100;

// One page of the page table; entry i is page 100 + i.
struct PageEntry {
    std::int32_t number = 0;
    std::int32_t linkCount = 0;
    std::string name;                              // CP932
    std::array<std::int32_t, kLinkSlots> links{};  // link 0: the Next target; 0 = none

    bool operator==(const PageEntry&) const = default;
};

struct StoryVariable {
    std::int32_t value = 0;
    std::string name;  // CP932

    bool operator==(const StoryVariable&) const = default;
};

struct OverlayPreset {
    std::string name;  // CP932
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t useTransparentColour = 0;
    std::int32_t useAlpha = 0;
    std::int32_t alpha = 0;
    std::int32_t method = 0;
    std::string fileName;  // CP932

    bool operator==(const OverlayPreset&) const = default;
};

// A saved setting of the text dialog or of the choice dialog (speed is then the target page).
struct TextPreset {
    std::string name;  // CP932
    std::int32_t font = 0;
    std::int32_t fill = 0;
    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;
    std::int32_t speed = 0;
    std::int32_t size = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t w = 0;
    std::int32_t h = 0;

    bool operator==(const TextPreset&) const = default;
};

// The editor's whole project.
struct Project {
    std::string name;  // CP932, the project (folder) name, at most 63 bytes
    std::int32_t width = 640;
    std::int32_t height = 480;
    std::int32_t textBackground = 0;  // COLORREF 0x00BBGGRR
    std::vector<PageEntry> pages;
    std::vector<StoryVariable> variables;
    std::vector<OverlayPreset> overlayPresets;
    std::vector<TextPreset> textPresets;
    std::vector<TextPreset> choicePresets;

    bool operator==(const Project&) const = default;
};

// A new page table entry: number, link count 0, all links 0, name the number in decimal.
PageEntry newPageEntry(std::int32_t number);

}  // namespace story
