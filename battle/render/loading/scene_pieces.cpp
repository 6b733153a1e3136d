// What the battle's drawing takes once, as the battle scene starts and before any battle
// is loaded: the shared meshes, materials and templates of the scene, the animation
// tables, the quality and the sound setting in force, and the loading of the shared
// materials.

#include "battle/render/battle_drawing.h"
#include "content/content_keys.h"
#include "platform/content/content_registry.h"
#include "platform/core/engine.h"
#include "platform/core/object_template.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/mesh_renderer.h"
#include "profile/preference_keys.h"

namespace {

// The shadow under every soldier, the arrow archers shoot, the destination mark and the
// division flags, from the built-in pieces of the battle scene. The shadow and arrow
// meshes go to the graphics device for good.
void take_shared_pieces(battle_drawing& d, plat::content_registry& registro) {
    d.sombramesh = registro.builtin<plat::mesh>("sombramesh");
    d.flechamesh = registro.builtin<plat::mesh>("flechamesh");
    for (const auto& malla : {d.sombramesh, d.flechamesh}) {
        if (malla) malla->upload(true);
    }
    d.materialflecha = registro.builtin<plat::material>("materialflecha");
    d.banderamarca = registro.builtin<plat::object_template>("banderamarca");
    d.banderamarca2 = registro.builtin<plat::object_template>("banderamarca2");
    if (const auto sombra = registro.builtin<plat::object_template>("sombra")) {
        if (const auto* r = sombra->root().get_component_in_children<plat::mesh_renderer>(true)) {
            d.materialsombra = r->shared_material();
        }
    }
    const auto indicador = registro.builtin<plat::object_template>("indicador");
    plat::scene_object* marca = indicador ? indicador->root().find_child("marca") : nullptr;
    if (const auto* r = marca != nullptr ? marca->get_component<plat::mesh_renderer>() : nullptr) {
        d.bandera = r->shared_mesh();
        d.banderamat = r->shared_material();
    }
}

}  // namespace

void battle_drawing::scene_start() {
    take_shared_pieces(*this, engine().content());
    build_animation_tables();
    configurarcalidad();
    if (prefs != nullptr && pref::read(*prefs, pref::sonidos) == 0) sonidos = false;
    // The shared materials load as the battle scene's own routine.
    start_routine(materialesinicio());
}
