#include "content/models/mount_rig.h"

namespace content {

mount_rig add_mount(plat::skeleton& skeleton, int parent, const mount_build& b, float rider_height,
                    float rider_width) {
    mount_rig m;
    const float s = b.size;
    const float leg = 0.46f * b.leg * s;
    const float back = leg + 0.16f * s;
    const float half = 0.36f * b.length * s;
    m.body_radius = 0.15f * s;
    m.chest = {0, back, half};
    m.rump = {0, back, -half};
    m.withers = {0, back + 0.08f * s, half * 0.7f};
    m.poll = {0, back + 0.36f * s, half + 0.22f * s};
    m.muzzle = m.poll + plat::vec3(0, -0.10f * s, 0.24f * s);
    m.tail_root = m.rump + plat::vec3(0, 0.05f * s, -0.04f * s);
    const float side = 0.09f * s;
    const plat::vec3 hips[4] = {{side, leg, half * 0.85f}, {-side, leg, half * 0.85f},
                                {side, leg, -half * 0.85f}, {-side, leg, -half * 0.85f}};
    m.body = add_bone_at(skeleton, "body", parent, {0, back, 0});
    m.neck = add_bone_at(skeleton, "neck", m.body, m.withers);
    m.head = add_bone_at(skeleton, "mount.head", m.neck, m.poll);
    m.tail = add_bone_at(skeleton, "tail", m.body, m.tail_root);
    static const char* names[4] = {"leg.FL", "leg.FR", "leg.BL", "leg.BR"};
    for (int i = 0; i < 4; ++i) {
        m.hip[i] = hips[i];
        m.knee[i] = hips[i] - plat::vec3(0, leg * 0.5f, 0);
        m.hoof[i] = {hips[i].x, 0.0f, hips[i].z};
        m.leg_upper[i] = add_bone_at(skeleton, std::string(names[i]) + ".upper", m.body, m.hip[i]);
        m.leg_lower[i] = add_bone_at(skeleton, std::string(names[i]) + ".lower", m.leg_upper[i], m.knee[i]);
    }
    const plat::vec3 saddle{0, back + m.body_radius + 0.05f * s, 0.02f};
    m.rider = add_humanoid(skeleton, m.body, saddle, rider_height, rider_width, stance::seated, "rider.");
    return m;
}

}  // namespace content
