/*
 * Holds a fixed table of colours and body proportions for factions 1 to 7 and paints 32 by 32
 * pixel palette pictures from it. A faction id first passes through palette_faction, which folds
 * ids without a row onto row 1, and look_of then hands out a reference into the shared table.
 * team_palette and mount_palette copy that row, fill its two team cells and give the copy to
 * fill_palette. fill_palette and cell_uv must agree on the cell layout, since one paints the cells
 * that the other tells vertices to sample.
 */
#include "content/palette.h"

#include <array>

namespace content {

namespace {

// Used for both sides of the picture, so its square has to equal palette_cells: 4 * 4 = 16.
constexpr int cells_per_row = 4;
constexpr int cell_pixels = 8;

rgba c(float r, float g, float b) { return colour(r, g, b); }

// Colours in role order, the two team cells left for team_palette to fill.
faction_look make_look(std::array<rgba, role_count> colours, float height, float width) {
    faction_look l;
    // A colour's place in the list is its role's enum value, so a role inserted mid-enum shifts
    // the colours after it. A list that is too short still compiles and leaves the last cells
    // value-initialised.
    for (int i = 0; i < role_count; ++i) l.colours[i] = colours[static_cast<std::size_t>(i)];
    l.height = height;
    l.width = width;
    return l;
}

// Built on the first call and kept until the program ends, which lets look_of return references
// into it. Rows stand in faction order from id 1, so the Orcs, id 6, are at index 5.
const std::array<faction_look, faction_count - 1>& looks() {
    static const std::array<faction_look, faction_count - 1> all = {
        // Humans: steel over beige cloth, brown horses.
        make_look({c(.87f, .70f, .58f), c(.40f, .26f, .14f), c(.62f, .64f, .68f), c(.38f, .40f, .44f),
                   c(.75f, .68f, .52f), c(.45f, .30f, .18f), c(.50f, .35f, .20f), c(.82f, .84f, .87f),
                   c(.86f, .68f, .20f), c(.15f, .13f, .12f), {}, {},
                   c(.46f, .30f, .17f), c(.24f, .15f, .09f), c(1.f, .62f, .15f), c(.90f, .88f, .80f)},
                  1.0f, 1.0f),
        // Dark Elves: purple-black armour, pale grey skin, white hair.
        make_look({c(.70f, .66f, .80f), c(.93f, .93f, .97f), c(.24f, .16f, .30f), c(.12f, .08f, .16f),
                   c(.36f, .14f, .42f), c(.14f, .11f, .14f), c(.22f, .16f, .18f), c(.58f, .58f, .70f),
                   c(.72f, .72f, .82f), c(.08f, .06f, .09f), {}, {},
                   c(.14f, .12f, .14f), c(.06f, .05f, .06f), c(.75f, .35f, 1.f), c(.85f, .84f, .90f)},
                  1.06f, 0.9f),
        // Undead: bone-white bodies in rusty armour, green glow.
        make_look({c(.84f, .82f, .70f), c(.30f, .30f, .28f), c(.46f, .34f, .26f), c(.25f, .19f, .15f),
                   c(.30f, .34f, .28f), c(.28f, .22f, .17f), c(.32f, .27f, .20f), c(.56f, .56f, .52f),
                   c(.62f, .48f, .22f), c(.08f, .08f, .07f), {}, {},
                   c(.66f, .64f, .58f), c(.38f, .36f, .32f), c(.40f, 1.f, .45f), c(.88f, .86f, .74f)},
                  1.0f, 0.82f),
        // Barbarians: tanned skin, red hair, furs.
        make_look({c(.80f, .57f, .40f), c(.72f, .30f, .10f), c(.56f, .42f, .27f), c(.34f, .24f, .14f),
                   c(.62f, .52f, .36f), c(.40f, .27f, .16f), c(.46f, .32f, .18f), c(.60f, .60f, .62f),
                   c(.70f, .55f, .25f), c(.14f, .10f, .08f), {}, {},
                   c(.64f, .50f, .32f), c(.36f, .26f, .16f), c(1.f, .55f, .12f), c(.90f, .87f, .78f)},
                  1.02f, 1.12f),
        // Dwarves: short and broad, bronze armour, ginger beards.
        make_look({c(.90f, .62f, .50f), c(.78f, .40f, .14f), c(.78f, .60f, .28f), c(.48f, .34f, .15f),
                   c(.55f, .28f, .18f), c(.40f, .26f, .15f), c(.44f, .30f, .17f), c(.68f, .68f, .70f),
                   c(.95f, .78f, .28f), c(.16f, .12f, .10f), {}, {},
                   c(.58f, .56f, .52f), c(.32f, .30f, .28f), c(1.f, .62f, .20f), c(.90f, .87f, .78f)},
                  0.78f, 1.22f),
        // Orcs: green skin, black iron, wolves.
        make_look({c(.40f, .60f, .24f), c(.10f, .10f, .08f), c(.26f, .26f, .26f), c(.14f, .13f, .12f),
                   c(.46f, .36f, .22f), c(.34f, .22f, .14f), c(.38f, .26f, .15f), c(.50f, .50f, .50f),
                   c(.62f, .50f, .25f), c(.06f, .06f, .05f), {}, {},
                   c(.52f, .52f, .52f), c(.30f, .30f, .30f), c(1.f, .35f, .10f), c(.86f, .84f, .72f)},
                  1.0f, 1.22f),
        // High Elves: white and gold, tall and slim.
        make_look({c(.95f, .82f, .72f), c(.96f, .86f, .50f), c(.93f, .91f, .84f), c(.78f, .66f, .38f),
                   c(.96f, .96f, .93f), c(.60f, .46f, .28f), c(.70f, .56f, .34f), c(.90f, .92f, .96f),
                   c(.98f, .82f, .30f), c(.22f, .18f, .14f), {}, {},
                   c(.93f, .93f, .91f), c(.74f, .74f, .72f), c(.60f, 1.f, .90f), c(.94f, .92f, .86f)},
                  1.08f, 0.9f),
    };
    return all;
}

}  // namespace

image fill_palette(const rgba (&colours)[palette_cells]) {
    image img(cells_per_row * cell_pixels, cells_per_row * cell_pixels);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            // Integer division turns a pixel into its cell: x = 17, y = 9 gives 1 * 4 + 2 = 6. The
            // last pixel, x = y = 31, gives 15, the last index of colours.
            const int cell = (y / cell_pixels) * cells_per_row + x / cell_pixels;
            img.set(x, y, colours[cell]);
        }
    }
    return img;
}

