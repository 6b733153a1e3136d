#pragma once

#include <string_view>

#include "platform/core/math.h"

// The formations of the army map's previews: a division's footprint, where each of its
// soldiers stands, the small scatter that keeps a preview from looking drawn with a
// ruler, and how its platform, flag and shadows look. The battle deploys by its own rules;
// these are the army map's alone.
namespace army_map {

// `entrada.posbase`: the footprint of `totals` soldiers of troop type `tipo2` in formation
// `tipo`, world units: x the depth (along z), y the width (along x).
plat::vec2 posbase(int tipo, int tipo2, int totals);

// `entrada.posbase2`: the offset of soldier `cantidad` (from 0) of `totals` soldiers of
// troop type `tipod` in formation `tipo`, around `aum`. Player 1 is the army map's; any
// other mirrors z about `aum.z`.
plat::vec3 posbase2(int cantidad, int tipo, int totals, int player, int tipod, plat::vec3 aum);

// The scatter of one axis for a draw `v` in [0, 1]: -c, +c or 0 by the troop type's odds.
float jitter(int tipo, float v);

// How a troop type's preview looks: its platform's scale (the footprint's width and depth
// for most types), the flag's height above the ground, the shadows' scale factor, the flag
// pole shown and whether a second flag stands at the first soldier.
struct preview_look {
    plat::vec3 platform_scale{1.0f};
    float flag_height = 1.0f;
    float shadow_factor = 1.0f;
    std::string_view flag_pole;
    bool second_flag = false;
};
preview_look look_of(int tipo, plat::vec2 footprint);

// The platform's height once a formation changes (the dragon never changes formation).
float reformed_platform_height(int tipo);

}  // namespace army_map
