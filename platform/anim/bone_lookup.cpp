/*
 * Searches by recursion: each child is tested, then its whole branch, before the next sibling; the
 * root itself is not tested.
 */
#include "platform/anim/bone_lookup.h"

#include "platform/core/scene_object.h"

namespace plat {

scene_object* find_bone(const scene_object& root, std::string_view name) {
    for (std::size_t i = 0; i < root.child_count(); ++i) {
        scene_object& child = root.child(i);
        if (child.name() == name) return &child;
        if (scene_object* found = find_bone(child, name)) return found;
    }
    return nullptr;
}

}  // namespace plat
