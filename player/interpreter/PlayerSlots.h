#pragma once

namespace player {

// The picture slots of the player: the screen (what the window shows), the load buffer of
// each picture file, the page being composed, and scratch for the overlay fade.
inline constexpr int kScreenSlot = 0;
inline constexpr int kLoadSlot = 1;
inline constexpr int kPageSlot = 2;
inline constexpr int kScratchSlot = 3;
inline constexpr int kPlayerSlotCount = 10;

}  // namespace player
