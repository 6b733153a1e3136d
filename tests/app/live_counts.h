/*
 * Takes a snapshot of what is alive so that a test can compare two moments and find what was left
 * behind. count walks the object trees of the loaded scenes and the persistent scene, then adds
 * the totals for routines, meshes and content handles. Equality covers all four numbers, and the
 * stream operator makes a mismatch readable in a test failure.
 */
#pragma once

#include <cstddef>
#include <ostream>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/render/mesh.h"

namespace app_test {

// What the app holds alive: objects in every scene, routines, meshes and content handles.
inline std::size_t objects_below(const plat::scene_object& o) {
    // Starts at 1 for the object itself, so a parent with two childless children gives 3.
    std::size_t n = 1;
    for (std::size_t i = 0; i < o.child_count(); ++i) n += objects_below(o.child(i));
    return n;
}

struct live_counts {
    std::size_t objects = 0;
    std::size_t routines = 0;
    std::size_t meshes = 0;
    std::size_t handles = 0;
    bool operator==(const live_counts&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const live_counts& c) {
    return out << c.objects << " objects, " << c.routines << " routines, " << c.meshes << " meshes, " << c.handles
               << " content handles";
}

inline live_counts count(plat::engine& e) {
    live_counts c;
    const auto scene_objects = [&c](const plat::scene& s) {
        for (std::size_t i = 0; i < s.root_count(); ++i) c.objects += objects_below(s.root(i));
    };
    for (std::size_t k = 0; k < e.scene_count(); ++k) scene_objects(e.scene_at(k));
    scene_objects(e.persistent_scene());
    c.routines = e.routine_count();
    // This total is asked of the mesh type and not of the engine passed in.
    c.meshes = plat::mesh::live_count();
    c.handles = e.content().live_handle_count();
    return c;
}

}  // namespace app_test