rgba team_colour(int slot) {
    static const rgba teams[team_count] = {c(.16f, .50f, .73f), c(.75f, .20f, .15f),
                                           c(.20f, .62f, .26f), c(.58f, .28f, .72f)};
    // A slot outside 0 to 3 falls back to blue: -1 and 4 both read teams[0].
    return teams[slot >= 0 && slot < team_count ? slot : 0];
}

// Ids 2 to 7 keep their own row; 1, 8 and anything out of range give 1. The result is thus 1 to 7,
// which look_of relies on for its index of 0 to 6.
int palette_faction(int fraccion) { return fraccion >= 2 && fraccion <= 7 ? fraccion : 1; }

const faction_look& look_of(int fraccion) {
    return looks()[static_cast<std::size_t>(palette_faction(fraccion) - 1)];
}

// Faction 8 shares row 1, so its models are set apart by which cells they sample: armour takes the
// steel cell, armour_dark the gold one and cloth the bone one.
role faction_role(role r, int fraccion) {
    if (fraccion != 8) return r;
    switch (r) {
        case role::armour: return role::steel;
        case role::armour_dark: return role::gold;
        case role::cloth: return role::bone;
        default: return r;
    }
}

plat::vec2 cell_uv(int cell) {
    // The 0.5 aims at the middle of a cell, away from its neighbours. v is flipped because cell 0
    // is painted at y = 0, the top: cell 6 gives u = 2.5 / 4 = 0.625 and v = 1 - 1.5 / 4 = 0.625.
    return {(cell % cells_per_row + 0.5f) / cells_per_row, 1.0f - (cell / cells_per_row + 0.5f) / cells_per_row};
}

image team_palette(int fraccion, int slot) {
    // Taken by value, since the table row is shared by all slots and must not keep one team's
    // colours.
    faction_look l = look_of(fraccion);
    l.colours[static_cast<int>(role::team)] = team_colour(slot);
    l.colours[static_cast<int>(role::team_dark)] = shade(team_colour(slot), 0.55f);
    return fill_palette(l.colours);
}

mount_coat coat_of(int fraccion) { return fraccion == 6 ? mount_coat::wolf : mount_coat::horse; }

image mount_palette(mount_coat coat) {
    faction_look l = look_of(coat == mount_coat::wolf ? 6 : 1);
    // No slot is known here, so the team cells repeat the leather and dark ones and the mount
    // looks the same for all players. Horses use row 1 whichever faction rides them.
    l.colours[static_cast<int>(role::team)] = l.colours[static_cast<int>(role::leather)];
    l.colours[static_cast<int>(role::team_dark)] = l.colours[static_cast<int>(role::dark)];
    return fill_palette(l.colours);
}

}  // namespace content
