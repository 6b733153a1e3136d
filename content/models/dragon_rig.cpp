/*
 * Lays out the dragon's points in model space and adds its bones to a skeleton. Most points are
 * chained offsets from the body centre, so moving one shifts those derived from it; the head base
 * is given outright and does not follow. The filled rig then serves both the geometry, which uses
 * points and bones, and the motion, which uses the bones.
 */
#include "content/models/dragon_rig.h"

namespace content {

dragon_rig add_dragon(plat::skeleton& skeleton, int parent) {
    // The struct has no default values, so every bone index and point has to be assigned before
    // the return.
    dragon_rig d;
    const plat::vec3 centre{0, 0.95f, 0};
    d.chest = centre + plat::vec3(0, 0.05f, 0.45f);
    d.hips = centre + plat::vec3(0, 0, -0.45f);
    d.neck_base = d.chest + plat::vec3(0, 0.08f, 0.15f);
    d.head_base = {0, 1.35f, 1.05f};
    d.snout = d.head_base + plat::vec3(0, -0.05f, 0.45f);
    d.tail_base = d.hips + plat::vec3(0, 0, -0.15f);
    d.tail_mid = d.tail_base + plat::vec3(0, -0.1f, -0.75f);
    // Adding up the offsets puts the tip at y = 0.8 and z = -2.15.
    d.tail_tip = d.tail_mid + plat::vec3(0, -0.05f, -0.8f);
    d.shoulder_l = d.chest + plat::vec3(0.2f, 0.15f, -0.1f);
    d.shoulder_r = d.chest + plat::vec3(-0.2f, 0.15f, -0.1f);
    d.wing_elbow_l = d.shoulder_l + plat::vec3(0.8f, 0.25f, -0.1f);
    d.wing_elbow_r = d.shoulder_r + plat::vec3(-0.8f, 0.25f, -0.1f);
    // Left is +x for a dragon facing +z. The offsets 0.2 + 0.8 + 0.9 put each tip 1.9 from the
    // middle, a span of 3.8.
    d.wing_tip_point_l = d.wing_elbow_l + plat::vec3(0.9f, -0.1f, -0.35f);
    d.wing_tip_point_r = d.wing_elbow_r + plat::vec3(-0.9f, -0.1f, -0.35f);
    const plat::vec3 tops[4] = {d.chest + plat::vec3(0.18f, -0.15f, -0.05f), d.chest + plat::vec3(-0.18f, -0.15f, -0.05f),
                                d.hips + plat::vec3(0.2f, -0.12f, 0.05f), d.hips + plat::vec3(-0.2f, -0.12f, 0.05f)};
    // Parents go first, because add_bone_at looks up the parent's bind position in the skeleton.
    d.body = add_bone_at(skeleton, "body", parent, centre);
    d.neck = add_bone_at(skeleton, "neck", d.body, d.neck_base);
    d.head = add_bone_at(skeleton, "head", d.neck, d.head_base);
    d.jaw = add_bone_at(skeleton, "jaw", d.head, d.head_base + plat::vec3(0, -0.08f, 0.05f));
    d.tail1 = add_bone_at(skeleton, "tail.1", d.body, d.tail_base);
    d.tail2 = add_bone_at(skeleton, "tail.2", d.tail1, d.tail_mid);
    d.wing_l = add_bone_at(skeleton, "wing.L", d.body, d.shoulder_l);
    d.wing_tip_l = add_bone_at(skeleton, "wing.L.tip", d.wing_l, d.wing_elbow_l);
    d.wing_r = add_bone_at(skeleton, "wing.R", d.body, d.shoulder_r);
    d.wing_tip_r = add_bone_at(skeleton, "wing.R.tip", d.wing_r, d.wing_elbow_r);
    // Front pair first, then back: the foot offset below and crash in dragon_motion both tell them
    // apart by i < 2.
    static const char* names[4] = {"leg.FL", "leg.FR", "leg.BL", "leg.BR"};
    for (int i = 0; i < 4; ++i) {
        d.leg_top[i] = tops[i];
        d.leg_foot[i] = tops[i] + plat::vec3(0, -0.45f, i < 2 ? 0.05f : -0.05f);
        d.leg[i] = add_bone_at(skeleton, names[i], d.body, tops[i]);
    }
    return d;
}

}  // namespace content
