#pragma once

#include <cstddef>
#include <span>

#include "platform/core/math.h"

// Where divisions may stand on the army map: the placement area (app/army_string.h),
// their platforms' overlap, the free spot an added division takes, and the checks of a
// move and of a formation change. Positions and sizes are (x, z) pairs, world units.
namespace army_map {

// A division's platform: its object's position and the platform's x and z scales.
struct division_box {
    plat::vec2 position{0.0f};
    plat::vec2 size{0.0f};
};

// Strictly closer than half their sizes on both axes; touching edges do not overlap.
bool overlaps(const division_box& a, const division_box& b);
// `entrada.chocar`: true when box `c` overlaps none of the others.
bool chocar(std::span<const division_box> boxes, std::size_t c);

// A moved platform of `size` kept inside the area.
plat::vec2 clamp_move(plat::vec2 punto, plat::vec2 size);
// Inside the area with both cells of at most three digits.
bool cells_in_area(plat::vec2 p);

// Where an added division of `footprint` (depth, width) stands: the scan from the corner
// of smallest x and largest z, row by row, past every platform it meets. `free` is false
// when the scan ran out of rows or steps on a spot that overlaps.
struct free_spot {
    plat::vec2 position{0.0f};
    bool free = false;
};
free_spot scan_free_spot(plat::vec2 footprint, std::span<const division_box> others);

// Whether a footprint (depth, width) centred at `p` stays inside the area.
bool footprint_inside(plat::vec2 p, plat::vec2 footprint);
// The platforms a footprint (depth, width) centred at `p` would overlap.
int footprint_overlaps(plat::vec2 p, plat::vec2 footprint, std::span<const division_box> others);

}  // namespace army_map
