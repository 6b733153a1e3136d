#pragma once

#include "content/models/humanoid_rig.h"

namespace content {

// A four-legged mount and its rider. The mount faces +z; the rider sits on the saddle.
struct mount_rig {
    int body, neck, head, tail;
    int leg_upper[4], leg_lower[4];  // front left, front right, back left, back right

    plat::vec3 chest, rump, withers, poll, muzzle, tail_root;
    plat::vec3 hip[4], knee[4], hoof[4];
    float body_radius = 0.15f;
    humanoid_rig rider;
};

struct mount_build {
    float length = 1.0f;  // along z
    float leg = 1.0f;     // leg length against a horse
    float size = 1.0f;    // the whole mount
};

mount_rig add_mount(plat::skeleton& skeleton, int parent, const mount_build& build, float rider_height,
                    float rider_width);

}  // namespace content
