/*
 * Gives the grass of the first active terrain built-in textures and one common size range, by
 * changing a copy of its detail prototypes and handing the whole list back.
 */
#include "battle/render/tools/modelarmapa.h"

#include "content/content_keys.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/scene_walk.h"
#include "platform/terrain/terrain.h"

namespace tools {

bool modelarmapa::editarmapa(int operar) {
    const std::vector<plat::terrain*> terrenos = plat::active_components<plat::terrain>(engine());
    if (terrenos.empty()) {
        plat::log_warning("editarmapa: there is no active terrain");
        return false;
    }
    // With 0 the call only tells whether there is an active terrain and changes nothing.
    if (operar == 0) return true;
    plat::terrain& terreno = *terrenos.front();
    std::vector<plat::detail_prototype> detalles = terreno.detail_prototypes();
    for (std::size_t i = 0; i < detalles.size(); ++i) {
        plat::detail_prototype& d = detalles[i];
        d.prototype_mesh = nullptr;
        // Texture numbers start at 1, so prototype 0 gets grass texture 1.
        d.prototype_texture =
            engine().content().builtin<plat::texture>(content::grass_texture_name(static_cast<int>(i) + 1));
        d.min_width = 0.4f;
        d.min_height = 0.4f;
        d.max_width = 0.8f;
        d.max_height = 0.8f;
    }
    terreno.set_detail_prototypes(std::move(detalles));
    return true;
}

}  // namespace tools
