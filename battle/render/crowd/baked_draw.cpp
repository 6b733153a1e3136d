/*
 * Issues the instanced draws of one baked mesh, giving the same instance list to each sub-mesh
 * drawn so that the parts of a model stay together.
 */
#include "battle/render/crowd/baked_draw.h"

#include "platform/render/graphics.h"

void draw_baked(plat::graphics& g, const plat::mesh& mes, bool materialauxiliar,
                std::span<const plat::mat4> list, const plat::render_params& rp,
                const plat::render_params* rpb) {
    if (!materialauxiliar) {
        g.draw_mesh_instanced(mes, 0, rp, list);
        return;
    }
    g.draw_mesh_instanced(mes, 1, rp, list);
    if (rpb) g.draw_mesh_instanced(mes, 0, *rpb, list);
}
