/*
 * Paints every picture the sample game uses, in memory, on Canvas objects. Each painter starts
 * from a background, often a vertical gradient or a flat fill. It then layers shapes in drawing
 * order, so later shapes cover earlier ones. Random detail comes from a Dice with a fixed seed, so
 * every run yields the same pixels. samplePictures pairs each painter with the file name it is
 * saved under; the extension of that name picks the file format.
 */
#include "tools/sample_game/Pictures.h"

#include <cmath>

namespace sample_game {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Stars land anywhere across the width but only in rows above maxY, so a horizon drawn later stays
// clear. Brightness is always at least 0.4. About one star in six, a roll of 0 on below(6), also
// gets a small bluish glow.
void scatterStars(Canvas& canvas, int count, int maxY, std::uint32_t seed) {
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
        const int x = dice.below(canvas.width());
        const int y = dice.below(maxY);
        const double brightness = 0.4 + 0.6 * dice.unit();
        canvas.blend(x, y, {255, 255, 230}, brightness);
        if (dice.below(6) == 0) canvas.glow(x, y, 4, {200, 210, 255}, 0.6);
    }
}

Canvas nightTitle() {
    Canvas c(kWidth, kHeight);
    c.verticalGradient(0, kHeight, {10, 14, 48}, {70, 36, 100});
    scatterStars(c, 160, 360, 7);
    c.glow(500, 110, 110, {255, 240, 190}, 0.35);
    c.crescent(500, 110, 52, 22, -12, {255, 244, 200});
    // The ridge is a sum of two sines: 400 ± 22 ± 10, so its top edge wanders between rows 368 and
    // 432.
    c.fillBelow([](int x) { return 400 + 22 * std::sin(x / 70.0) + 10 * std::sin(x / 23.0); },
                {22, 16, 40});
    return c;
}

Canvas daySky() {
    Canvas c(kWidth, kHeight);
    c.verticalGradient(0, kHeight, {58, 128, 214}, {196, 230, 255});
    c.glow(130, 100, 120, {255, 250, 210}, 0.7);
    c.disc(130, 100, 42, {255, 246, 190});
    // Each row is {x, y, radius}; the discs overlap to form one cloud.
    const double puffs[][3] = {{330, 158, 20}, {362, 140, 30}, {400, 132, 34},
                               {436, 146, 26}, {462, 160, 18}, {392, 162, 22}};
    for (const auto& p : puffs) c.disc(p[0], p[1], p[2], {255, 255, 255}, 0.95);
    // The rectangle runs from x 330 to 462 and from y 160 to 178, which gives the puffs a flat
    // underside.
    c.fillRect(330, 160, 132, 18, {255, 255, 255});
    // The far hill is drawn first and the lower near hill after it, so the near one covers the far
    // one where they overlap.
    c.fillBelow([](int x) { return 330 - 40 * std::sin(x / 110.0 + 0.8); }, {120, 190, 100});
    c.fillBelow([](int x) { return 380 - 30 * std::sin(x / 80.0 + 2.0); }, {70, 150, 64});
    return c;
}

Canvas sunsetSea() {
    Canvas c(kWidth, kHeight);
    // The sky gradient stops at row 280, the centre of the sun, and the sea gradient takes over
    // from there.
    c.verticalGradient(0, 280, {60, 40, 110}, {255, 150, 90});
    c.glow(320, 280, 160, {255, 210, 120}, 0.6);
    c.disc(320, 280, 50, {255, 200, 110});
    c.verticalGradient(280, kHeight, {40, 80, 140}, {10, 30, 70});
    Dice dice(11);
    for (int i = 0; i < 70; ++i) {
        const int y = 285 + dice.below(190);
        // Products come before the integer division, so streaks lengthen with depth. A roll of 59
        // at y 285 gives 20 + 59*15/190 = 24, while at y 474 it gives 20 + 59*204/190 = 83.
        const int length = 20 + dice.below(60) * (y - 270) / 190;
        const int x = dice.below(kWidth);
        for (int dx = 0; dx < length; ++dx) c.blend(x + dx, y, {255, 190, 130}, 0.5);
    }
    return c;
}

Canvas forest() {
    Canvas c(kWidth, kHeight);
    c.verticalGradient(0, kHeight, {214, 236, 190}, {150, 200, 140});
    Dice dice(23);
    const Rgb greens[] = {{46, 110, 60}, {30, 90, 50}, {20, 70, 40}};
    // Rows sit lower as row grows, at base 300, 370 and 440, and are taller and darker. Each row
    // covers the one before it, so it reads as nearer.
    for (int row = 0; row < 3; ++row) {
        const int base = 300 + row * 70;
        for (int i = 0; i < 12; ++i) {
            const double x = i * 60 + dice.below(40) - 10;
            const double h = 120 + dice.below(80) + row * 20;
            // The trunk starts 10 px above the base, and the crown drawn next covers that part, so
            // the trunk seems to come out from under the tree.
            c.fillRect(static_cast<int>(x) - 4, base - 10, 8, 30, {90, 60, 30});
            c.triangle(x, base - h, x - h / 3, base, x + h / 3, base, greens[row]);
        }
    }
    c.fillRect(0, 450, kWidth, 30, {60, 100, 50});
    return c;
}

