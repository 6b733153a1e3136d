/*
 * Lays out the joints of a human figure around a given pelvis, then hangs a bone on each joint
 * that has to turn. Joints are worked out first because the bones are placed on them, and each
 * parent bone is added before its children, which need its index. Hands, ankles and the chest top
 * stay plain points for placing geometry.
 */
#include "content/models/humanoid_rig.h"

namespace content {

humanoid_rig add_humanoid(plat::skeleton& skeleton, int parent, plat::vec3 pelvis, float height, float width,
                          stance pose, const std::string& prefix) {
    humanoid_rig r;
    r.height = height;
    r.width = width;
    // The head follows only half of the height change, so small figures keep larger heads: height
    // 0.6 gives 0.085 * 0.8 = 0.068, not 0.051.
    r.head_radius = 0.085f * (0.5f + 0.5f * height);
    // Offsets from the pelvis of a human one unit tall, scaled by the build.
    const auto at = [&](float x, float y, float z) { return pelvis + plat::vec3(x * width, y * height, z * width); };
    r.pelvis = pelvis;
    r.chest_top = at(0, 0.32f, 0);
    r.neck = at(0, 0.34f, 0);
    r.head_centre = r.neck + plat::vec3(0, r.head_radius * 1.05f, 0.01f);
    r.shoulder_l = at(0.15f, 0.30f, 0);
    r.shoulder_r = at(-0.15f, 0.30f, 0);
    // Forearms held forward: the bind pose is the ready stance, weapon in hand.
    r.elbow_l = at(0.165f, 0.14f, -0.02f);
    r.elbow_r = at(-0.165f, 0.14f, -0.02f);
    r.hand_l = at(0.165f, 0.12f, 0.15f);
    r.hand_r = at(-0.165f, 0.12f, 0.15f);
    r.hip_l = at(0.07f, -0.02f, 0);
    r.hip_r = at(-0.07f, -0.02f, 0);
    if (pose == stance::standing) {
        r.knee_l = at(0.07f, -0.23f, 0.01f);
        r.knee_r = at(-0.07f, -0.23f, 0.01f);
        r.ankle_l = at(0.07f, -0.42f, 0);
        r.ankle_r = at(-0.07f, -0.42f, 0);
    } else {
        // Astride a mount: knees forward and twice as far apart as when standing.
        r.knee_l = at(0.15f, -0.10f, 0.18f);
        r.knee_r = at(-0.15f, -0.10f, 0.18f);
        r.ankle_l = at(0.15f, -0.30f, 0.10f);
        r.ankle_r = at(-0.15f, -0.30f, 0.10f);
    }
    r.hips = add_bone_at(skeleton, prefix + "hips", parent, r.pelvis);
    // Head and arms hang from the spine and the thighs from the hips, so leaning the trunk leaves
    // the legs alone while moving the hips carries everything.
    r.spine = add_bone_at(skeleton, prefix + "spine", r.hips, at(0, 0.10f, 0));
    r.head = add_bone_at(skeleton, prefix + "head", r.spine, r.neck);
    r.upperarm_l = add_bone_at(skeleton, prefix + "upperarm.L", r.spine, r.shoulder_l);
    r.forearm_l = add_bone_at(skeleton, prefix + "forearm.L", r.upperarm_l, r.elbow_l);
    r.upperarm_r = add_bone_at(skeleton, prefix + "upperarm.R", r.spine, r.shoulder_r);
    r.forearm_r = add_bone_at(skeleton, prefix + "forearm.R", r.upperarm_r, r.elbow_r);
    r.thigh_l = add_bone_at(skeleton, prefix + "thigh.L", r.hips, r.hip_l);
    r.shin_l = add_bone_at(skeleton, prefix + "shin.L", r.thigh_l, r.knee_l);
    r.thigh_r = add_bone_at(skeleton, prefix + "thigh.R", r.hips, r.hip_r);
    r.shin_r = add_bone_at(skeleton, prefix + "shin.R", r.thigh_r, r.knee_r);
    return r;
}

}  // namespace content
