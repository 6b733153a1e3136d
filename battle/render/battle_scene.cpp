/*
 * Builds a battle scene that can load a battle without its HUD, and starts loads on it. The
 * builder creates the manager, the camera and the shared pieces, then starts the shared materials'
 * routine. A load stores its armies and map on the manager at once, but runs the battle only when
 * the manager's flag says the materials are ready.
 */
#include "battle/render/battle_scene.h"

#include "battle/control/camara.h"
#include "battle/control/scene_pieces.h"
#include "battle/render/battle_drawing.h"
#include "battle/render/frame_stepper.h"
#include "platform/core/object_template.h"
#include "platform/core/waits.h"
#include "platform/render/camera.h"
#include "store/preference_keys.h"

namespace {

// The field seen from behind slot 0's side, high enough for both armies.
constexpr plat::vec3 camera_position{300.0f, 380.0f, -120.0f};
// Same x as the camera, so the view runs straight along z, falling 380 over 450 units, about 40
// degrees down.
constexpr plat::vec3 camera_target{300.0f, 0.0f, 330.0f};

// What the battle scene holds in its own fields: the flag templates and the arrow's look.
void take_scene_fields(plat::engine& e, battle_drawing& d) {
    plat::content_registry& c = e.content();
    d.materialflecha = c.builtin<plat::material>("materialflecha");
    d.banderamarca = c.builtin<plat::object_template>("banderamarca");
    d.banderamarca2 = c.builtin<plat::object_template>("banderamarca2");
}

camara& fixed_camera(plat::engine& e, soldados& batalla) {
    plat::scene_object& o = e.create_object("Main Camera");
    o.transform().set_position(camera_position);
    o.transform().set_rotation(plat::look_rotation(camera_target - camera_position));
    auto& vista = o.add_component<plat::camera>();
    vista.is_main = true;
    vista.far_clip = 2000.0f;
    auto& c = o.add_component<camara>();
    c.soldadossript = &batalla;
    c.Playerss = batalla.Playerss;
    return c;
}

}  // namespace

battle_scene build_battle_scene(plat::engine& e, plat::prefs_store& prefs, const listasoldados& catalogo) {
    auto& batalla = e.create_object("soldados").add_component<soldados>();
    batalla.object().add_component<frame_stepper>(batalla);
    batalla.prefs = &prefs;
    batalla.listasoldado = &catalogo;
    camara& c = fixed_camera(e, batalla);
    batalla.scene_start();
    control::take_shared_pieces(batalla, e.content());
    take_scene_fields(e, batalla.drawing());
    batalla.configurarcalidad();
    batalla.start_routine(batalla.materialesinicio());
    return {batalla, c};
}

void load_battle_when_ready(soldados& batalla, std::string ejercito1, std::string ejercito2, int mapa) {
    batalla.ejercito1 = std::move(ejercito1);
    batalla.ejercito2 = std::move(ejercito2);
    batalla.mapa = mapa;
    // The lambda captures nothing and takes the manager as a parameter: the coroutine frame keeps
    // its parameters, while captures would vanish with this temporary lambda at the end of the
    // statement.
    batalla.start_routine([](soldados& b) -> plat::routine {
        co_await plat::wait_until([&b] { return b.todolisto; });
        b.rungame();
    }(batalla));
}

std::string stored_army(const plat::prefs_store& prefs) { return pref::read(prefs, pref::soldados); }
