#include "content/models/mount_motion.h"

#include "content/models/figure_motion.h"

#include <algorithm>

namespace content {

namespace {

constexpr int front_left = 0, front_right = 1, back_left = 2, back_right = 3;

// Each leg's swing, its phase offset in cycles, and how much its lower leg folds.
void legs_in_gait(pose& p, const mount_rig& m, float stride, const float (&offsets)[4], float fold, float phase) {
    for (int i = 0; i < 4; ++i) {
        const float s = wave(phase, offsets[i]);
        const float c = wave_cos(phase, offsets[i]);
        p.rotate(m.leg_upper[i], {-stride * s, 0, 0});
        const float bend = fold * std::max(0.0f, c);
        p.rotate(m.leg_lower[i], {i < 2 ? bend : -0.7f * bend, 0, 0});
    }
}

void walk(pose& p, const mount_rig& m, float stride, float phase) {
    static constexpr float offsets[4] = {0.0f, 0.5f, 0.5f, 0.0f};
    legs_in_gait(p, m, stride, offsets, 35.0f, phase);
    p.move(m.body, {0, 0.012f * wave_cos(phase * 2.0f), 0});
    p.rotate(m.neck, {5.0f * wave(phase * 2.0f), 0, 0});
    p.rotate(m.tail, {0, 8.0f * wave(phase), 0});
}

void gallop(pose& p, const mount_rig& m, float stride, float phase) {
    static constexpr float offsets[4] = {0.0f, 0.1f, 0.5f, 0.6f};
    legs_in_gait(p, m, stride, offsets, 70.0f, phase);
    p.rotate(m.body, {6.0f * wave(phase), 0, 0});
    p.move(m.body, {0, 0.05f * wave_cos(phase), 0});
    p.rotate(m.neck, {10.0f * wave(phase, 0.25f), 0, 0});
    p.rotate(m.tail, {-20.0f, 0, 0});
}

void stand(pose& p, const mount_rig& m, float phase, bool paw) {
    p.rotate(m.neck, {4.0f * wave(phase), 0, 0});
    p.rotate(m.tail, {0, 12.0f * wave(phase), 0});
    if (paw) {
        p.rotate(m.leg_upper[front_left], {curve(phase, {{0, 0}, {0.25f, -40}, {0.5f, 0}, {0.75f, -40}, {1, 0}}), 0, 0});
        p.rotate(m.leg_lower[front_left], {curve(phase, {{0, 0}, {0.25f, 60}, {0.5f, 0}, {0.75f, 60}, {1, 0}}), 0, 0});
    }
}

void rear(pose& p, const mount_rig& m, float t) {
    const float lift = curve(t, {{0, 0}, {0.4f, 1}, {0.7f, 1}, {1, 0}});
    p.rotate(m.body, {-28.0f * lift, 0, 0});
    p.move(m.body, {0, 0.15f * lift, -0.1f * lift});
    p.rotate(m.leg_upper[back_left], {28.0f * lift, 0, 0});
    p.rotate(m.leg_upper[back_right], {28.0f * lift, 0, 0});
    p.rotate(m.leg_upper[front_left], {-55.0f * lift, 0, 0});
    p.rotate(m.leg_upper[front_right], {-40.0f * lift, 0, 0});
    p.rotate(m.leg_lower[front_left], {90.0f * lift, 0, 0});
    p.rotate(m.leg_lower[front_right], {80.0f * lift, 0, 0});
    p.rotate(m.neck, {-20.0f * lift, 0, 0});
}

void collapse(pose& p, const mount_rig& m, bool on_side, float t, int root) {
    const float down = curve(t, {{0, 0}, {0.75f, 1}});
    if (on_side) {
        p.rotate(root, {0, 0, 88.0f * down});
        p.move(root, {0, m.body_radius * 0.8f * down, 0});
        for (int i = 0; i < 4; ++i) p.rotate(m.leg_upper[i], {(i % 2 == 0 ? 15.0f : -15.0f) * down, 0, 0});
    } else {
        // The legs give way first, then the mount rolls onto its left side.
        const float buckle = curve(t, {{0, 0}, {0.45f, 1}});
        const float roll = curve(t, {{0.35f, 0}, {0.85f, 1}});
        p.move(m.body, {0, -m.hip[0].y * 0.45f * buckle, 0});
        for (int i = 0; i < 4; ++i) {
            p.rotate(m.leg_upper[i], {(i < 2 ? -50.0f : 50.0f) * buckle, 0, 0});
            p.rotate(m.leg_lower[i], {(i < 2 ? 90.0f : -90.0f) * buckle, 0, 0});
        }
        p.rotate(root, {0, 0, -85.0f * roll});
        p.move(root, {0, m.body_radius * 0.8f * roll, 0});
        p.rotate(m.neck, {30.0f * buckle, 0, 0});
    }
    p.rotate(m.tail, {30.0f * down, 0, 0});
}

}  // namespace

void mounted_motion(pose& p, const mount_rig& m, const outfit& rider, troop_state s, float phase, int root) {
    switch (s) {
        case troop_state::walk: walk(p, m, 22.0f, phase); break;
        case troop_state::walk2: walk(p, m, 15.0f, phase); break;
        case troop_state::run: gallop(p, m, 40.0f, phase); break;
        case troop_state::charge: gallop(p, m, 48.0f, phase); break;
        case troop_state::attack2: rear(p, m, phase); break;
        case troop_state::idle1:
            stand(p, m, phase, false);
            p.rotate(m.neck, {0, 25.0f * wave(phase), 0});
            break;
        case troop_state::combat1:
        case troop_state::idle3: stand(p, m, phase, true); break;
        case troop_state::death: collapse(p, m, true, phase, root); break;
        case troop_state::death2: collapse(p, m, false, phase, root); break;
        default: stand(p, m, phase, false); break;
    }
    rider_motion(p, m.rider, rider, s, phase);
}

}  // namespace content
