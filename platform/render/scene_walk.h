#pragma once

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

#include <vector>

namespace plat {

// The enabled components of a type on active objects of every loaded scene, the scene
// kept across loads first, each scene in load order and depth first.
template <class T>
std::vector<T*> active_components(const engine& e) {
    std::vector<T*> found;
    auto collect = [&found](const scene& s) {
        for (std::size_t i = 0; i < s.root_count(); ++i) {
            for (T* c : s.root(i).template get_components_in_children<T>()) {
                if (c->enabled()) found.push_back(c);
            }
        }
    };
    collect(e.persistent_scene());
    for (std::size_t i = 0; i < e.scene_count(); ++i) collect(e.scene_at(i));
    return found;
}

}  // namespace plat
