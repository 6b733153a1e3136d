/*
 * Builds the dragon's mesh from the points and bones of its rig, at three levels of detail. Each
 * piece is tied to one bone, so the turns made by dragon_motion carry whole pieces along rather
 * than bending them. The near and middle levels share one path with fewer sides and simpler parts
 * for the middle one, while the far level has its own short list of shapes. Everything goes into
 * sub-mesh 0.
 */
#include "content/models/dragon_geometry.h"

namespace content {

namespace {

using plat::vec3;

// Each wing is three triangles: two between shoulder and elbow on the root bone, one beyond the
// elbow on the tip bone. They meet along the line from elbow to trailing_mid, where the wing
// folds. The near level adds thin struts along the leading edge.
void add_wings(mesh_builder& b, const dragon_rig& d, bool near) {
    const int roots[2] = {d.wing_l, d.wing_r};
    const int tips[2] = {d.wing_tip_l, d.wing_tip_r};
    const vec3 shoulders[2] = {d.shoulder_l, d.shoulder_r};
    const vec3 elbows[2] = {d.wing_elbow_l, d.wing_elbow_r};
    const vec3 points[2] = {d.wing_tip_point_l, d.wing_tip_point_r};
    for (int i = 0; i < 2; ++i) {
        const vec3 trailing_root = shoulders[i] + vec3(0, -0.05f, -0.75f);
        const vec3 trailing_mid = elbows[i] + vec3(0, -0.1f, -0.8f);
        const part skin_root{role::team_dark, roots[i], 0};
        const part skin_tip{role::team_dark, tips[i], 0};
        b.panel(skin_root, shoulders[i], elbows[i], trailing_root);
        b.panel(skin_root, elbows[i], trailing_mid, trailing_root);
        b.panel(skin_tip, elbows[i], points[i], trailing_mid);
        if (near) {
            b.prism({role::team, roots[i], 0}, shoulders[i], elbows[i], 0.05f, 0.035f, 4, false);
            b.prism({role::team, tips[i], 0}, elbows[i], points[i], 0.035f, 0.0f, 4, false);
        }
    }
}

// Legs and jaw are left out. The tail hangs on tail1 alone and each wing on its root bone alone,
// so turns of tail2 and the wing tips don't show at this level.
void add_dragon_far(mesh_builder& b, const dragon_rig& d) {
    b.box({role::team, d.body, 0}, (d.chest + d.hips) * 0.5f, {0.5f, 0.45f, 1.2f});
    b.prism({role::team, d.neck, 0}, d.neck_base, d.head_base, 0.16f, 0.1f, 3, false);
    b.box({role::team, d.head, 0}, (d.head_base + d.snout) * 0.5f, {0.22f, 0.2f, 0.5f});
    b.tetra({role::team, d.tail1, 0}, d.tail_base + vec3(-0.15f, 0, 0), d.tail_base + vec3(0.15f, 0, 0),
            d.tail_base + vec3(0, 0.15f, 0), d.tail_tip);
    b.panel({role::team_dark, d.wing_l, 0}, d.shoulder_l, d.wing_tip_point_l, d.shoulder_l + vec3(0, 0, -0.8f));
    b.panel({role::team_dark, d.wing_r, 0}, d.shoulder_r, d.wing_tip_point_r, d.shoulder_r + vec3(0, 0, -0.8f));
}

}  // namespace

void add_dragon_body(mesh_builder& b, const dragon_rig& d, detail level) {
    if (level == detail::far) {
        add_dragon_far(b, d);
        return;
    }
    const bool near = level == detail::near;
    const int sides = near ? 8 : 4;
    const part scales{role::team, d.body, 0};
    b.prism(scales, d.hips, d.chest, 0.24f, 0.28f, sides, true, 0.85f);
    // A narrower strip in the bone colour, set 0.12 to 0.14 below the body's axis so that it shows
    // as the belly.
    b.prism({role::bone, d.body, 0}, d.hips + vec3(0, -0.12f, 0.05f), d.chest + vec3(0, -0.14f, -0.05f), 0.14f, 0.16f,
            near ? 6 : 3, false, 1.2f);
    b.prism({role::team, d.neck, 0}, d.neck_base, d.head_base, 0.16f, 0.1f, near ? 6 : 3, false);
    const part head{role::team, d.head, 0};
    if (near) {
        b.prism(head, d.head_base + vec3(0, 0.02f, -0.06f), d.snout, 0.13f, 0.07f, 6, true);
        // Only the near mesh has a piece on the jaw bone, so an opening mouth can't be seen at the
        // other levels.
        b.box({role::team_dark, d.jaw, 0}, (d.head_base + d.snout) * 0.5f + vec3(0, -0.09f, 0.02f), {0.14f, 0.05f, 0.4f});
        // side takes -1 and 1, mirroring the horn and the glowing box across the middle of the
        // head.
        for (int side = -1; side <= 1; side += 2) {
            const vec3 root = d.head_base + vec3(side * 0.07f, 0.08f, -0.02f);
            b.tetra({role::bone, d.head, 0}, root + vec3(-0.03f, 0, 0), root + vec3(0.03f, 0, 0),
                    root + vec3(0, 0, 0.04f), root + vec3(side * 0.05f, 0.16f, -0.22f));
            b.box({role::glow, d.head, 0}, d.head_base + vec3(side * 0.09f, 0.05f, 0.12f), vec3(0.03f));
        }
        for (int i = 0; i < 4; ++i) {
            // The four spikes stand at 0.15, 0.38, 0.61 and 0.84 of the way from hips to chest,
            // raised 0.22 to sit on the back.
            const vec3 base = d.hips + (d.chest - d.hips) * (0.15f + 0.23f * float(i)) + vec3(0, 0.22f, 0);
            b.tetra({role::bone, d.body, 0}, base + vec3(-0.04f, 0, -0.06f), base + vec3(0.04f, 0, -0.06f),
                    base + vec3(0, 0, 0.06f), base + vec3(0, 0.16f, -0.08f));
        }
    } else {
        b.box(head, (d.head_base + d.snout) * 0.5f, {0.22f, 0.2f, 0.5f});
    }
    // The first segment ends with the radius the second starts with, 0.1, so the tail stays
    // continuous at rest.
    b.prism({role::team, d.tail1, 0}, d.tail_base, d.tail_mid, 0.16f, 0.1f, near ? 6 : 3, false);
    b.prism({role::team, d.tail2, 0}, d.tail_mid, d.tail_tip, 0.1f, 0.0f, near ? 6 : 3, false);
    for (int i = 0; i < 4; ++i) {
        b.prism({role::team_dark, d.leg[i], 0}, d.leg_top[i], d.leg_foot[i], 0.08f, 0.05f, near ? 5 : 3, near);
    }
    add_wings(b, d, near);
}

}  // namespace content
