#pragma once

#include <cstdint>
#include <vector>

namespace sample_game {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

// Mixes two colours: t = 0 gives a, t = 1 gives b.
Rgb mix(Rgb a, Rgb b, double t);

// A picture being painted in code: rows from the top, three bytes red-green-blue a pixel.
class Canvas {
public:
    Canvas(int width, int height, Rgb fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const;
    // Sets one pixel; positions outside the picture are ignored.
    void set(int x, int y, Rgb colour);
    // Lays the colour over the pixel with coverage 0 to 1.
    void blend(int x, int y, Rgb colour, double coverage);
    // From now on every pixel is either covered or not: pictures drawn over a key colour
    // must not get edge pixels mixed with it, which the key would not hide.
    void useHardEdges() { hardEdges_ = true; }
    const std::vector<std::uint8_t>& rgb() const { return rgb_; }

    // A gradient from the top colour at row y0 to the bottom colour at row y1, filling rows
    // y0 to y1 - 1.
    void verticalGradient(int y0, int y1, Rgb top, Rgb bottom);
    void fillRect(int x, int y, int w, int h, Rgb colour);
    // A disc with an anti-aliased rim.
    void disc(double cx, double cy, double radius, Rgb colour, double opacity = 1.0);
    // A crescent: the disc less a disc of the same radius moved by (dx, dy); what the second
    // disc hides keeps the picture beneath.
    void crescent(double cx, double cy, double radius, double dx, double dy, Rgb colour);
    // A soft glow: the colour fades out from the centre to the radius.
    void glow(double cx, double cy, double radius, Rgb colour, double strength);
    // A five-pointed star with its upper point up.
    void star(double cx, double cy, double outer, double inner, Rgb colour);
    // A triangle given by its three corners.
    void triangle(double x0, double y0, double x1, double y1, double x2, double y2, Rgb colour);
    // Fills every column from the curve height(x) down to the bottom.
    template <typename Height>
    void fillBelow(Height height, Rgb colour) {
        for (int x = 0; x < width_; ++x) {
            for (int y = static_cast<int>(height(x)); y < height_; ++y) set(x, y, colour);
        }
    }

private:
    int width_;
    int height_;
    bool hardEdges_ = false;
    std::vector<std::uint8_t> rgb_;
};

// A small deterministic random source, so every run paints the same pictures.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed) {}
    // A number from 0 up to (not including) limit.
    int below(int limit);
    // A number from 0 to 1.
    double unit();

private:
    std::uint32_t state_;
};

}  // namespace sample_game
