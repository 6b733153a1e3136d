#pragma once

#include "content/images/image.h"

#include <cstdint>
#include <vector>

namespace content {

enum class tree_kind { pine, fir, bush, oak, birch, dead_tree, great_oak, boulder };

// The cells of the palette trees and buildings are coloured from; the palette's last
// two cells are spare.
enum class nature {
    trunk, bark_light, leaves, leaves_dark,
    needles, needles_dark, rock, rock_dark,
    wall, roof, roof_dark, timber,
    window, leaves_light,
};

// How one of the eight battlefields looks: its ground, its hills and its woods.
struct battlefield_look {
    std::uint32_t seed = 1;
    rgba grass, grass_alt, dirt, rock;
    rgba leaves, leaves_dark, needles;
    bool frosted = false;       // snow on the trees
    float hill_height = 25.0f;  // of the hills around the field
    float roll = 1.2f;          // of the ground inside the field
    // The terrain's tree prototypes in order; the woods around the field use all but
    // `field_only`, the clumps on the field only `field_kinds`.
    std::vector<tree_kind> prototypes;
    std::vector<int> field_kinds;
    int field_only = -1;
    int forest_trees = 260;
    bool buildings = false;
    bool terrain_on_child = false;
};

// Terrains 1 to 8, as the keys "mess/suelo1" to "mess/suelo8" number them.
const battlefield_look& battlefield_of(int suelo);
image nature_palette(const battlefield_look& look);
inline int cell_of(nature n) { return static_cast<int>(n); }

}  // namespace content
