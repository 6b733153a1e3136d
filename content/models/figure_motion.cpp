/*
 * Poses a humanoid rig for one troop state at one moment of its clip, the phase serving as the
 * cycle of a gait and as the time of a blow or fall. On foot, a death state goes to the fall
 * alone; otherwise the legs are set first, by gait or guard stance, and the upper body after them.
 * A rider shares the gaits and blows, but its legs and root are not turned here. Angles are in
 * degrees. About x, a positive turn tips the trunk forward and swings a hanging limb back, so
 * negative values lift arms and thighs to the front.
 */
#include "content/models/figure_motion.h"

#include <algorithm>

namespace content {

namespace {

using plat::vec3;

struct gait {
    float stride;  // degrees each way
    float bend;    // knee bend in the swing
    float bob;     // hip rise, in figure heights
    float lean;    // degrees forward
};

bool moving(troop_state s) {
    return s == troop_state::walk || s == troop_state::run || s == troop_state::walk2 || s == troop_state::charge;
}

// walk2 and charge count as moving too. figure_motion tests moving() first, so on foot they get
// walking legs, and their guard arms come later from upper_body.
bool fighting(troop_state s) {
    return s == troop_state::walk2 || s == troop_state::combat1 || s == troop_state::attack ||
           s == troop_state::attack2 || s == troop_state::charge;
}

// Asked only about moving states, so the default is in effect the plain walk.
gait gait_of(troop_state s) {
    switch (s) {
        case troop_state::run: return {45, 75, 0.035f, 12};
        case troop_state::walk2: return {18, 25, 0.012f, 5};
        case troop_state::charge: return {50, 80, 0.04f, 22};
        default: return {25, 35, 0.015f, 2};
    }
}

// One wave drives both thighs with opposite signs, which keeps the legs half a cycle apart, and
// each upper arm swings against the thigh on its own side.
void walk_legs(pose& p, const humanoid_rig& r, const gait& g, float phase) {
    const float s = wave(phase);
    const float c = wave_cos(phase);
    p.rotate(r.thigh_l, {-g.stride * s, 0, 0});
    p.rotate(r.thigh_r, {g.stride * s, 0, 0});
    // A knee bends only while its own thigh travels forward; max holds it straight for the other
    // half of the cycle instead of letting it bend the wrong way.
    p.rotate(r.shin_l, {g.bend * std::max(0.0f, c), 0, 0});
    p.rotate(r.shin_r, {g.bend * std::max(0.0f, -c), 0, 0});
    // Doubling the phase lifts the hips once for each step, so twice a cycle. A run at height 1
    // rises and sinks by 0.035.
    p.move(r.hips, {0, g.bob * r.height * wave_cos(phase * 2.0f), 0});
    p.rotate(r.spine, {g.lean, 6.0f * s, 0});
    p.rotate(r.upperarm_l, {10.0f * s, 0, 0});
    p.rotate(r.upperarm_r, {-10.0f * s, 0, 0});
}

// Left leg forward, right leg back, both spread by 6 degrees. Bent knees shorten the legs, so the
// hips sink with them: at height 1 they hover between 0.024 and 0.036 below their rest.
void guard_legs(pose& p, const humanoid_rig& r, float phase) {
    p.rotate(r.thigh_l, {-14, 0, 6});
    p.rotate(r.thigh_r, {8, 0, -6});
    p.rotate(r.shin_l, {20, 0, 0});
    p.rotate(r.shin_r, {16, 0, 0});
    p.move(r.hips, {0, -0.03f * r.height + 0.006f * r.height * wave(phase), 0});
}

// The weapon arm's blow; the bow is drawn with both arms and loosed at 0.4 of the clip.
void first_blow(pose& p, const humanoid_rig& r, weapon w, float t) {
    switch (w) {
        case weapon::spear:
            // The upright spear comes down level and drives forward.
            p.rotate(r.upperarm_r, {curve(t, {{0, 0}, {0.3f, 10}, {0.45f, -35}, {0.65f, -35}, {1, 0}}), 0, 0});
            // The x turns add up along spine, upper arm and forearm. At 0.45 they make 18 - 35 +
            // 105 = 88 degrees, which lays an upright shaft almost level, so changing one curve
            // means balancing the other two.
            p.rotate(r.forearm_r, {curve(t, {{0, 0}, {0.3f, 60}, {0.45f, 105}, {0.65f, 105}, {1, 0}}), 0, 0});
            p.rotate(r.spine, {curve(t, {{0, 0}, {0.3f, -8}, {0.45f, 18}, {1, 0}}), 0, 0});
            p.move(r.hips, {0, 0, curve(t, {{0, 0}, {0.45f, 0.06f}, {1, 0}}) * r.height});
            break;
        case weapon::lance:
            // The lance, already pointing forward, dips level and lunges.
            p.rotate(r.upperarm_r, {curve(t, {{0, 0}, {0.3f, -15}, {0.45f, 20}, {0.65f, 20}, {1, 0}}), 0, 0});
            p.rotate(r.forearm_r, {curve(t, {{0, 0}, {0.45f, 8}, {0.65f, 8}, {1, 0}}), 0, 0});
            p.rotate(r.spine, {curve(t, {{0, 0}, {0.3f, -10}, {0.45f, 20}, {1, 0}}), 0, 0});
            break;
        case weapon::bow:
            p.rotate(r.upperarm_l, {curve(t, {{0, 0}, {0.2f, -80}, {0.7f, -80}, {1, 0}}), 0, 0});
            // Cancels the upper arm's -80, so the arm rises while the forearm keeps pointing
            // forward as in the bind pose.
            p.rotate(r.forearm_l, {curve(t, {{0, 0}, {0.2f, 80}, {0.7f, 80}, {1, 0}}), 0, 0});
            p.rotate(r.upperarm_r, {curve(t, {{0, 0}, {0.2f, -80}, {0.7f, -80}, {1, 0}}), 0, 0});
            // The draw pulls back to -65 by 0.38, and the jump to 10 by 0.42 is the string hand
            // letting go. These two keys fix the moment of release.
            p.rotate(r.forearm_r, {curve(t, {{0, 0}, {0.2f, 20}, {0.38f, -65}, {0.42f, 10}, {0.7f, 10}, {1, 0}}), 0, 0});
            p.rotate(r.spine, {0, curve(t, {{0, 0}, {0.2f, -25}, {0.7f, -25}, {1, 0}}), 0});
            break;
        case weapon::staff:
            p.rotate(r.upperarm_r, {curve(t, {{0, -10}, {0.3f, -130}, {0.5f, -60}, {0.75f, -60}, {1, -10}}), 0, 0});
            p.rotate(r.upperarm_l, {curve(t, {{0, 0}, {0.5f, -75}, {0.75f, -75}, {1, 0}}), 0, 0});
            p.rotate(r.spine, {curve(t, {{0, 0}, {0.3f, -10}, {0.5f, 15}, {1, 0}}), 0, 0});
            break;
        default: {
            const float reach = w == weapon::club ? 165.0f : 150.0f;
            // Both arm bones start and end at -15, the angles guard_arms holds, so the blow leaves
            // and rejoins the combat stance without a jump. The downswing is the fast part: a
            // sword arm goes from -150 to 10 within 0.15 of the clip.
            p.rotate(r.upperarm_r, {curve(t, {{0, -15}, {0.35f, -reach}, {0.5f, 10}, {0.7f, 10}, {1, -15}}), 0, 0});
            p.rotate(r.forearm_r, {curve(t, {{0, -15}, {0.35f, -50}, {0.5f, 10}, {1, -15}}), 0, 0});
            p.rotate(r.spine, {curve(t, {{0, 0}, {0.35f, -12}, {0.5f, w == weapon::club ? 30.0f : 20.0f}, {0.75f, 8}, {1, 0}}),
                               0, 0});
            break;
        }
    }
}

void second_blow(pose& p, const humanoid_rig& r, weapon w, float t) {
    switch (w) {
        case weapon::spear:
            // Overhand: the spear tips over the shoulder and stabs down.
            p.rotate(r.upperarm_r, {curve(t, {{0, 0}, {0.35f, -120}, {0.5f, -60}, {0.7f, -60}, {1, 0}}), 0, 0});
            p.rotate(r.forearm_r, {curve(t, {{0, 0}, {0.35f, 40}, {0.5f, 90}, {0.7f, 90}, {1, 0}}), 0, 0});
            p.rotate(r.spine, {curve(t, {{0, 0}, {0.5f, 25}, {1, 0}}), curve(t, {{0, 0}, {0.5f, -15}, {1, 0}}), 0});
            break;
        case weapon::lance:
            p.rotate(r.upperarm_r, {curve(t, {{0, 0}, {0.35f, -30}, {0.55f, 35}, {0.7f, 35}, {1, 0}}), 0,
                                    curve(t, {{0, 0}, {0.35f, -25}, {0.55f, 10}, {1, 0}})});
            p.rotate(r.spine, {curve(t, {{0, 0}, {0.55f, 20}, {1, 0}}), curve(t, {{0, 0}, {0.35f, 25}, {0.55f, -20}, {1, 0}}), 0});
            break;
        // Both attack states share one shot, so an arrow leaves at the same point of either clip.
        case weapon::bow:
            first_blow(p, r, w, t);
            break;
        case weapon::staff:
            p.rotate(r.upperarm_r, {curve(t, {{0, -10}, {0.4f, -165}, {0.7f, -165}, {1, -10}}), 0, 0});
            p.rotate(r.upperarm_l, {curve(t, {{0, 0}, {0.4f, -165}, {0.7f, -165}, {1, 0}}), 0, 0});
            p.rotate(r.head, {curve(t, {{0, 0}, {0.4f, -25}, {0.7f, -25}, {1, 0}}), 0, 0});
            break;
        default:
            // A sideways sweep: the z turn lifts the arm out from the body while the trunk winds
            // up to 45 degrees, then the trunk swings through 85 degrees between 0.4 and 0.6 and
            // carries the arm round.
            p.rotate(r.upperarm_r, {curve(t, {{0, -15}, {0.4f, -45}, {0.6f, -60}, {1, -15}}), 0,
                                    curve(t, {{0, 0}, {0.4f, -80}, {0.6f, -20}, {1, 0}})});
            p.rotate(r.spine, {0, curve(t, {{0, 0}, {0.4f, 45}, {0.6f, -40}, {1, 0}}), 0});
            break;
    }
}

void guard_arms(pose& p, const humanoid_rig& r, const outfit& o) {
    // A bow gets no guard angles, so its arms keep what the gait gave them or stay in the bind
    // pose.
    if (o.arms == weapon::bow) return;
    p.rotate(r.upperarm_r, {-15, 0, 0});
    p.rotate(r.forearm_r, {-15, 0, 0});
    if (o.guard != shield::none) p.rotate(r.upperarm_l, {-20, 0, 0});
}

void upper_body(pose& p, const humanoid_rig& r, const outfit& o, troop_state s, float phase) {
    switch (s) {
        case troop_state::attack: first_blow(p, r, o.arms, phase); break;
        case troop_state::attack2: second_blow(p, r, o.arms, phase); break;
        case troop_state::idle:
            p.rotate(r.spine, {2.0f * wave(phase), 0, 0});
            // Set off from the trunk by a quarter of a cycle, so the head does not nod in step
            // with it.
            p.rotate(r.head, {2.0f * wave(phase, 0.25f), 0, 0});
            break;
        case troop_state::idle1:
            p.rotate(r.head, {0, 40.0f * wave(phase), 0});
            p.rotate(r.spine, {0, 8.0f * wave(phase), 0});
            break;
        case troop_state::idle3:
            // The arm goes up, dips by 20 degrees at 0.45 and rises again. It is back at 0 by
            // 0.85, which leaves a pause before the clip repeats.
            p.rotate(r.upperarm_r, {curve(phase, {{0, 0}, {0.3f, -150}, {0.45f, -130}, {0.6f, -150}, {0.85f, 0}}), 0, 0});
            if (o.arms == weapon::staff) {
                p.rotate(r.upperarm_l, {curve(phase, {{0, 0}, {0.3f, -150}, {0.6f, -150}, {0.85f, 0}}), 0, 0});
            }
            p.rotate(r.head, {curve(phase, {{0, 0}, {0.3f, -20}, {0.6f, -20}, {0.85f, 0}}), 0, 0});
            break;
        default:
            // Of the fighting states, walk2, combat1 and charge arrive here, as the attacks have
            // their own cases. A plain walk or run gets nothing more.
            if (fighting(s)) guard_arms(p, r, o);
            break;
    }
}

// The whole body turns about `root` at the feet while the knees buckle early, around 0.3, and
// straighten again on the way down. Several curves end before 1 and rely on the last key being
// held, so that the body stays down.
void fall(pose& p, const humanoid_rig& r, bool backwards, float t, int root) {
    const float h = r.height;
    if (backwards) {
        p.rotate(root, {curve(t, {{0, 0}, {0.2f, -5}, {0.85f, -90}}), 0, 0});
        // The turn lays the body's middle line at ground level, which would sink half its
        // thickness; this lift, a tenth of the height, brings it up as it lands.
        p.move(root, {0, curve(t, {{0, 0}, {0.6f, 0}, {0.85f, 0.1f * h}}), 0});
        p.rotate(r.spine, {curve(t, {{0, 0}, {0.3f, -25}, {1, -8}}), 0, 0});
        p.rotate(r.thigh_l, {curve(t, {{0, 0}, {0.3f, -30}, {1, -5}}), 0, 0});
        p.rotate(r.thigh_r, {curve(t, {{0, 0}, {0.3f, -20}, {1, 0}}), 0, 0});
        p.rotate(r.shin_l, {curve(t, {{0, 0}, {0.3f, 45}, {1, 5}}), 0, 0});
        p.rotate(r.shin_r, {curve(t, {{0, 0}, {0.3f, 35}, {1, 10}}), 0, 0});
    } else {
        p.rotate(root, {curve(t, {{0, 0}, {0.3f, 4}, {0.85f, 88}}), 0, 0});
        p.move(root, {0, curve(t, {{0, 0}, {0.6f, 0}, {0.85f, 0.08f * h}}), 0});
        p.rotate(r.spine, {curve(t, {{0, 0}, {0.3f, 30}, {1, 5}}), 0, 0});
        p.rotate(r.thigh_l, {curve(t, {{0, 0}, {0.35f, -50}, {1, 0}}), 0, 0});
        p.rotate(r.thigh_r, {curve(t, {{0, 0}, {0.35f, -45}, {1, 5}}), 0, 0});
        p.rotate(r.shin_l, {curve(t, {{0, 0}, {0.35f, 90}, {1, 10}}), 0, 0});
        p.rotate(r.shin_r, {curve(t, {{0, 0}, {0.35f, 80}, {1, 0}}), 0, 0});
    }
    p.rotate(r.upperarm_l, {0, 0, curve(t, {{0, 0}, {0.9f, 70}})});
    p.rotate(r.upperarm_r, {0, 0, curve(t, {{0, 0}, {0.9f, -70}})});
    p.rotate(r.head, {curve(t, {{0, 0}, {0.85f, backwards ? -15.0f : 15.0f}}), 0, 0});
}

}  // namespace

void figure_motion(pose& p, const humanoid_rig& r, const outfit& o, troop_state s, float phase, int root) {
    // death falls backwards and death2 forwards. Returning here keeps gait and stance from mixing
    // into the fall.
    if (s == troop_state::death || s == troop_state::death2) {
        fall(p, r, s == troop_state::death, phase, root);
        return;
    }
    if (moving(s)) {
        walk_legs(p, r, gait_of(s), phase);
    } else if (fighting(s)) {
        guard_legs(p, r, phase);
    }
    upper_body(p, r, o, s, phase);
}

void rider_motion(pose& p, const humanoid_rig& r, const outfit& o, troop_state s, float phase) {
    // No root turn here: the rider slumps back to -30, settles at -20 and lets the arms drop
    // outwards.
    if (s == troop_state::death || s == troop_state::death2) {
        p.rotate(r.spine, {curve(phase, {{0, 0}, {0.5f, -30}, {1, -20}}), 0, 0});
        p.rotate(r.upperarm_l, {0, 0, curve(phase, {{0, 0}, {0.8f, 60}})});
        p.rotate(r.upperarm_r, {0, 0, curve(phase, {{0, 0}, {0.8f, -60}})});
        return;
    }
    if (moving(s)) {
        const gait g = gait_of(s);
        p.rotate(r.spine, {g.lean, 0, 0});
        // Half the bob of a figure on foot: a charge at height 1 moves the hips by 0.02 instead of
        // 0.04.
        p.move(r.hips, {0, 0.5f * g.bob * r.height * wave_cos(phase * 2.0f), 0});
    }
    // The lance is held lowered instead of taking the guard arms, which would raise it. With the
    // charge's lean the turns add up to 22 + 18 + 8 = 48 degrees, the same as first_blow reaches
    // at 0.45 (20 + 20 + 8).
    if (s == troop_state::charge && o.arms == weapon::lance) {
        p.rotate(r.upperarm_r, {18, 0, 0});
        p.rotate(r.forearm_r, {8, 0, 0});
        return;
    }
    upper_body(p, r, o, s, phase);
}

}  // namespace content
