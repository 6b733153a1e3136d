#include "content/models/mount_geometry.h"

namespace content {

namespace {

using plat::vec3;

void add_mount_far(mesh_builder& b, const mount_rig& m) {
    const part coat{role::mount, m.body, 0};
    const float r = m.body_radius;
    b.box(coat, (m.chest + m.rump) * 0.5f, {r * 1.7f, r * 2.0f, m.chest.z - m.rump.z + r});
    b.prism({role::mount, m.neck, 0}, m.withers, m.muzzle, r * 0.6f, r * 0.35f, 3, false);
    // The legs of each pair as one slab: this pose is only ever seen from far away.
    for (int pair = 0; pair < 2; ++pair) {
        const vec3 top = (m.hip[pair * 2] + m.hip[pair * 2 + 1]) * 0.5f;
        b.prism({role::mount_dark, m.leg_upper[pair * 2], 0}, top, {top.x, 0.0f, top.z}, r * 1.0f, r * 0.8f, 3,
                false, 1.6f);
    }
}

void add_mount_body(mesh_builder& b, const mount_rig& m, detail level) {
    const bool near = level == detail::near;
    const float r = m.body_radius;
    const part coat{role::mount, m.body, 0};
    if (near) {
        b.prism(coat, m.rump, m.chest, r * 0.95f, r, 8, true, 0.8f);
    } else {
        b.box(coat, (m.chest + m.rump) * 0.5f, {r * 1.6f, r * 1.9f, m.chest.z - m.rump.z + r * 0.6f});
    }
    const vec3 neck_base = m.chest + vec3(0, r * 0.4f, -r * 0.3f);
    b.prism({role::mount, m.neck, 0}, neck_base, m.poll, r * 0.6f, r * 0.4f, near ? 6 : 3, false);
    const part head{role::mount, m.head, 0};
    if (near) {
        b.prism(head, m.poll, m.muzzle, r * 0.42f, r * 0.3f, 6, true);
        b.box({role::mount_dark, m.neck, 0}, (neck_base + m.poll) * 0.5f + vec3(0, r * 0.35f, -r * 0.15f),
              {r * 0.2f, r * 0.45f, glm::length(m.poll - neck_base) * 0.9f},
              rotation_between(vec3(0, 0, 1), m.poll - neck_base));
        for (int side = -1; side <= 1; side += 2) {
            const vec3 ear = m.poll + vec3(side * r * 0.22f, r * 0.25f, -r * 0.05f);
            b.tetra(head, ear + vec3(-r * 0.08f, 0, 0), ear + vec3(r * 0.08f, 0, 0), ear + vec3(0, 0, -r * 0.1f),
                    ear + vec3(0, r * 0.5f, 0));
        }
    } else {
        b.box(head, (m.poll + m.muzzle) * 0.5f, {r * 0.6f, r * 0.6f, glm::length(m.muzzle - m.poll) + r * 0.3f},
              rotation_between(vec3(0, 0, 1), m.muzzle - m.poll));
    }
    for (int i = 0; i < 4; ++i) {
        if (near) {
            b.prism({role::mount, m.leg_upper[i], 0}, m.hip[i], m.knee[i], r * 0.36f, r * 0.26f, 6, false);
            b.prism({role::mount_dark, m.leg_lower[i], 0}, m.knee[i], m.hoof[i], r * 0.22f, r * 0.3f, 6, false);
        } else {
            b.prism({role::mount, m.leg_upper[i], 0}, m.hip[i], m.hoof[i], r * 0.4f, r * 0.3f, 3, false);
        }
    }
    const vec3 tail_end = m.tail_root + vec3(0, -r * 2.6f, -r * 1.2f);
    if (near) {
        b.prism({role::mount_dark, m.tail, 0}, m.tail_root, tail_end, r * 0.3f, 0.0f, 5, true);
    } else {
        b.tetra({role::mount_dark, m.tail, 0}, m.tail_root + vec3(-r * 0.2f, 0, 0), m.tail_root + vec3(r * 0.2f, 0, 0),
                m.tail_root + vec3(0, r * 0.2f, 0), tail_end);
    }
}

void add_blanket(mesh_builder& b, const mount_rig& m, detail level, int submesh) {
    const float r = m.body_radius;
    const vec3 centre{0, m.chest.y + r * 0.1f, (m.chest.z + m.rump.z) * 0.5f};
    b.box({role::team, m.body, submesh}, centre, {r * 2.3f, r * 1.5f, (m.chest.z - m.rump.z) * 0.6f});
    if (level == detail::near) {
        b.box({role::leather, m.body, submesh}, centre + vec3(0, r * 0.8f, -r * 0.1f), {r * 1.4f, r * 0.3f, r * 1.8f});
    }
}

// A rider seen from far away: one column from the saddle to the top of the head.
void add_rider_far(mesh_builder& b, const mount_rig& m, const outfit& o, int submesh) {
    const humanoid_rig& r = m.rider;
    const float top = r.head_centre.y + r.head_radius * (o.head == headgear::crown ? 1.8f : 1.3f);
    b.prism({role::team, r.spine, submesh}, r.pelvis, {r.pelvis.x, top, r.pelvis.z}, 0.12f * r.width, 0.07f * r.width,
            3, false);
    const vec3 hand = r.hand_r;
    const vec3 dir = o.arms == weapon::lance ? glm::normalize(vec3(0, 0.35f, 0.94f)) : glm::normalize(vec3(0, 0.85f, 0.5f));
    const float length = o.arms == weapon::lance ? 1.6f : 0.6f;
    b.tetra({role::steel, r.forearm_r, submesh}, hand + vec3(-0.03f, 0, 0), hand + vec3(0.03f, 0, 0),
            hand + vec3(0, 0.03f, 0), hand + dir * length * r.height);
}

}  // namespace

void add_mounted(mesh_builder& b, const mount_rig& m, const outfit& rider, detail level, int rider_submesh) {
    if (level == detail::far) {
        add_mount_far(b, m);
        add_rider_far(b, m, rider, rider_submesh);
        return;
    }
    add_mount_body(b, m, level);
    add_blanket(b, m, level, rider_submesh);
    outfit seated = rider;
    seated.legs = level == detail::near;
    seated.simple_arms = true;
    add_figure(b, m.rider, seated, level, rider_submesh);
}

}  // namespace content
