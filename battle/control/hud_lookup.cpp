/*
 * Searches by recursion, testing each object before its children and the children in index order,
 * so with duplicate names an ancestor wins over its descendants.
 */
#include "battle/control/hud_lookup.h"

#include "platform/core/scene_object.h"

namespace control {

plat::scene_object* find_in_tree(plat::scene_object* root, std::string_view name) {
    if (root == nullptr) return nullptr;
    if (root->name() == name) return root;
    for (std::size_t i = 0; i < root->child_count(); ++i) {
        if (plat::scene_object* hallado = find_in_tree(&root->child(i), name)) return hallado;
    }
    return nullptr;
}

}  // namespace control
