/*
 * Paints the symbols of troop types and factions as flat silhouettes in a single colour. The two
 * public functions pick a helper by code, and each helper builds its figure from filled outlines
 * and strokes in fractions of the picture, so it fits any picture size. The background is left as
 * it was, which lets callers draw on a clear picture and composite the result. The figures keep at
 * least 0.04 clear at the edges, room for the two pixel outline that the 64 pixel icons add.
 */
#include "content/images/emblems.h"

#include <cmath>
#include <numbers>

namespace content {

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// The guard starts at 0.61, just above the blade's end at 0.62, so the softened edges leave no
// seam between them.
void sword(image& img, rgba c) {
    fill_shape(img, shape{{0.5f, 0.08f}, {0.55f, 0.17f}, {0.55f, 0.62f}, {0.45f, 0.62f}, {0.45f, 0.17f}}, c);
    fill_rect(img, {0.30f, 0.61f}, {0.70f, 0.68f}, c);
    fill_rect(img, {0.46f, 0.68f}, {0.54f, 0.84f}, c);
    fill_circle(img, {0.5f, 0.88f}, 0.055f, c);
}

void double_axe(image& img, rgba c) {
    fill_rect(img, {0.465f, 0.10f}, {0.535f, 0.92f}, c);
    const shape blade = {{0.47f, 0.22f}, {0.30f, 0.14f}, {0.16f, 0.18f}, {0.12f, 0.34f},
                         {0.16f, 0.50f}, {0.30f, 0.54f}, {0.47f, 0.46f}};
    fill_shape(img, blade, c);
    // The second blade is a separate loop with x turned into 1 - x. `mirrored` would instead join
    // both halves into one outline.
    shape right;
    for (const plat::vec2 p : blade) right.push_back({1.0f - p.x, p.y});
    fill_shape(img, right, c);
}

// The limb spans 60 degrees to either side of level: it bulges to x 0.70, and its tips lie at x
// 0.50, y 0.15 and 0.85. The string simply joins the first and last arc points, so it follows any
// change to the arc.
void bow(image& img, rgba c) {
    const plat::vec2 centre{0.30f, 0.5f};
    const shape limb = arc(centre, 0.40f, -pi / 3.0f, pi / 3.0f);
    stroke(img, limb, 0.07f, c);
    stroke(img, shape{limb.front(), limb.back()}, 0.025f, c);
    stroke(img, shape{{0.16f, 0.5f}, {0.78f, 0.5f}}, 0.04f, c);
    fill_shape(img, shape{{0.92f, 0.5f}, {0.74f, 0.40f}, {0.74f, 0.60f}}, c);
    fill_shape(img, shape{{0.12f, 0.42f}, {0.22f, 0.5f}, {0.12f, 0.58f}, {0.17f, 0.5f}}, c);
}

// The arc runs clockwise from the lower left over the top to the lower right, 135 to 405 degrees,
// leaving the opening at the bottom. The rectangles lengthen its flat ends down to 0.80.
void horseshoe(image& img, rgba c) {
    stroke(img, arc({0.5f, 0.46f}, 0.27f, pi * 0.75f, pi * 2.25f), 0.14f, c);
    fill_rect(img, {0.20f, 0.62f}, {0.34f, 0.80f}, c);
    fill_rect(img, {0.66f, 0.62f}, {0.80f, 0.80f}, c);
}

// Alternates outer and inner corners, starting straight up. With 5 points the corners are 36
// degrees apart; for the centre (0.5, 0.52) and radii 0.42 and 0.17 the first two are (0.5, 0.10)
// and about (0.60, 0.38).
shape star(plat::vec2 centre, float outer, float inner, int points) {
    shape s;
    for (int i = 0; i < points * 2; ++i) {
        const float a = -pi / 2.0f + pi * i / points;
        const float r = i % 2 == 0 ? outer : inner;
        s.push_back(centre + r * plat::vec2(std::cos(a), std::sin(a)));
    }
    return s;
}

void spear(image& img, rgba c) {
    stroke(img, shape{{0.5f, 0.28f}, {0.5f, 0.94f}}, 0.06f, c);
    fill_shape(img, shape{{0.5f, 0.04f}, {0.60f, 0.20f}, {0.5f, 0.32f}, {0.40f, 0.20f}}, c);
    fill_rect(img, {0.40f, 0.31f}, {0.60f, 0.35f}, c);
}

void wing(image& img, rgba c) {
    fill_shape(img, shape{{0.12f, 0.70f}, {0.22f, 0.40f}, {0.42f, 0.18f}, {0.72f, 0.08f},
                          {0.90f, 0.12f}, {0.82f, 0.30f}, {0.88f, 0.48f}, {0.72f, 0.50f},
                          {0.74f, 0.66f}, {0.56f, 0.62f}, {0.52f, 0.80f}, {0.36f, 0.70f},
                          {0.28f, 0.86f}},
               c);
}

void club(image& img, rgba c) {
    fill_shape(img, shape{{0.44f, 0.92f}, {0.56f, 0.92f}, {0.66f, 0.20f}, {0.50f, 0.08f}, {0.34f, 0.20f}}, c);
    // The knobs are centred close to the club's edges, so only their outer parts show as bumps.
    fill_circle(img, {0.36f, 0.30f}, 0.06f, c);
    fill_circle(img, {0.64f, 0.26f}, 0.06f, c);
    fill_circle(img, {0.60f, 0.44f}, 0.05f, c);
}

void crown(image& img, rgba c) {
    fill_shape(img, shape{{0.16f, 0.74f}, {0.16f, 0.32f}, {0.33f, 0.52f}, {0.5f, 0.22f},
                          {0.67f, 0.52f}, {0.84f, 0.32f}, {0.84f, 0.74f}},
               c);
    // The band begins 0.02 below the body, which leaves a thin line of background between them.
    fill_rect(img, {0.14f, 0.76f}, {0.86f, 0.86f}, c);
    fill_circle(img, {0.16f, 0.28f}, 0.06f, c);
    fill_circle(img, {0.5f, 0.17f}, 0.06f, c);
    fill_circle(img, {0.84f, 0.28f}, 0.06f, c);
}

void cross(image& img, rgba c) {
    fill_rect(img, {0.42f, 0.14f}, {0.58f, 0.86f}, c);
    fill_rect(img, {0.18f, 0.36f}, {0.82f, 0.52f}, c);
}

void crescent(image& img, rgba c) {
    fill_shape(img, std::vector<shape>{circle_outline({0.5f, 0.5f}, 0.36f),
                                       circle_outline({0.62f, 0.42f}, 0.30f)},
               c);
}

void skull(image& img, rgba c) {
    fill_shape(img, std::vector<shape>{circle_outline({0.5f, 0.42f}, 0.30f),
                                       circle_outline({0.39f, 0.44f}, 0.08f),
                                       circle_outline({0.61f, 0.44f}, 0.08f)},
               c);
    // The jaw needs its own fill: as a further loop above, even-odd filling would clear the part
    // where it overlaps the head.
    fill_rect(img, {0.36f, 0.64f}, {0.64f, 0.84f}, c);
}

void hammer(image& img, rgba c) {
    fill_rect(img, {0.18f, 0.14f}, {0.82f, 0.40f}, c);
    fill_rect(img, {0.44f, 0.40f}, {0.56f, 0.90f}, c);
}

void tusks(image& img, rgba c) {
    const shape left = {{0.22f, 0.82f}, {0.36f, 0.82f}, {0.40f, 0.50f}, {0.30f, 0.16f}, {0.24f, 0.48f}};
    fill_shape(img, left, c);
    shape right;
    for (const plat::vec2 p : left) right.push_back({1.0f - p.x, p.y});
    fill_shape(img, right, c);
}

// The first arc climbs the left side and the second comes down the right, so joining them in this
// order gives one continuous outline.
void leaf(image& img, rgba c) {
    shape s = arc({0.86f, 0.5f}, 0.52f, pi * 0.72f, pi * 1.28f);
    const shape back = arc({0.14f, 0.5f}, 0.52f, -pi * 0.28f, pi * 0.28f);
    s.insert(s.end(), back.begin(), back.end());
    fill_shape(img, s, c);
    stroke(img, shape{{0.5f, 0.76f}, {0.5f, 0.94f}}, 0.05f, c);
}

}  // namespace

// Codes without a case of their own, 9 among them, get the club.
void draw_troop_emblem(image& img, int tipo, rgba c) {
    switch (tipo) {
        case 0: crown(img, c); break;
        case 1: sword(img, c); break;
        case 2: double_axe(img, c); break;
        case 3: bow(img, c); break;
        case 4: horseshoe(img, c); break;
        case 5: fill_shape(img, star({0.5f, 0.52f}, 0.42f, 0.17f, 5), c); break;
        case 6: spear(img, c); break;
        case 7: wing(img, c); break;
        default: club(img, c); break;
    }
}

// Id 8 and any id outside 1 to 7 get the crown. Id 4 shares its axe with troop type 2.
void draw_faction_emblem(image& img, int fraccion, rgba c) {
    switch (fraccion) {
        case 1: cross(img, c); break;
        case 2: crescent(img, c); break;
        case 3: skull(img, c); break;
        case 4: double_axe(img, c); break;
        case 5: hammer(img, c); break;
        case 6: tusks(img, c); break;
        case 7: leaf(img, c); break;
        default: crown(img, c); break;
    }
}

}  // namespace content
