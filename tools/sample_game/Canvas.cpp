/*
 * Paints pictures into a row-major red-green-blue byte buffer and supplies a seeded random source
 * for placing things in them. Every drawing call ends in set, which drops positions off the
 * picture, so shapes may run past the edges. Soft shapes go through blend, which mixes over what
 * is already painted, so the order of calls matters. Stars and triangles share one supersampled
 * even-odd polygon fill.
 */
#include "tools/sample_game/Canvas.h"

#include <algorithm>
#include <cmath>

namespace sample_game {

Rgb mix(Rgb a, Rgb b, double t) {
    // Clamping keeps the mix between the two colours. Each channel rounds to nearest: 0 to 255 at
    // t = 0.5 gives 127.5, stored as 128.
    t = std::clamp(t, 0.0, 1.0);
    auto channel = [t](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width), height_(height), rgb_(static_cast<std::size_t>(width) * height * 3) {
    // The fill goes through set, not blend, so the starting colour is stored exactly.
    fillRect(0, 0, width, height, fill);
}

Rgb Canvas::at(int x, int y) const {
    // Unlike set, there is no range check, so the position must lie inside the picture. On a
    // 4-wide canvas, (1, 2) starts at byte (2 * 4 + 1) * 3 = 27.
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
    return {rgb_[i], rgb_[i + 1], rgb_[i + 2]};
}

void Canvas::set(int x, int y, Rgb colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
    rgb_[i] = colour.r;
    rgb_[i + 1] = colour.g;
    rgb_[i + 2] = colour.b;
}

void Canvas::blend(int x, int y, Rgb colour, double coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
    // With hard edges, coverage of 0.5 or more paints the full colour and anything less leaves the
    // pixel unchanged.
    if (hardEdges_) coverage = coverage >= 0.5 ? 1.0 : 0.0;
    set(x, y, mix(at(x, y), colour, coverage));
}

void Canvas::verticalGradient(int y0, int y1, Rgb top, Rgb bottom) {
    for (int y = std::max(y0, 0); y < std::min(y1, height_); ++y) {
        // The divisor makes row y1 - 1 reach the bottom colour: for y0 = 0 and y1 = 5, rows 0 to 4
        // get 0, 0.25, 0.5, 0.75 and 1. t is measured from y0, so clipped rows keep their place in
        // the ramp. std::max avoids a zero divisor for a one-row band.
        const Rgb colour = mix(top, bottom, static_cast<double>(y - y0) / std::max(1, y1 - y0 - 1));
        for (int x = 0; x < width_; ++x) set(x, y, colour);
    }
}

void Canvas::fillRect(int x, int y, int w, int h, Rgb colour) {
    for (int row = y; row < y + h; ++row) {
        for (int column = x; column < x + w; ++column) set(column, row, colour);
    }
}

void Canvas::disc(double cx, double cy, double radius, Rgb colour, double opacity) {
    for (int y = static_cast<int>(cy - radius - 1); y <= cy + radius + 1; ++y) {
        for (int x = static_cast<int>(cx - radius - 1); x <= cx + radius + 1; ++x) {
            const double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // Coverage is taken at the pixel centre and ramps over one pixel. With radius 10, a
            // centre 9.5 away gets 1, one 10 away gets 0.5, and one 10.5 away gets 0.
            blend(x, y, colour, std::clamp(radius - distance + 0.5, 0.0, 1.0) * opacity);
        }
    }
}

void Canvas::crescent(double cx, double cy, double radius, double dx, double dy, Rgb colour) {
    for (int y = static_cast<int>(cy - radius - 1); y <= cy + radius + 1; ++y) {
        for (int x = static_cast<int>(cx - radius - 1); x <= cx + radius + 1; ++x) {
            const double lit =
                std::clamp(radius - std::hypot(x + 0.5 - cx, y + 0.5 - cy) + 0.5, 0.0, 1.0);
            const double hidden = std::clamp(
                radius - std::hypot(x + 0.5 - cx - dx, y + 0.5 - cy - dy) + 0.5, 0.0, 1.0);
            blend(x, y, colour, lit * (1 - hidden));
        }
    }
}

void Canvas::glow(double cx, double cy, double radius, Rgb colour, double strength) {
    for (int y = static_cast<int>(cy - radius); y <= cy + radius; ++y) {
        for (int x = static_cast<int>(cx - radius); x <= cx + radius; ++x) {
            // Distance is measured from the pixel corner, as a fraction of the radius. The fade is
            // quadratic: at half the radius with strength 0.8, coverage is 0.8 * 0.5 * 0.5 = 0.2.
            const double distance = std::hypot(x - cx, y - cy) / radius;
            if (distance < 1) blend(x, y, colour, strength * (1 - distance) * (1 - distance));
        }
    }
}

namespace {

// Whether (x, y) lies inside the polygon (even-odd rule).
bool inside(const std::vector<double>& xs, const std::vector<double>& ys, double x, double y) {
    bool in = false;
    // j trails i, so each edge is visited once, including the closing edge from the last point to
    // the first. Only edges straddling the row through y count, which keeps their y difference
    // nonzero.
    for (std::size_t i = 0, j = xs.size() - 1; i < xs.size(); j = i++) {
        if ((ys[i] > y) != (ys[j] > y) &&
            x < (xs[j] - xs[i]) * (y - ys[i]) / (ys[j] - ys[i]) + xs[i]) {
            in = !in;
        }
    }
    return in;
}

void fillPolygon(Canvas& canvas, const std::vector<double>& xs, const std::vector<double>& ys,
                 Rgb colour) {
    const auto [minX, maxX] = std::minmax_element(xs.begin(), xs.end());
    const auto [minY, maxY] = std::minmax_element(ys.begin(), ys.end());
    for (int y = static_cast<int>(*minY); y <= *maxY; ++y) {
        for (int x = static_cast<int>(*minX); x <= *maxX; ++x) {
            // Four samples per pixel soften the edges.
            int hits = 0;
            for (double dy : {0.25, 0.75}) {
                for (double dx : {0.25, 0.75}) hits += inside(xs, ys, x + dx, y + dy) ? 1 : 0;
            }
            // Coverage steps in quarters; with hard edges, two hits of the four paint the pixel.
            canvas.blend(x, y, colour, hits / 4.0);
        }
    }
}

}  // namespace

void Canvas::star(double cx, double cy, double outer, double inner, Rgb colour) {
    std::vector<double> xs;
    std::vector<double> ys;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart alternate between points and notches. Corner 0 lands at
        // (cx, cy - outer), straight up, because rows grow downward.
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double radius = i % 2 == 0 ? outer : inner;
        xs.push_back(cx + radius * std::cos(angle));
        ys.push_back(cy + radius * std::sin(angle));
    }
    fillPolygon(*this, xs, ys, colour);
}

void Canvas::triangle(double x0, double y0, double x1, double y1, double x2, double y2,
                      Rgb colour) {
    fillPolygon(*this, {x0, x1, x2}, {y0, y1, y2}, colour);
}

int Dice::below(int limit) {
    state_ = state_ * 1664525u + 1013904223u;
    // Dropping the eight low bits, which repeat fastest in this kind of generator, leaves 24 bits
    // to reduce modulo limit.
    return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(limit));
}

// Returns multiples of 2^-20 from 0 up to, but never reaching, 1.
double Dice::unit() { return below(1 << 20) / static_cast<double>(1 << 20); }

}  // namespace sample_game
