/*
 * Paints the larger pictures of the menus and loading screens. Landscapes are built from back to
 * front: `sky` overwrites each pixel, then sun or stars, hills and figures are blended over it, so
 * the order of calls is the order of depth. The ring, logo, soldier and king pictures start from a
 * clear ground instead and keep their transparency. Seeds and positions are fixed numbers, so the
 * same arguments give the same picture.
 */
#include "content/images/menu_pictures.h"

#include "content/images/drawing.h"
#include "content/images/emblems.h"
#include "content/images/icons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

namespace {

// `t` is expected in [0, 1]: 0 gives `a`, 1 gives `b`, and nothing clamps values beyond.
rgba mix(rgba a, rgba b, float t) {
    const auto lerp = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

// A vertical gradient from `top` to `bottom` over the whole picture.
void sky(image& img, rgba top, rgba bottom) {
    // Dividing by height - 1 makes the last row exactly `bottom`, so the picture needs at least
    // two rows. `set` replaces what was there, which is why the sky has to come first.
    for (int y = 0; y < img.height(); ++y) {
        const rgba c = mix(top, bottom, static_cast<float>(y) / static_cast<float>(img.height() - 1));
        for (int x = 0; x < img.width(); ++x) img.set(x, y, c);
    }
}

// A range of hills whose crest stands at `base` (a fraction of the height from the top),
// rolling by `swell` with waves set by `seed`; everything below the crest is `c`.
void hills(image& img, float base, float swell, int seed, rgba c) {
    const float w = static_cast<float>(img.width());
    for (int x = 0; x < img.width(); ++x) {
        const float u = static_cast<float>(x) / w;
        // The three weights add up to 1, so the crest stays within `swell` of `base`: 0.62 and
        // 0.06 keep it between 0.56 and 0.68.
        const float crest = base - swell * (0.55f * std::sin(u * 7.0f + seed * 1.3f) +
                                            0.30f * std::sin(u * 17.0f + seed * 2.1f) +
                                            0.15f * std::sin(u * 41.0f + seed * 0.7f));
        const float top = crest * static_cast<float>(img.height());
        const int y0 = std::max(0, static_cast<int>(std::floor(top)));
        for (int y = y0; y < img.height(); ++y) {
            // Softens the crest: with `top` at 100.25, row 100 gets a cover of 0.75 and the rows
            // below it 1.
            const float cover = std::clamp(static_cast<float>(y) + 1.0f - top, 0.0f, 1.0f);
            img.blend(x, y, c, cover);
        }
    }
}

// A banner on its pole standing on the ground at `foot`, `height` tall.
void banner(image& img, plat::vec2 foot, float height, rgba cloth) {
    const rgba pole = colour(0.12f, 0.10f, 0.08f);
    stroke(img, {foot, {foot.x, foot.y - height}}, 0.004f, pole);
    const float top = foot.y - height;
    // The cloth is a triangle pointing right from the top of the pole, taking up the upper 0.24 of
    // its height.
    fill_shape(img, shape{{foot.x, top}, {foot.x + height * 0.35f, top + height * 0.12f},
                          {foot.x, top + height * 0.24f}},
               cloth);
}

// A castle's wall with towers and battlements from `left` to `right`, its top at `top`,
// standing on `ground` (fractions of the picture).
void castle(image& img, float left, float right, float top, float ground, rgba c) {
    fill_rect(img, {left, top}, {right, ground}, c);
    // The wall is measured in 24 units: twelve merlons, each followed by a gap of the same width.
    // The last gap falls under the right tower, which covers the last three units.
    const float merlon = (right - left) / 24.0f;
    for (int i = 0; i < 12; ++i) {
        const float x = left + merlon * (2.0f * static_cast<float>(i));
        fill_rect(img, {x, top - merlon * 1.2f}, {x + merlon, top}, c);
    }
    // Left edges of the three towers, each three units wide: flush left, centred and flush right.
    // They rise five units above the wall and their roofs peak at nine.
    for (const float at : {left, (left + right) * 0.5f - merlon * 1.5f, right - merlon * 3.0f}) {
        fill_rect(img, {at, top - merlon * 5.0f}, {at + merlon * 3.0f, ground}, c);
        fill_shape(img, shape{{at - merlon * 0.5f, top - merlon * 5.0f}, {at + merlon * 1.5f, top - merlon * 9.0f},
                              {at + merlon * 3.5f, top - merlon * 5.0f}},
                   shade(c, 0.8f));
    }
}

// Scatters by the fractional part of growing multiples, with y held below 0.45 to keep to the
// upper sky. With seed 3 the first star lands near (0.85, 0.13). `seed` must not be negative,
// since fmod keeps the sign and the stars would leave the picture.
void stars(image& img, int count, int seed) {
    for (int i = 0; i < count; ++i) {
        const float x = std::fmod(0.6180339f * static_cast<float>(i * 7 + seed), 1.0f);
        const float y = std::fmod(0.4142135f * static_cast<float>(i * 13 + seed * 3), 0.45f);
        fill_circle(img, {x, y}, 0.0025f, colour(1.0f, 1.0f, 0.9f, 0.8f));
    }
}

// Pines along a line: each a dark triangle on a trunk.
void forest(image& img, float ground, int count, float size, rgba c) {
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        // Heights vary from 0.8 to 1.2 of `size` in a fixed pattern. With 22 trees of size 0.30
        // the bases are at least 0.12 wide but only 0.045 apart, so they merge into a closed
        // stand.
        const float h = size * (0.8f + 0.4f * std::fmod(0.618f * static_cast<float>(i * 5), 1.0f));
        fill_shape(img, shape{{x - h * 0.25f, ground}, {x, ground - h}, {x + h * 0.25f, ground}}, c);
    }
}

}  // namespace

