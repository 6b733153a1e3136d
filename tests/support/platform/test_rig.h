#pragma once

#include "platform/anim/animator.h"
#include "platform/anim/skeleton.h"
#include "platform/core/scene_object.h"

#include <memory>
#include <vector>

namespace test_support {

// A three-bone arm standing on +y: "hips" at the origin, "arm" one unit up, "hand" one
// more. Clips (one second each): "rest" holds the bind pose; "swing" turns the arm from
// 0 to 90 degrees about z and loops; "lift" raises the hips from 0 to 2 and keys no other
// bone; "fall" turns the arm to -90 over two seconds and holds there.
struct test_rig {
    static std::shared_ptr<const plat::skeleton> make_skeleton();
    // States "Idle", "swing", "lift" and "fall" on those clips, each with a trigger of its
    // name from any state fading over `fade_seconds`.
    static std::shared_ptr<const plat::animator_controller> make_controller(float fade_seconds);

    // Builds the bones under `root` and adds an animator with the controller.
    explicit test_rig(plat::scene_object& root, float fade_seconds = 0.5f);

    plat::scene_object& root;
    std::vector<plat::scene_object*> bones;
    plat::animator& anim;

    float arm_angle_degrees() const;
    float hips_height() const;
};

}  // namespace test_support
