#pragma once

#include <cstdint>
#include <vector>

#include "story/PageScript.h"
#include "story/Project.h"

namespace sample_game {

// The project's size and text background colour (COLORREF 0x00BBGGRR, a deep blue).
inline constexpr std::int32_t kScreenWidth = 640;
inline constexpr std::int32_t kScreenHeight = 480;
inline constexpr std::int32_t kTextBackground = 0x00402010;

// The pages of the sample game, 100 to 112 (tools/sample_game/README.md tells the route).
std::vector<story::PageScript> samplePages();

// The project with its page table (links as the editor computes them, plus the editor's
// spare page at the end), three variables and one preset of each kind.
story::Project sampleProject(const std::string& cp932Name,
                             const std::vector<story::PageScript>& pages);

}  // namespace sample_game
