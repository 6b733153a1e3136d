/*
 * Turns outlines given in fractions of the picture into pixels. Rectangles, circles and strokes
 * become closed loops of points and end in fill_shape, which samples sixteen points per pixel and
 * passes the share that falls inside to image::blend. lay_over needs no outline: it composites one
 * picture onto another pixel by pixel. Both blend onto what is already there, so a later call
 * covers an earlier one.
 */
#include "content/images/drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

namespace {

constexpr int samples_per_axis = 4;

// Follows a ray to the right of the point and flips `in` at each edge it crosses. The height test
// is half open, so an outline passing through a vertex is not counted twice there, and a level
// edge never reaches the division by b.y - a.y.
bool inside(const std::vector<shape>& loops, float x, float y) {
    bool in = false;
    for (const shape& s : loops) {
        const std::size_t n = s.size();
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const plat::vec2 a = s[i];
            const plat::vec2 b = s[j];
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
                in = !in;
            }
        }
    }
    return in;
}

}  // namespace

void fill_shape(image& img, const std::vector<shape>& loops, rgba c) {
    float min_x = 1e9f, min_y = 1e9f, max_x = -1e9f, max_y = -1e9f;
    for (const shape& s : loops) {
        for (const plat::vec2 p : s) {
            min_x = std::min(min_x, p.x * img.width());
            max_x = std::max(max_x, p.x * img.width());
            min_y = std::min(min_y, p.y * img.height());
            max_y = std::max(max_y, p.y * img.height());
        }
    }
    // Without any points the bounds stay inverted, so the loops below do not run and the picture
    // keeps its pixels.
    const int x0 = std::max(0, static_cast<int>(std::floor(min_x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(min_y)));
    const int x1 = std::min(img.width() - 1, static_cast<int>(std::ceil(max_x)));
    const int y1 = std::min(img.height() - 1, static_cast<int>(std::ceil(max_y)));
    const float step = 1.0f / samples_per_axis;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < samples_per_axis; ++sy) {
                for (int sx = 0; sx < samples_per_axis; ++sx) {
                    const float px = (x + (sx + 0.5f) * step) / img.width();
                    const float py = (y + (sy + 0.5f) * step) / img.height();
                    hits += inside(loops, px, py) ? 1 : 0;
                }
            }
            img.blend(x, y, c, hits / float(samples_per_axis * samples_per_axis));
        }
    }
}

void fill_shape(image& img, const shape& outline, rgba c) {
    fill_shape(img, std::vector<shape>{outline}, c);
}

void fill_rect(image& img, plat::vec2 top_left, plat::vec2 bottom_right, rgba c) {
    fill_shape(img, shape{top_left, {bottom_right.x, top_left.y}, bottom_right,
                          {top_left.x, bottom_right.y}},
               c);
}

void fill_circle(image& img, plat::vec2 centre, float radius, rgba c) {
    fill_shape(img, circle_outline(centre, radius), c);
}

void stroke(image& img, const shape& points, float width, rgba c) {
    const float half = width * 0.5f;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const plat::vec2 a = points[i];
        const plat::vec2 b = points[i + 1];
        const plat::vec2 d = b - a;
        const float len = glm::length(d);
        // A repeated point, such as the centre points that `mirrored` doubles, would divide by
        // zero below.
        if (len <= 0.0f) continue;
        const plat::vec2 n = plat::vec2(-d.y, d.x) / len * half;
        fill_shape(img, shape{a + n, b + n, b - n, a - n}, c);
    }
    // Only inner points get a joint, so the two ends of a line stay flat.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) fill_circle(img, points[i], half, c);
}

// Walks the target and looks up one source pixel for each, so enlarging leaves no gaps. On 64
// pixel pictures with `at` 0.125 and `scale` 0.75, column 8 reads source column 0 and column 55
// reads 62. `scale` must be positive.
void lay_over(image& below, const image& above, plat::vec2 at, float scale) {
    for (int y = 0; y < below.height(); ++y) {
        for (int x = 0; x < below.width(); ++x) {
            const int sx = static_cast<int>(std::floor((x - at.x * below.width()) / scale));
            const int sy = static_cast<int>(std::floor((y - at.y * below.height()) / scale));
            if (sx < 0 || sy < 0 || sx >= above.width() || sy >= above.height()) continue;
            const rgba p = above.at(sx, sy);
            // The source alpha goes in as coverage of an opaque colour; passing `p` itself would
            // apply it twice.
            below.blend(x, y, {p.r, p.g, p.b, 255}, p.a / 255.0f);
        }
    }
}

shape circle_outline(plat::vec2 centre, float radius, int segments) {
    return arc(centre, radius, 0.0f, 2.0f * std::numbers::pi_v<float>, segments);
}

// Yields segments + 1 points, both ends included; `segments` must be at least 1.
shape arc(plat::vec2 centre, float radius, float from, float to, int segments) {
    shape out;
    out.reserve(static_cast<std::size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        const float t = from + (to - from) * i / segments;
        out.push_back(centre + radius * plat::vec2(std::cos(t), std::sin(t)));
    }
    return out;
}

shape mirrored(const shape& left_half) {
    shape out = left_half;
    for (auto it = left_half.rbegin(); it != left_half.rend(); ++it) {
        out.push_back({1.0f - it->x, it->y});
    }
    return out;
}

}  // namespace content
