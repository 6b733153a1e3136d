/*
 * Holds the table of the eight battlefield looks and turns a look into the colour palette for
 * trees and buildings. The table is built once, and callers receive references into it. The same
 * look goes on to drive heights, trees, ground texture and palette, so a change to one row shows
 * in all of them.
 */
#include "content/terrain/battlefield_look.h"

#include "content/palette.h"

#include <array>

namespace content {

namespace {

rgba c(float r, float g, float b) { return colour(r, g, b); }

std::array<battlefield_look, 8> make_looks() {
    // The rows fill the struct by position, so its fields must keep their declared order: seed,
    // ground colours, foliage colours, frost, hill height, roll, prototypes, field kinds,
    // field-only index, tree count, village, terrain on a child. Field kinds and the field-only
    // index count into the row's own prototypes: in the first row both 6s mean the seventh entry,
    // the great oak. Reordering prototypes means renumbering them.
    std::array<battlefield_look, 8> all;
    using k = tree_kind;
    // 1: green meadows; only the great oaks stand on the field.
    all[0] = {11, c(.36f, .56f, .22f), c(.44f, .60f, .24f), c(.48f, .40f, .28f), c(.48f, .48f, .45f),
              c(.24f, .50f, .18f), c(.16f, .36f, .12f), c(.14f, .34f, .18f), false, 28.0f, 1.0f,
              {k::pine, k::fir, k::bush, k::oak, k::birch, k::dead_tree, k::great_oak}, {6}, 6, 280, false, false};
    // 2: farmland round a village.
    all[1] = {23, c(.46f, .60f, .26f), c(.60f, .62f, .30f), c(.55f, .45f, .30f), c(.50f, .48f, .44f),
              c(.30f, .52f, .20f), c(.20f, .40f, .14f), c(.16f, .36f, .18f), false, 18.0f, 0.8f,
              {k::oak, k::birch, k::bush, k::pine}, {0, 1}, -1, 220, true, false};
    // 3: autumn woods; the bushes never block the way.
    all[2] = {37, c(.50f, .52f, .24f), c(.60f, .50f, .22f), c(.46f, .34f, .22f), c(.46f, .44f, .40f),
              c(.82f, .45f, .14f), c(.62f, .26f, .10f), c(.22f, .36f, .18f), false, 24.0f, 1.2f,
              {k::oak, k::birch, k::bush, k::great_oak}, {0, 1, 2}, -1, 300, false, false};
    // 4: desert.
    all[3] = {41, c(.82f, .70f, .46f), c(.88f, .78f, .54f), c(.72f, .56f, .36f), c(.64f, .52f, .40f),
              c(.50f, .52f, .26f), c(.38f, .40f, .20f), c(.30f, .38f, .20f), false, 20.0f, 1.6f,
              {k::dead_tree, k::boulder, k::bush}, {1}, -1, 140, false, false};
    // 5: snow.
    all[4] = {53, c(.90f, .92f, .95f), c(.80f, .84f, .90f), c(.62f, .62f, .64f), c(.50f, .52f, .56f),
              c(.30f, .42f, .30f), c(.20f, .30f, .22f), c(.12f, .28f, .20f), true, 32.0f, 1.4f,
              {k::pine, k::fir, k::dead_tree, k::boulder}, {0, 1}, -1, 320, false, false};
    // 6: marshes.
    all[5] = {67, c(.30f, .40f, .24f), c(.24f, .32f, .22f), c(.30f, .28f, .20f), c(.40f, .40f, .36f),
              c(.30f, .40f, .20f), c(.18f, .26f, .14f), c(.14f, .26f, .16f), false, 14.0f, 0.6f,
              {k::dead_tree, k::birch, k::bush, k::oak}, {0, 3}, -1, 240, false, false};
    // 7: highlands; this terrain sits on a child of its object.
    all[6] = {79, c(.44f, .52f, .34f), c(.52f, .54f, .40f), c(.50f, .46f, .40f), c(.56f, .56f, .54f),
              c(.26f, .44f, .22f), c(.18f, .32f, .16f), c(.12f, .30f, .22f), false, 40.0f, 2.0f,
              {k::fir, k::pine, k::boulder, k::bush}, {0, 2}, -1, 260, false, true};
    // 8: steppe.
    all[7] = {97, c(.62f, .64f, .34f), c(.72f, .68f, .38f), c(.60f, .50f, .34f), c(.54f, .52f, .46f),
              c(.36f, .52f, .22f), c(.26f, .40f, .16f), c(.18f, .36f, .20f), false, 16.0f, 1.0f,
              {k::birch, k::bush, k::oak, k::boulder}, {2, 3}, -1, 160, false, false};
    return all;
}

}  // namespace

const battlefield_look& battlefield_of(int suelo) {
    // Built on the first call and kept until the program ends, so the returned references stay
    // valid.
    static const std::array<battlefield_look, 8> looks = make_looks();
    // Numbers 1 to 8 map to indices 0 to 7; anything else, such as 0 or 9, falls back to the first
    // look.
    return looks[static_cast<std::size_t>(suelo >= 1 && suelo <= 8 ? suelo - 1 : 0)];
}

image nature_palette(const battlefield_look& look) {
    const rgba frost = c(.93f, .95f, .98f);
    // The entries must follow the order of `nature`, since `cell_of` uses the enumerator's value
    // as the cell: `wall` is 8 and so takes the ninth entry. Frost replaces only the light
    // needles; the dark needles and the leaves keep the look's colours.
    rgba cells[palette_cells] = {
        c(.36f, .25f, .16f), c(.86f, .84f, .78f), look.leaves, look.leaves_dark,
        look.frosted ? frost : look.needles, shade(look.needles, 0.7f), look.rock, shade(look.rock, 0.7f),
        c(.86f, .80f, .66f), c(.62f, .22f, .16f), c(.42f, .16f, .12f), c(.40f, .28f, .18f),
        c(.20f, .24f, .30f), shade(look.leaves, 1.3f), look.grass, look.grass,
    };
    return fill_palette(cells);
}

}  // namespace content
