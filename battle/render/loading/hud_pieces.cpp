/*
 * Finds the battle's HUD objects by name and hides, scales, moves or fills them. The other
 * functions all go through find, so a piece the scene lacks turns the call into a no-op.
 */
#include "battle/render/loading/hud_pieces.h"

#include "platform/core/log.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <string>

namespace hud_pieces {

plat::scene_object* find(plat::engine& e, battle_drawing& d, std::string_view name) {
    if (plat::scene_object* found = e.find_object(name, true)) return found;
    // insert reports true just the first time a name is added, which keeps a piece asked for
    // repeatedly to a single log line.
    if (d.missing_hud.insert(std::string(name)).second) {
        plat::log_info("battle HUD: no object \"" + std::string(name) + "\" in this scene; skipped");
    }
    return nullptr;
}

void hide(plat::engine& e, battle_drawing& d, std::string_view name) {
    if (plat::scene_object* piece = find(e, d, name)) piece->set_active(false);
}

void lay_out(plat::engine& e, battle_drawing& d, std::string_view name, float scale,
             const plat::vec2* anchored) {
    plat::scene_object* piece = find(e, d, name);
    if (!piece) return;
    piece->transform().set_local_scale(plat::vec3(scale));
    // A null `anchored` still scales the piece but leaves it where the scene put it.
    if (!anchored) return;
    if (auto* rect = piece->get_component<plat::rect_transform>()) {
        rect->set_anchored_position(*anchored);
    }
}

void show_text(plat::engine& e, battle_drawing& d, std::string_view name, std::string_view content) {
    plat::scene_object* piece = find(e, d, name);
    if (!piece) return;
    if (auto* t = piece->get_component_in_children<plat::text>(true)) t->set_content(std::string(content));
}

}  // namespace hud_pieces
