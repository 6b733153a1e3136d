/*
 * Poses the dragon's bones for a troop state at a given phase of its clip, where phase runs from 0
 * to 1. Every state but the two deaths starts from flap, with its own beat count and reach, and
 * some add a neck, jaw, body or tail movement on top. The deaths use crash instead, which also
 * moves the root bone. Angles are in degrees.
 */
#include "content/models/dragon_motion.h"

namespace content {

namespace {

// Wing beats per clip cycle and their reach, with the body rising against each beat.
void flap(pose& p, const dragon_rig& d, float beats, float reach, float phase) {
    const float s = wave(phase * beats);
    const float lag = wave(phase * beats, -0.15f);
    // The wings lie on opposite sides of x = 0, so opposite turns about z raise both together.
    // With s = 1 and a reach of 30 each wing rises 30 degrees while the body sinks 0.06.
    p.rotate(d.wing_l, {0, 0, reach * s});
    p.rotate(d.wing_r, {0, 0, -reach * s});
    p.rotate(d.wing_tip_l, {0, 0, 0.6f * reach * lag});
    p.rotate(d.wing_tip_r, {0, 0, -0.6f * reach * lag});
    p.move(d.body, {0, -0.06f * s, 0});
    p.rotate(d.tail1, {0, 10.0f * wave(phase), 0});
    p.rotate(d.tail2, {0, 15.0f * wave(phase, -0.2f), 0});
    // A turn of 25 about x swings the hanging legs backwards for flight.
    for (int i = 0; i < 4; ++i) p.rotate(d.leg[i], {25.0f, 0, 0});
}

// The neck rears back until 0.3, lunges forward by 0.45 and holds there until 0.8. The head is a
// child of the neck, so their turns add up: -35 at 0.3, then 27 during the hold. The jaw is fully
// open at 0.4, just before the lunge ends. All curves start and end at 0, so the clip joins the
// plain flap without a jump.
void breathe_fire(pose& p, const dragon_rig& d, float t) {
    p.rotate(d.neck, {curve(t, {{0, 0}, {0.3f, -25}, {0.45f, 15}, {0.8f, 15}, {1, 0}}), 0, 0});
    p.rotate(d.head, {curve(t, {{0, 0}, {0.3f, -10}, {0.45f, 12}, {0.8f, 12}, {1, 0}}), 0, 0});
    p.rotate(d.jaw, {curve(t, {{0, 0}, {0.4f, 35}, {0.8f, 35}, {1, 0}}), 0, 0});
}

// The tail swings against the body: at 0.35 the body is at 30 and tail1 at -35, and by 0.6 both
// have reversed. The keys of tail2 come 0.05 later, which gives a whip-like follow-through.
void lash(pose& p, const dragon_rig& d, float t) {
    p.rotate(d.body, {0, curve(t, {{0, 0}, {0.35f, 30}, {0.6f, -25}, {1, 0}}), 0});
    p.rotate(d.tail1, {0, curve(t, {{0, 0}, {0.35f, -35}, {0.6f, 40}, {1, 0}}), 0});
    p.rotate(d.tail2, {0, curve(t, {{0, 0}, {0.4f, -40}, {0.65f, 45}, {1, 0}}), 0});
    p.rotate(d.jaw, {curve(t, {{0, 0}, {0.5f, 20}, {1, 0}}), 0, 0});
}

void crash(pose& p, const dragon_rig& d, bool roll, float t, int root) {
    // The fall is complete at 0.7 of the clip, and no key leads back to 0, as the dragon stays
    // down.
    const float down = curve(t, {{0, 0}, {0.7f, 1}});
    p.move(root, {0, -0.7f * down, 0});
    if (roll) p.rotate(root, {0, 0, 70.0f * down});
    p.rotate(root, {roll ? 0.0f : 10.0f * down, 0, 0});
    p.rotate(d.wing_l, {0, 0, -35.0f * down});
    p.rotate(d.wing_r, {0, 0, 35.0f * down});
    p.rotate(d.neck, {25.0f * down, roll ? 20.0f * down : 0.0f, 0});
    p.rotate(d.head, {20.0f * down, 0, 0});
    // Legs 0 and 1 are the front pair: they swing forwards and the rear pair backwards, so the
    // dragon ends sprawled.
    for (int i = 0; i < 4; ++i) p.rotate(d.leg[i], {(i < 2 ? -60.0f : 60.0f) * down, 0, 0});
}

}  // namespace

void dragon_motion(pose& p, const dragon_rig& d, troop_state s, float phase, int root) {
    // There is no default case, so a state not listed here leaves the pose untouched.
    switch (s) {
        case troop_state::walk:
        case troop_state::walk2: flap(p, d, 1.0f, 30.0f, phase); break;
        case troop_state::run:
        case troop_state::charge:
            flap(p, d, 1.0f, 42.0f, phase);
            p.rotate(d.body, {10.0f, 0, 0});
            // The neck hangs from the body, so this cancels the 10 degrees of pitch and keeps the
            // head level.
            p.rotate(d.neck, {-10.0f, 0, 0});
            break;
        case troop_state::combat1: flap(p, d, 1.0f, 25.0f, phase); p.rotate(d.neck, {0, 12.0f * wave(phase), 0}); break;
        case troop_state::attack: flap(p, d, 1.0f, 20.0f, phase); breathe_fire(p, d, phase); break;
        case troop_state::attack2: flap(p, d, 1.0f, 20.0f, phase); lash(p, d, phase); break;
        case troop_state::idle: flap(p, d, 1.0f, 20.0f, phase); break;
        case troop_state::idle1: flap(p, d, 1.0f, 20.0f, phase); p.rotate(d.neck, {0, 30.0f * wave(phase), 0}); break;
        case troop_state::idle3:
            // Two beats per cycle; a whole number lets the end of the cycle meet its start.
            flap(p, d, 2.0f, 22.0f, phase);
            p.rotate(d.neck, {curve(phase, {{0, 0}, {0.3f, -30}, {0.7f, -30}, {1, 0}}), 0, 0});
            p.rotate(d.jaw, {curve(phase, {{0, 0}, {0.35f, 40}, {0.65f, 40}, {1, 0}}), 0, 0});
            break;
        case troop_state::death: crash(p, d, true, phase, root); break;
        case troop_state::death2: crash(p, d, false, phase, root); break;
    }
}

}  // namespace content
