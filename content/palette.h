#pragma once

#include "content/images/image.h"
#include "platform/core/math.h"

// The colours of the generated content. Every model is coloured through a small palette
// picture: each vertex of a part samples the cell of its part's role, so swapping the
// material of a model (a team material, the mount's material) recolours it whole.
namespace content {

enum class role {
    skin, hair, armour, armour_dark,
    cloth, leather, wood, steel,
    gold, dark, team, team_dark,
    mount, mount_dark, glow, bone,
};
inline constexpr int role_count = 16;

inline constexpr int team_count = 4;
inline constexpr int faction_count = 8;

// Player slots 0 to 3: blue, red, green, violet.
rgba team_colour(int slot);

// The faction whose palette a faction's materials hold: the High Humans share the Humans'
// team materials, so they share their palette and wear other roles of it (faction_role).
int palette_faction(int fraccion);
// The role a faction's model takes from the palette for the part of role `r`.
role faction_role(role r, int fraccion);

// A faction's colours for every role but the team ones, and its build.
struct faction_look {
    rgba colours[role_count];
    float height = 1.0f;  // body height against a human
    float width = 1.0f;   // shoulders and limbs against a human
};
// Faction ids 1 to 8.
const faction_look& look_of(int fraccion);

// A palette is a picture of 16 cells; a vertex samples the centre of its cell, (0, 0)
// being the picture's bottom left.
inline constexpr int palette_cells = 16;
plat::vec2 cell_uv(int cell);
image fill_palette(const rgba (&colours)[palette_cells]);
inline int cell_of(role r) { return static_cast<int>(r); }
// A faction's palette with its roles in the team colour of `slot`.
image team_palette(int fraccion, int slot);
// A mount's own palette: a horse or a wolf coat with the saddle in the faction's colours.
enum class mount_coat { horse, wolf };
image mount_palette(mount_coat coat);
// The Orcs ride wolves; everyone else rides horses.
mount_coat coat_of(int fraccion);

}  // namespace content
