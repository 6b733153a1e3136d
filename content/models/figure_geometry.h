#pragma once

#include "content/models/archetype.h"
#include "content/models/humanoid_rig.h"
#include "content/models/mesh_builder.h"

namespace content {

enum class headgear { bare, helm, great_helm, hood, kettle_hat, wizard_hat, crown };
enum class weapon { none, sword, axe, spear, bow, staff, club, lance };
enum class shield { none, round, tower };

// What a figure wears and carries.
struct outfit {
    headgear head = headgear::helm;
    weapon arms = weapon::sword;
    shield guard = shield::none;
    bool robe = false;    // a long skirt over the legs
    bool cape = false;
    bool quiver = false;
    bool beard = false;
    bool plume = false;   // a crest in the team colour
    bool legs = true;     // a rider's legs under a horse blanket can go at low detail
    bool simple_arms = false;  // one piece an arm below full detail
};

outfit outfit_of(archetype kind, int fraccion);

// Adds a figure to `b`, all of it in sub-mesh `submesh`.
void add_figure(mesh_builder& b, const humanoid_rig& r, const outfit& o, detail level, int submesh = 0);

}  // namespace content
