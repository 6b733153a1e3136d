#pragma once

#include "content/models/bone_placement.h"

#include <string>

namespace content {

// The bones and joints of a two-legged figure. Model space: y up, +z forward, +x the
// figure's left; feet on y = 0 when standing.
struct humanoid_rig {
    int hips, spine, head;
    int upperarm_l, forearm_l, upperarm_r, forearm_r;
    int thigh_l, shin_l, thigh_r, shin_r;

    // Joints in the bind pose.
    plat::vec3 pelvis, chest_top, neck, head_centre;
    plat::vec3 shoulder_l, elbow_l, hand_l, shoulder_r, elbow_r, hand_r;
    plat::vec3 hip_l, knee_l, ankle_l, hip_r, knee_r, ankle_r;
    float height = 1.0f;  // of a human, about one world unit tall
    float width = 1.0f;
    float head_radius = 0.085f;
};

enum class stance { standing, seated };

// Adds the figure's bones to `skeleton` under `parent`, its pelvis at `pelvis` in model
// space, named with `prefix` so two figures can share a skeleton.
humanoid_rig add_humanoid(plat::skeleton& skeleton, int parent, plat::vec3 pelvis, float height, float width,
                          stance pose, const std::string& prefix = "");

}  // namespace content
