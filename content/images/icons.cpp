/*
 * Builds the 64 pixel icons in code. The shield and the marker share one route: the emblem is
 * drawn on a clear picture, outline_of makes a wider copy of it, and the emblem is laid back on
 * top so that the copy shows only as a rim. The grass is drawn from a generator seeded by its
 * variant.
 */
#include "content/images/icons.h"

#include "content/images/drawing.h"
#include "content/images/emblems.h"
#include "content/palette.h"
#include "platform/core/random.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

constexpr int icon_pixels = 64;

// The alpha of `mask` grown by `radius` pixels in every direction.
image outline_of(const image& mask, int radius, rgba c) {
    // Each pixel takes the highest alpha in the square around it, so a single opaque pixel with
    // radius 2 becomes a 5 by 5 block and soft edges stay soft. The alpha of `c` is ignored.
    image out(mask.width(), mask.height());
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            int best = 0;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= mask.width() || sy >= mask.height()) continue;
                    best = std::max<int>(best, mask.at(sx, sy).a);
                }
            }
            out.set(x, y, {c.r, c.g, c.b, static_cast<std::uint8_t>(best)});
        }
    }
    return out;
}

float luminance(rgba c) { return 0.30f * c.r + 0.59f * c.g + 0.11f * c.b; }

// Of the faction's light colours, the one that stands out most on `ground`.
rgba contrasting(const faction_look& look, rgba ground) {
    rgba best = ground;
    // A start below zero lets the first candidate win even when it equals the ground; on a tie the
    // earlier role stays.
    float best_gap = -1.0f;
    for (role r : {role::cloth, role::gold, role::hair, role::bone}) {
        const rgba candidate = look.colours[static_cast<int>(r)];
        const float gap = std::abs(luminance(candidate) - luminance(ground));
        if (gap > best_gap) {
            best = candidate;
            best_gap = gap;
        }
    }
    return best;
}

}  // namespace

image clan_icon(int fraccion) {
    const faction_look& look = look_of(fraccion);
    image img(icon_pixels, icon_pixels);
    const shape shield = mirrored({{0.5f, 0.96f}, {0.22f, 0.78f}, {0.10f, 0.50f}, {0.10f, 0.06f}, {0.5f, 0.06f}});
    fill_shape(img, shield, look.colours[static_cast<int>(role::gold)]);
    const shape inner = mirrored({{0.5f, 0.88f}, {0.26f, 0.73f}, {0.17f, 0.49f}, {0.17f, 0.12f}, {0.5f, 0.12f}});
    // The same colour fills the shield and is handed to `contrasting`, so the emblem is chosen
    // against what really lies behind it.
    const rgba ground = look.colours[static_cast<int>(faction_role(role::armour, fraccion))];
    fill_shape(img, inner, ground);
    image emblem(icon_pixels, icon_pixels);
    draw_faction_emblem(emblem, fraccion, contrasting(look, ground));
    image ring = outline_of(emblem, 2, look.colours[static_cast<int>(role::dark)]);
    lay_over(ring, emblem);
    // The emblem at two thirds of the shield, a little above its middle.
    lay_over(img, ring, {1.0f / 6.0f, 0.125f}, 2.0f / 3.0f);
    return img;
}

image troop_marker(int tipo) {
    image emblem(icon_pixels, icon_pixels);
    draw_troop_emblem(emblem, tipo, colour(1.f, 1.f, 1.f));
    image img = outline_of(emblem, 2, colour(.10f, .12f, .16f));
    lay_over(img, emblem);
    return img;
}

image grass_tuft(int variant) {
    static const rgba greens[] = {colour(.30f, .55f, .18f), colour(.42f, .60f, .20f),
                                  colour(.55f, .58f, .25f), colour(.25f, .45f, .20f)};
    // The cast keeps the index in range for a negative variant too. Variant 4 has the green of
    // variant 0 but other blades, as its seed differs.
    const rgba base = greens[static_cast<std::size_t>(variant) % std::size(greens)];
    plat::random rng(1000 + variant);
    image img(icon_pixels, icon_pixels);
    for (int i = 0; i < 14; ++i) {
        // The draws are taken in sequence from one generator, so adding, removing or reordering
        // one changes the blades that follow.
        const float x = rng.range(0.15f, 0.85f);
        const float lean = rng.range(-0.18f, 0.18f);
        const float top = rng.range(0.10f, 0.45f);
        const float w = rng.range(0.03f, 0.06f);
        // Roots sit on the bottom edge, y 1, so the tuft has no gap beneath it.
        fill_shape(img, shape{{x - w, 1.0f}, {x + w, 1.0f}, {x + lean, top}},
                   shade(base, rng.range(0.75f, 1.25f)));
    }
    return img;
}

}  // namespace content
