/*
 * Tests and places divisions as axis-aligned rectangles on the map, where a vec2's y holds world
 * z. Boxes give their size as (x, z) but footprints as (depth, width), so code that mixes the two
 * swaps the components. The free-spot scan grows the obstacles and then moves a single point,
 * while the other checks compare rectangles directly.
 */
#include "app/army/army_placement.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/army_string.h"

namespace army_map {

namespace {

// Bounds the scan's loop, which spends one step per jump or row change.
constexpr int scan_steps = 10000;
constexpr int largest_cell = 999;

using area = placement_area;

// An obstacle of the scan: a platform grown by the new division's half-extents.
struct obstacle {
    plat::vec2 min;
    plat::vec2 max;
    // Strict on all sides: the scan jumps to exactly `max.x`, and that edge must count as free or
    // it would never get past.
    bool holds(plat::vec2 p) const { return p.x > min.x && p.x < max.x && p.y > min.y && p.y < max.y; }
};

}  // namespace

bool overlaps(const division_box& a, const division_box& b) {
    const plat::vec2 d = glm::abs(a.position - b.position);
    const plat::vec2 reach = (a.size + b.size) / 2.0f;
    return d.x < reach.x && d.y < reach.y;
}

namespace {

// A footprint lies across the map: its width runs along the map's x.
bool footprint_overlaps_box(plat::vec2 p, plat::vec2 footprint, const division_box& o) {
    return overlaps({p, {footprint.y, footprint.x}}, o);
}

}  // namespace

// The name reads the other way round: true means no collision. `c` must be a valid index, and box
// `c` is not compared with itself.
bool chocar(std::span<const division_box> boxes, std::size_t c) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (i != c && overlaps(boxes[c], boxes[i])) return false;
    }
    return true;
}

// The lower limit is applied last, so it wins when a platform is larger than the area.
plat::vec2 clamp_move(plat::vec2 punto, plat::vec2 size) {
    const plat::vec2 half = size / 2.0f;
    float x = std::min(punto.x, area::limx - half.x);
    x = std::max(x, area::sumax + half.x);
    float z = std::min(punto.y, area::limz - half.y);
    z = std::max(z, area::sumay + half.y);
    return {x, z};
}

bool cells_in_area(plat::vec2 p) {
    if (p.x < area::sumax || p.y < area::sumay) return false;
    return x_cell_of(p.x) <= largest_cell && z_cell_of(p.y) <= largest_cell;
}

free_spot scan_free_spot(plat::vec2 footprint, std::span<const division_box> others) {
    // Half-extents along x and z, each with one unit of margin: a footprint of depth 20 and width
    // 40 gives b = 21 and d = 11.
    const float b = footprint.y / 2.0f + 1.0f;
    const float d = footprint.x / 2.0f + 1.0f;
    std::vector<obstacle> obstaculos;
    for (const division_box& o : others) {
        const plat::vec2 reach{b + o.size.x / 2.0f, d + o.size.y / 2.0f};
        obstaculos.push_back({o.position - reach, o.position + reach});
    }
    const auto blocked = [&obstaculos](plat::vec2 p) {
        for (const obstacle& o : obstaculos) {
            if (o.holds(p)) return true;
        }
        return false;
    };
    plat::vec2 p{area::sumax + b, area::limz - d};
    for (int g = 0; g < scan_steps; ++g) {
        if (!blocked(p)) return {p, true};
        // All obstacles are tested against the same starting point, while `p.x` takes the farthest
        // right edge among those that hold it. The next step tests the new point again.
        const plat::vec2 aqui = p;
        for (const obstacle& o : obstaculos) {
            if (o.holds(aqui)) p.x = std::max(p.x, o.max.x);
        }
        // The row is used up: back to the left edge, one unit lower in z.
        if (p.x > area::limx - b) {
            p = {area::sumax + b, p.y - 1.0f};
            if (p.y < area::sumay + d) return {p, false};
        }
    }
    // The last move has not been tested yet when the steps run out.
    return {p, !blocked(p)};
}

// No margin here, unlike the scan: a footprint touching the border is inside.
bool footprint_inside(plat::vec2 p, plat::vec2 footprint) {
    const float w = footprint.y / 2.0f;
    const float h = footprint.x / 2.0f;
    return !(p.x > area::limx - w || p.x < area::sumax + w || p.y > area::limz - h || p.y < area::sumay + h);
}

int footprint_overlaps(plat::vec2 p, plat::vec2 footprint, std::span<const division_box> others) {
    int count = 0;
    for (const division_box& o : others) count += footprint_overlaps_box(p, footprint, o) ? 1 : 0;
    return count;
}

}  // namespace army_map
