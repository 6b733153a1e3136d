/*
 * Finds HUD objects and texts by name and maps player slots to names, so callers need not know how
 * deep a widget hangs.
 */
#include "battle/control/hud/hud_lookup.h"

#include "battle/control/flow/battle_flow.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"

namespace control {

// A parent is tested before its children, so with duplicate names the outer or earlier one wins.
plat::scene_object* find_in_tree(plat::scene_object* root, std::string_view name) {
    if (root == nullptr) return nullptr;
    if (root->name() == name) return root;
    for (std::size_t i = 0; i < root->child_count(); ++i) {
        if (plat::scene_object* hallado = find_in_tree(&root->child(i), name)) return hallado;
    }
    return nullptr;
}

void set_text_in_tree(plat::scene_object* root, const std::string& content) {
    if (root == nullptr) return;
    if (auto* t = root->get_component_in_children<plat::text>(true)) t->set_content(content);
}

// Returns a reference into `f`, not a copy; a slot outside 0 to 2 gives nombrerival3.
const std::string& slot_name(const control::battle_flow& f, int slot) {
    switch (slot) {
        case 0: return f.nombrerival;
        case 1: return f.nombrerival1;
        case 2: return f.nombrerival2;
        default: return f.nombrerival3;
    }
}

}  // namespace control