image loading_ring() {
    image img(128, 128);
    const float pi = std::numbers::pi_v<float>;
    // The arc starts at the top and covers 306 degrees clockwise, leaving a gap of 54 degrees
    // before the top. The bright bead below sits on its start, at 0.5 - 0.38 = 0.12, and hides the
    // flat end.
    stroke(img, arc({0.5f, 0.5f}, 0.38f, -pi * 0.5f, pi * 1.2f, 48), 0.09f, colour(0.95f, 0.77f, 0.06f));
    fill_circle(img, {0.5f, 0.12f}, 0.06f, colour(1.0f, 0.92f, 0.55f));
    return img;
}

image maker_logo() {
    image img(256, 256);
    const rgba steel = colour(0.80f, 0.83f, 0.88f);
    const rgba gold = colour(0.95f, 0.77f, 0.06f);
    stroke(img, {{0.18f, 0.82f}, {0.82f, 0.18f}}, 0.05f, steel);
    stroke(img, {{0.82f, 0.82f}, {0.18f, 0.18f}}, 0.05f, steel);
    for (const plat::vec2 hilt : {plat::vec2{0.22f, 0.78f}, plat::vec2{0.78f, 0.78f}}) fill_circle(img, hilt, 0.05f, gold);
    // The swords are already drawn, so the shield covers their crossing. Its outline ends on the
    // point where it began, so the stroke below goes all the way round.
    const shape shield = mirrored({{0.5f, 0.20f}, {0.28f, 0.26f}, {0.28f, 0.52f}, {0.34f, 0.68f}, {0.5f, 0.82f}});
    fill_shape(img, shield, colour(0.55f, 0.10f, 0.10f));
    stroke(img, shield, 0.02f, gold);
    fill_shape(img, shape{{0.5f, 0.32f}, {0.58f, 0.50f}, {0.5f, 0.68f}, {0.42f, 0.50f}}, gold);
    return img;
}

image intro_background() {
    image img(512, 219);
    sky(img, colour(0.10f, 0.10f, 0.25f), colour(0.85f, 0.45f, 0.20f));
    // The sun comes before the hills, whose crest runs close to its centre height and hides its
    // lower part.
    fill_circle(img, {0.72f, 0.62f}, 0.10f, colour(1.0f, 0.80f, 0.45f, 0.85f));
    hills(img, 0.62f, 0.06f, 1, colour(0.30f, 0.20f, 0.22f));
    for (int i = 0; i < 7; ++i) {
        banner(img, {0.08f + 0.05f * static_cast<float>(i), 0.72f}, 0.14f, colour(0.20f, 0.45f, 0.80f));
        banner(img, {0.62f + 0.05f * static_cast<float>(i), 0.72f}, 0.14f, colour(0.80f, 0.20f, 0.18f));
    }
    hills(img, 0.78f, 0.04f, 4, colour(0.12f, 0.09f, 0.10f));
    return img;
}

