#pragma once

#include "platform/core/math.h"
#include "platform/render/mesh.h"
#include "platform/render/render_params.h"

#include <span>

namespace plat {
class graphics;
}

// Draws one baked mesh over a list: two sub-meshes with two settings on a two-material
// model (sub-mesh 1 with `rp`, sub-mesh 0 with `rpb`), else sub-mesh 0 with `rp`. A second
// material the division lacks draws nothing rather than the mount in the rider's colours.
void draw_baked(plat::graphics& g, const plat::mesh& mes, bool materialauxiliar,
                std::span<const plat::mat4> list, const plat::render_params& rp,
                const plat::render_params* rpb);
