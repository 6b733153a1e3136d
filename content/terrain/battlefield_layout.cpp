/*
 * Computes the ground heights and the tree positions of a battlefield from its look. Both work in
 * world coordinates and convert only when storing: heights go into a grid that starts at the
 * terrain's corner, trees into fractions of the terrain's size. The look's seed feeds the noise
 * and the random generator alike.
 */
#include "content/terrain/battlefield_layout.h"

#include "content/terrain/value_noise.h"
#include "platform/core/random.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

// 97 points make 96 cells of 1200 / 96 = 12.5 units.
constexpr int grid = 97;

// How far a world point lies outside the field of battle.
float outside_field(float x, float z) {
    // Takes the larger overshoot of the two axes, not the diagonal: (-30, 650) lies 50 outside.
    return std::max({0.0f, -x, x - field_size, -z, z - field_size});
}

float ground_height(const battlefield_look& look, float x, float z) {
    const float rolling = look.roll * fractal_noise(x / 140.0f, z / 140.0f, look.seed, 3);
    const float rise = std::clamp(outside_field(x, z) / 160.0f, 0.0f, 1.0f);
    // Squaring the rise lets the hills begin without a crease at the field's edge: 80 units out it
    // is 0.5, which gives a quarter of the full height.
    const float hills = look.hill_height * rise * rise * (0.65f + 0.35f * fractal_noise(x / 80.0f, z / 80.0f, look.seed + 7, 3));
    return rolling + hills;
}

// Clumps on the field near its corners, where no army deploys.
constexpr plat::vec2 clump_centres[] = {{95, 95}, {505, 100}, {500, 505}, {95, 500}};

}  // namespace

plat::height_field battlefield_heights(const battlefield_look& look) {
    plat::height_field f;
    f.columns = grid;
    f.rows = grid;
    f.width = terrain_size;
    f.length = terrain_size;
    f.heights.resize(static_cast<std::size_t>(grid * grid));
    for (int j = 0; j < grid; ++j) {
        for (int i = 0; i < grid; ++i) {
            const float x = terrain_origin + terrain_size * float(i) / float(grid - 1);
            const float z = terrain_origin + terrain_size * float(j) / float(grid - 1);
            f.heights[static_cast<std::size_t>(j * grid + i)] = ground_height(look, x, z);
        }
    }
    return f;
}

std::vector<plat::tree_instance> battlefield_trees(const battlefield_look& look) {
    plat::random rng(static_cast<std::int32_t>(look.seed));
    std::vector<int> forest_kinds;
    for (int i = 0; i < static_cast<int>(look.prototypes.size()); ++i) {
        // A `field_only` of -1 matches no index and keeps every prototype. At least one kind must
        // remain, because the loop below picks from this list.
        if (i != look.field_only) forest_kinds.push_back(i);
    }
    std::vector<plat::tree_instance> trees;
    const auto place = [&](float x, float z, int kind) {
        trees.push_back({{(x - terrain_origin) / terrain_size, (z - terrain_origin) / terrain_size}, kind});
    };
    // Rejected points use up random draws without adding a tree, so changing a draw or a filter
    // here also moves the clumps that follow.
    while (static_cast<int>(trees.size()) < look.forest_trees) {
        const float x = rng.range(-260.0f, 860.0f);
        const float z = rng.range(-260.0f, 860.0f);
        const float edge = outside_field(x, z);
        // Thick near the field's edge, thinning up the hills, in patches.
        if (edge < 20.0f || edge > 200.0f) continue;
        if (fractal_noise(x / 60.0f, z / 60.0f, look.seed + 3, 2) < -0.1f) continue;
        place(x, z, forest_kinds[static_cast<std::size_t>(rng.range(0, static_cast<std::int32_t>(forest_kinds.size())))]);
    }
    for (const plat::vec2 centre : clump_centres) {
        for (int i = 0; i < 9; ++i) {
            const float a = rng.range(0.0f, 6.2831853f);
            // A radius drawn evenly crowds the trees toward the clump's middle.
            const float r = rng.range(0.0f, 18.0f);
            const int kind = look.field_kinds[static_cast<std::size_t>(
                rng.range(0, static_cast<std::int32_t>(look.field_kinds.size())))];
            place(centre.x + r * std::cos(a), centre.y + r * std::sin(a), kind);
        }
    }
    return trees;
}

}  // namespace content