image soldier_picture(const image& portrait, rgba glow) {
    image img(256, 256);
    // Ten faint discs shrink from radius 0.50 to 0.05 and pile up towards the middle: one layer of
    // alpha 12 at the rim, ten at the centre, about 0.38 opaque. The alpha of `glow` is not used.
    for (int r = 10; r > 0; --r) {
        fill_circle(img, {0.5f, 0.55f}, 0.05f * static_cast<float>(r),
                    {glow.r, glow.g, glow.b, static_cast<std::uint8_t>(12)});
    }
    // Scales the portrait to the full width, so a 512 pixel one is halved; a portrait taller than
    // it is wide loses its lower part.
    lay_over(img, portrait, {0.0f, 0.0f}, static_cast<float>(img.width()) / static_cast<float>(portrait.width()));
    return img;
}

image transition_picture(int n) {
    image img(512, 288);
    // The second modulo brings negative numbers into range: with a count of 6, -1 selects picture
    // 5.
    switch (((n % transition_picture_count) + transition_picture_count) % transition_picture_count) {
        case 0:  // dawn over the hills
            sky(img, colour(0.45f, 0.55f, 0.80f), colour(0.98f, 0.75f, 0.50f));
            fill_circle(img, {0.30f, 0.62f}, 0.09f, colour(1.0f, 0.95f, 0.70f));
            hills(img, 0.60f, 0.07f, 2, colour(0.35f, 0.50f, 0.30f));
            hills(img, 0.75f, 0.05f, 5, colour(0.20f, 0.35f, 0.18f));
            break;
        case 1:  // a castle on its hill
            sky(img, colour(0.35f, 0.45f, 0.70f), colour(0.80f, 0.80f, 0.85f));
            hills(img, 0.70f, 0.05f, 3, colour(0.30f, 0.42f, 0.25f));
            castle(img, 0.30f, 0.70f, 0.48f, 0.72f, colour(0.40f, 0.38f, 0.36f));
            break;
        case 2:  // a forest's edge
            sky(img, colour(0.50f, 0.65f, 0.75f), colour(0.85f, 0.90f, 0.80f));
            hills(img, 0.72f, 0.03f, 6, colour(0.28f, 0.45f, 0.22f));
            forest(img, 0.74f, 22, 0.30f, colour(0.08f, 0.22f, 0.12f));
            break;
        case 3:  // a river ford
            sky(img, colour(0.55f, 0.70f, 0.90f), colour(0.90f, 0.92f, 0.95f));
            hills(img, 0.55f, 0.05f, 7, colour(0.40f, 0.55f, 0.35f));
            fill_shape(img, shape{{0.0f, 0.70f}, {1.0f, 0.62f}, {1.0f, 0.78f}, {0.0f, 0.88f}}, colour(0.30f, 0.50f, 0.75f));
            banner(img, {0.45f, 0.68f}, 0.20f, colour(0.20f, 0.45f, 0.80f));
            break;
        case 4:  // mountains
            sky(img, colour(0.30f, 0.40f, 0.65f), colour(0.75f, 0.80f, 0.90f));
            // Each mountain reaches 0.25 to either side and the next stands 0.27 further on, so
            // they overlap into one range. Their peaks alternate between 0.25 and 0.33.
            for (int i = 0; i < 4; ++i) {
                const float x = 0.1f + 0.27f * static_cast<float>(i);
                fill_shape(img, shape{{x - 0.25f, 0.85f}, {x, 0.25f + 0.08f * static_cast<float>(i % 2)}, {x + 0.25f, 0.85f}},
                           colour(0.35f, 0.33f, 0.40f));
                fill_shape(img, shape{{x - 0.06f, 0.40f}, {x, 0.27f + 0.08f * static_cast<float>(i % 2)}, {x + 0.06f, 0.40f}},
                           colour(0.95f, 0.95f, 0.98f));
            }
            // The crest stays between 0.79 and 0.85, so these hills cover the mountains' flat feet
            // at 0.85.
            hills(img, 0.82f, 0.03f, 8, colour(0.25f, 0.35f, 0.22f));
            break;
        default:  // a night camp
            sky(img, colour(0.02f, 0.03f, 0.10f), colour(0.10f, 0.12f, 0.25f));
            stars(img, 60, 3);
            hills(img, 0.72f, 0.04f, 9, colour(0.05f, 0.06f, 0.08f));
            for (int i = 0; i < 5; ++i) {
                const float x = 0.15f + 0.17f * static_cast<float>(i);
                fill_shape(img, shape{{x - 0.06f, 0.80f}, {x, 0.66f}, {x + 0.06f, 0.80f}}, colour(0.45f, 0.35f, 0.25f));
            }
            // The larger orange disc goes first; the small yellow one would vanish beneath it.
            fill_circle(img, {0.5f, 0.84f}, 0.03f, colour(1.0f, 0.60f, 0.15f));
            fill_circle(img, {0.5f, 0.82f}, 0.015f, colour(1.0f, 0.90f, 0.40f));
            break;
    }
    return img;
}

