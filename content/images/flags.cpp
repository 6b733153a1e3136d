/*
 * Composes the flags and pennants from palette colours, simple fills and the troop emblems. A flag
 * is layered from the back: border colour over the whole cloth, then the field, then the shrunken
 * emblem.
 */
#include "content/images/flags.h"

#include "content/images/drawing.h"
#include "content/images/emblems.h"
#include "content/palette.h"

namespace content {

namespace {

constexpr int flag_pixels = 64;

struct flag_colours {
    rgba field;
    rgba border;
    rgba emblem;
};

// Only the team look depends on `slot`; it leaves the switch and takes the colours at the end.
flag_colours colours_of(flag_state state, int slot) {
    switch (state) {
        case flag_state::selected:
            return {colour(.95f, .77f, .06f), colour(1.f, 1.f, 1.f), colour(.17f, .24f, .31f)};
        case flag_state::targeted:
            return {colour(.12f, .10f, .10f), colour(.91f, .20f, .16f), colour(.95f, .95f, .95f)};
        case flag_state::team:
            break;
    }
    return {team_colour(slot), shade(team_colour(slot), 0.5f), colour(.97f, .97f, .95f)};
}

}  // namespace

image division_flag(int tipo, flag_state state, int slot) {
    const flag_colours fc = colours_of(state, slot);
    image img(flag_pixels, flag_pixels, fc.border);
    // The inset leaves a border of 0.07 * 64, about 4.5 pixels, on each side.
    fill_rect(img, {0.07f, 0.07f}, {0.93f, 0.93f}, fc.field);
    // Drawn on its own clear picture so that it can be shrunk as a whole, to 48 of 64 pixels.
    image emblem(flag_pixels, flag_pixels);
    draw_troop_emblem(emblem, tipo, fc.emblem);
    // The emblem sits inside the border at three quarters of the cloth.
    lay_over(img, emblem, {0.125f, 0.125f}, 0.75f);
    return img;
}

image pennant(int slot, int pattern) {
    const rgba field = team_colour(slot);
    const rgba mark = colour(.97f, .97f, .95f);
    image img(flag_pixels, flag_pixels / 2, field);
    if (pattern == 1) {
        fill_rect(img, {0.0f, 0.40f}, {1.0f, 0.60f}, mark);
    } else {
        stroke(img, shape{{0.05f, 0.1f}, {0.55f, 0.5f}, {0.05f, 0.9f}}, 0.16f, mark);
    }
    return img;
}

}  // namespace content
