#pragma once

#include "content/models/bone_placement.h"

namespace content {

// A winged dragon facing +z, its body held above the ground as it flies low.
struct dragon_rig {
    int body, neck, head, jaw, tail1, tail2;
    int wing_l, wing_tip_l, wing_r, wing_tip_r;
    int leg[4];

    plat::vec3 chest, hips, neck_base, head_base, snout, tail_base, tail_mid, tail_tip;
    plat::vec3 shoulder_l, wing_elbow_l, wing_tip_point_l, shoulder_r, wing_elbow_r, wing_tip_point_r;
    plat::vec3 leg_top[4], leg_foot[4];
};

dragon_rig add_dragon(plat::skeleton& skeleton, int parent);

}  // namespace content
