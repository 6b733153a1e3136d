#pragma once

#include "battle/sim/listasoldados.h"

namespace content {

// The few body shapes every troop model is made from.
enum class archetype { foot_soldier, heavy_infantry, archer, spearman, wizard, king, cavalry, giant, dragon };

// The detail of a mesh: the near model, and the "mesh2" and "mesh3" poses of the middle
// and far bands.
enum class detail { near, middle, far };

// What one troop model is made of.
struct troop_recipe {
    archetype kind = archetype::foot_soldier;
    int fraccion = 1;
    int team = 0;                // colour of the model's own materials
    bool two_materials = false;  // mount in sub-mesh 0, rider and team colour in sub-mesh 1
    bool tilted = true;          // renderer on a child turned -90 degrees about x, mesh z-up
};

archetype archetype_of(int tipo);
// The model of a catalogue row for player slot `team`; `team` only colours the rows that
// have one model per colour.
troop_recipe recipe_of(const listasoldados::tiposoldado& row, int team);

}  // namespace content
