#pragma once

#include "platform/core/object_template.h"
#include "platform/render/mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace test_support {

// A model as troop models are made, small enough to read a bake: a root with the
// animator, a bone "arm" turning about z at the origin, and the child "mesh" with a
// skinned renderer whose vertex 0 sits on the arm at (1, 0, 0) and whose two sub-meshes
// take two materials. The state of index i (the battle's order, "death" 10, "death2" 11)
// turns the arm from 10 i degrees on by 30 degrees over its clip.
struct baking_rig {
    // The states the controller has, in clip order; by default all twelve.
    std::vector<std::string> states;
    // Seconds of each state's clip, by index; 1 for those not given.
    std::vector<float> lengths;

    std::shared_ptr<plat::object_template> make() const;

    // The arm's angle that state `index` shows at normalized time t.
    static float angle_at(int index, float t) { return 10.0f * static_cast<float>(index) + 30.0f * t; }
    // The arm's angle in a baked mesh, degrees.
    static float baked_angle(const plat::mesh& baked);
};

}  // namespace test_support
