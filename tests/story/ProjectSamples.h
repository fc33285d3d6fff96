/*
 * Builds the fixed project that the project-file tests write, cut and read back: three pages
 * numbered from 100, two variables and one preset of each kind.
 */
#pragma once

#include "story/Project.h"

namespace story {

// A project of 3 pages, 2 variables and one preset of each kind, CP932 names included.
inline Project sampleProject() {
    Project project;
    project.name = "game";
    project.width = 800;
    project.height = 600;
    // Written to the file in decimal, as TC=3351057.
    project.textBackground = 0x00332211;
    for (std::int32_t number = 100; number < 103; ++number) {
        project.pages.push_back(newPageEntry(number));
    }
    // The last of page 100's links points back to page 100 itself.
    project.pages[0].linkCount = 3;
    project.pages[0].links = {101, 102, 100};
    project.pages[1].linkCount = 1;
    project.pages[2].name = "\x8D\xC5\x8C\xE3";  // 最後
    project.variables = {{5, "flag"}, {-3, "\x95\xCF\x90\x94\x31"}};
    // The file name contains a blank, so reading it back cuts it to "chara".
    project.overlayPresets = {{"left side", 10, 20, 1, 1, 128, 11, "chara one.png"}};
    project.textPresets = {{"normal", 3, 1, 255, 254, 253, 40, 24, 10, 300, 620, 160}};
    project.choicePresets = {{"choice", 1, 0, 1, 2, 3, 150, 20, 0, 400, 640, 40}};
    return project;
}

}  // namespace story
