/*
 * Assembles in memory a skinned model whose arm angle follows from the state and the time, so a
 * baked mesh can be checked against a computed number. The clips take their key angles from
 * angle_at, and baked_angle recovers the angle from where vertex 0 ended up.
 */
#include "support/render/baking_rig.h"

#include "battle/sim/animation_hash.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"

#include <cmath>

namespace test_support {

namespace {

plat::bone_pose turned(float degrees) {
    return {plat::vec3(0.0f), glm::angleAxis(glm::radians(degrees), plat::vec3(0.0f, 0.0f, 1.0f)),
            plat::vec3(1.0f)};
}

// An unknown name gives 0, so it shares the angles and the clip length of the first state.
int index_of(const std::string& name) {
    for (std::size_t i = 0; i < sim::nombres_estados.size(); ++i) {
        if (sim::nombres_estados[i] == name) return static_cast<int>(i);
    }
    return 0;
}

std::shared_ptr<plat::mesh> arm_mesh() {
    auto m = std::make_shared<plat::mesh>("arm");
    m->set_positions({{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    m->set_normals({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
    m->set_triangles({0, 1, 2}, 0);
    m->set_triangles({1, 3, 2}, 1);
    // Indices here refer to the order of skin.bones in make(): 0 is the base, 1 the arm. Only
    // vertex 0 is assigned to the arm.
    std::vector<plat::bone_weight> weights(4);
    weights[0].bones[0] = 1;
    m->set_bone_weights(std::move(weights));
    m->set_bind_poses({plat::mat4(1.0f), plat::mat4(1.0f)});
    m->recalculate_bounds();
    return m;
}

std::shared_ptr<const plat::animator_controller> controller(const baking_rig& rig) {
    auto c = std::make_shared<plat::animator_controller>();
    const std::vector<std::string> names =
        rig.states.empty() ? std::vector<std::string>(sim::nombres_estados.begin(), sim::nombres_estados.end())
                           : rig.states;
    for (const std::string& name : names) {
        // The index comes from the battle's order, not from the place in rig.states. With states
        // holding only "death", i is 10, so the arm goes from 100 to 130 degrees and the length is
        // lengths[10], though it is the controller's first clip.
        const int i = index_of(name);
        auto clip = std::make_shared<plat::animation_clip>();
        clip->name = name;
        clip->length = static_cast<std::size_t>(i) < rig.lengths.size() ? rig.lengths[i] : 1.0f;
        clip->loop = name != "death" && name != "death2";
        clip->tracks.push_back({"arm",
                                {{0.0f, turned(baking_rig::angle_at(i, 0.0f))},
                                 {clip->length, turned(baking_rig::angle_at(i, 1.0f))}}});
        const int estado = c->add_state(name, c->add_clip(clip));
        c->add_transition(name, estado, 0.1f);
    }
    return c;
}

}  // namespace

std::shared_ptr<plat::object_template> baking_rig::make() const {
    auto made = std::make_shared<plat::object_template>("rig");
    plat::scene_object& root = made->root();
    plat::scene_object& base = root.create_child("base");
    plat::scene_object& arm = base.create_child("arm");
    auto& skin = root.create_child("mesh").add_component<plat::skinned_mesh_renderer>();
    skin.set_shared_mesh(arm_mesh());
    skin.bones = {plat::handle<plat::scene_object>(base), plat::handle<plat::scene_object>(arm)};
    skin.root_bone = base;
    // One material for each sub-mesh, in the order of the set_triangles calls: "mount" for 0,
    // "team" for 1.
    skin.set_shared_materials({std::make_shared<plat::material>("mount"), std::make_shared<plat::material>("team")});
    root.add_component<plat::animator>(controller(*this));
    return made;
}

// Vertex 0 starts at (1, 0, 0), so a turn by a moves it to (cos a, sin a). The largest angle,
// state 11 at its end, is 110 + 30 = 140, below the 180 at which atan2 wraps.
float baking_rig::baked_angle(const plat::mesh& baked) {
    const plat::vec3 v = baked.positions()[0];
    return glm::degrees(std::atan2(v.y, v.x));
}

}  // namespace test_support