image menu_background() {
    image img(512, 219);
    sky(img, colour(0.16f, 0.20f, 0.36f), colour(0.75f, 0.50f, 0.35f));
    stars(img, 25, 7);
    hills(img, 0.66f, 0.05f, 11, colour(0.22f, 0.24f, 0.26f));
    // The hills behind crest no lower than 0.71, so the castle's foot at 0.75 always rests on
    // them.
    castle(img, 0.18f, 0.82f, 0.52f, 0.75f, colour(0.18f, 0.17f, 0.19f));
    hills(img, 0.84f, 0.03f, 12, colour(0.08f, 0.08f, 0.09f));
    return img;
}

image king_picture(int fraccion) {
    image img(128, 128);
    const image escudo = clan_icon(fraccion);
    // Brings the shield to 0.72 of the width, which with 0.14 on either side centres it: 64 pixels
    // grow by 1.44 to about 92.
    lay_over(img, escudo, {0.14f, 0.26f}, 0.72f * static_cast<float>(img.width()) / static_cast<float>(escudo.width()));
    image corona(128, 128);
    draw_troop_emblem(corona, 0, colour(0.95f, 0.77f, 0.06f));
    // The negative offset lifts the crown to the upper edge. Its highest point is at 0.11 of its
    // own picture, so it lands at 0.11 * 0.6 - 0.06 = 0.006 and nothing is cut off.
    lay_over(img, corona, {0.2f, -0.06f}, 0.6f);
    return img;
}

image tutorial_still() {
    image img(512, 288);
    sky(img, colour(0.45f, 0.60f, 0.85f), colour(0.80f, 0.85f, 0.90f));
    hills(img, 0.45f, 0.03f, 13, colour(0.36f, 0.52f, 0.28f));
    // Two blocks of three rows by twelve dots, blue at the lower left and red at the upper right.
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 12; ++i) {
            fill_circle(img, {0.18f + 0.02f * static_cast<float>(i), 0.70f + 0.03f * static_cast<float>(row)}, 0.008f,
                        colour(0.20f, 0.45f, 0.80f));
            fill_circle(img, {0.60f + 0.02f * static_cast<float>(i), 0.55f + 0.03f * static_cast<float>(row)}, 0.008f,
                        colour(0.80f, 0.20f, 0.18f));
        }
    }
    const rgba hint = colour(1.0f, 1.0f, 1.0f, 0.9f);
    // The path leads from just below the blue block towards the red one. It is drawn after the
    // dots to lie on top, and the disc and arrowhead that follow cover its flat ends.
    stroke(img, {{0.30f, 0.78f}, {0.45f, 0.68f}, {0.58f, 0.62f}}, 0.01f, hint);
    fill_circle(img, {0.30f, 0.78f}, 0.03f, colour(0.95f, 0.77f, 0.06f, 0.9f));
    fill_shape(img, shape{{0.58f, 0.58f}, {0.63f, 0.61f}, {0.58f, 0.65f}}, hint);
    return img;
}

}  // namespace content
