#include "app/ranking/battle_ranking_scene.h"

#include "app/ranking/hourly_panel.h"
#include "app/ranking/relay.h"
#include "battle/control/flow/battle_manager.h"
#include "battle/control/hud/battle_hud.h"
#include "platform/core/scene.h"

namespace {

// The results' panel is drawn at two thirds of the HUD's scale, so its units are the
// menu's, but it must also fit a screen of 4:3: the list a little smaller than the menu's.
constexpr float hud_table_scale = 0.9f;

plat::scene_object* hourly_panel_of(const plat::scene& escena) {
    for (std::size_t i = 0; i < escena.root_count(); ++i) {
        const plat::scene_object& o = escena.root(i);
        const auto* manager = o.name() == "soldados" ? o.get_component<control::battle_manager>() : nullptr;
        const control::battle_hud* hud = manager != nullptr ? manager->flujo.hud.get() : nullptr;
        if (plat::rect_transform* panel = hud != nullptr ? hud->onlinebattle.get() : nullptr) return &panel->object();
    }
    return nullptr;
}

}  // namespace

void add_battle_ranking(plat::scene& escena, plat::prefs_store* prefs, const ranking_client_factory& clients) {
    auto& r = escena.create_object(control::online_ranking_object).add_component<relay>();
    r.clients = clients;
    r.prefs = prefs;
    plat::scene_object* panel = hourly_panel_of(escena);
    if (panel == nullptr) return;
    plat::scene_object& tabla = build_hourly_table(*panel);
    tabla.transform().set_local_scale(plat::vec3(hud_table_scale));
    r.onlinebattle = panel;
    r.listadoranking = build_hourly_row_template(tabla);
}