Canvas duskTown() {
    Canvas c(kWidth, kHeight);
    c.verticalGradient(0, 360, {80, 50, 120}, {250, 160, 100});
    Dice dice(31);
    // Buildings of random width are placed side by side until x reaches the width. The last one
    // may run past the right edge.
    for (int x = 0; x < kWidth;) {
        const int w = 50 + dice.below(50);
        const int h = 120 + dice.below(200);
        // Using w - 4 leaves a 4 px gap of sky between neighbouring buildings.
        c.fillRect(x, kHeight - h, w - 4, h, {30, 28, 50});
        for (int wy = kHeight - h + 12; wy < kHeight - 20; wy += 22) {
            for (int wx = x + 8; wx < x + w - 16; wx += 16) {
                // A window is lit for two of the three outcomes of below(3).
                if (dice.below(3) != 0) c.fillRect(wx, wy, 8, 10, {255, 220, 120});
            }
        }
        x += w;
    }
    return c;
}

// A smaller picture: a window frame with the night sky inside, shown at an offset.
Canvas nightWindow() {
    Canvas c(400, 300, {120, 80, 40});
    Canvas inside(360, 260);
    inside.verticalGradient(0, 260, {20, 24, 70}, {60, 60, 130});
    scatterStars(inside, 50, 260, 5);
    inside.disc(270, 70, 30, {255, 244, 200});
    for (int y = 0; y < 260; ++y) {
        // The inner picture is copied at offset 20. At 360×260 inside 400×300, that leaves a 20 px
        // frame on every side.
        for (int x = 0; x < 360; ++x) c.set(20 + x, 20 + y, inside.at(x, y));
    }
    // The bars cross at the centre: x 195–204 around 200 and y 145–154 around 150.
    c.fillRect(195, 20, 10, 260, {120, 80, 40});
    c.fillRect(20, 145, 360, 10, {120, 80, 40});
    c.fillRect(0, 0, 400, 4, {170, 120, 70});
    return c;
}

Canvas keyedStar() {
    Canvas c(120, 120, kMagenta);
    // All three keyed pictures call useHardEdges on their magenta canvas before they paint
    // anything on it.
    c.useHardEdges();
    c.star(60, 64, 56, 24, {240, 150, 30});
    c.star(60, 64, 48, 20, {255, 230, 80});
    c.disc(50, 56, 6, {255, 255, 220});
    return c;
}

Canvas keyedBadge() {
    Canvas c(96, 96, kMagenta);
    c.useHardEdges();
    const Rgb rings[] = {{230, 60, 80},  {250, 160, 40}, {250, 230, 60},
                         {80, 200, 120}, {60, 150, 230}, {140, 90, 220}};
    // The radii are 46, 39, 32, 25, 18 and 11, drawn largest first, so each smaller disc leaves a
    // 7 px ring of the colour before it.
    for (int i = 0; i < 6; ++i) c.disc(48, 48, 46 - i * 7, rings[i]);
    return c;
}

Canvas keyedCloud() {
    Canvas c(200, 100, kMagenta);
    c.useHardEdges();
    const double blobs[][3] = {
        {50, 65, 30}, {90, 45, 38}, {135, 55, 32}, {165, 70, 24}, {100, 72, 30}};
    for (const auto& b : blobs) c.disc(b[0], b[1], b[2], {255, 255, 255});
    return c;
}

Canvas fullMoon() {
    Canvas c(160, 160, {0, 0, 0});
    c.useHardEdges();
    c.disc(80, 80, 56, {250, 246, 220});
    c.disc(62, 66, 10, {220, 214, 190});
    c.disc(98, 96, 14, {225, 220, 196});
    c.disc(90, 58, 6, {222, 216, 192});
    return c;
}

}  // namespace

// The file names here are the ones the pages refer to. The extension decides whether writePicture
// saves BMP, JPEG or PNG.
std::vector<Picture> samplePictures() {
    std::vector<Picture> pictures;
    pictures.push_back({"title.bmp", nightTitle()});
    pictures.push_back({"sky.jpg", daySky()});
    pictures.push_back({"sea.png", sunsetSea()});
    pictures.push_back({"forest.bmp", forest()});
    pictures.push_back({"town.jpg", duskTown()});
    pictures.push_back({"window.jpg", nightWindow()});
    pictures.push_back({"star.bmp", keyedStar()});
    pictures.push_back({"badge.png", keyedBadge()});
    pictures.push_back({"cloud.png", keyedCloud()});
    pictures.push_back({"moon.png", fullMoon()});
    return pictures;
}

}  // namespace sample_game
