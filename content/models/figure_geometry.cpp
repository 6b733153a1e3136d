#include "content/models/figure_geometry.h"

#include <cmath>

namespace content {

namespace {

using plat::vec3;

// The rotation that turns +y onto `dir`.
plat::quat along(vec3 dir) { return rotation_between(vec3(0, 1, 0), dir); }

struct figure {
    mesh_builder& b;
    const humanoid_rig& r;
    const outfit& o;
    detail level;
    int submesh;

    part on(int bone, role colour) const { return {colour, bone, submesh}; }
    float hr() const { return r.head_radius; }
    float w() const { return r.width; }
    float h() const { return r.height; }
    bool near() const { return level == detail::near; }

    // A limb segment: round at full detail, three-sided below it.
    void limb(int bone, role colour, vec3 a, vec3 c, float ra, float rc) const {
        if (near()) {
            b.prism(on(bone, colour), a, c, ra, rc, 6, false);
        } else {
            b.prism(on(bone, colour), a, c, ra * 1.2f, rc * 1.2f, 3, false);
        }
    }
};

void add_legs(const figure& f) {
    const humanoid_rig& r = f.r;
    if (f.level == detail::far) {
        if (f.o.robe) return;
        f.b.prism(f.on(r.thigh_l, role::cloth), r.hip_l, r.ankle_l, 0.085f * f.w(), 0.065f * f.w(), 3, false);
        f.b.prism(f.on(r.thigh_r, role::cloth), r.hip_r, r.ankle_r, 0.085f * f.w(), 0.065f * f.w(), 3, false);
        return;
    }
    const int thighs[2] = {r.thigh_l, r.thigh_r};
    const int shins[2] = {r.shin_l, r.shin_r};
    const vec3 hips[2] = {r.hip_l, r.hip_r};
    const vec3 knees[2] = {r.knee_l, r.knee_r};
    const vec3 ankles[2] = {r.ankle_l, r.ankle_r};
    for (int i = 0; i < 2; ++i) {
        if (!f.o.robe) f.limb(thighs[i], role::cloth, hips[i], knees[i], 0.075f * f.w(), 0.06f * f.w());
        if (!f.o.robe || !f.near()) f.limb(shins[i], role::armour_dark, knees[i], ankles[i], 0.06f * f.w(), 0.048f * f.w());
        if (f.near()) {
            f.b.box(f.on(shins[i], role::dark), ankles[i] + vec3(0, -0.015f * f.h(), 0.03f * f.w()),
                    {0.085f * f.w(), 0.05f * f.h(), 0.15f * f.w()});
        }
    }
}

void add_trunk(const figure& f) {
    const humanoid_rig& r = f.r;
    const role chest = role::team;
    if (!f.near()) {
        const vec3 low = f.level == detail::far ? r.pelvis - vec3(0, 0.05f * f.h(), 0) : r.pelvis;
        const vec3 centre = (low + r.chest_top) * 0.5f;
        f.b.box(f.on(r.spine, chest), centre, {0.31f * f.w(), r.chest_top.y - low.y, 0.21f * f.w()});
        if (f.o.robe) {
            f.b.prism(f.on(r.hips, role::team), r.pelvis, {r.pelvis.x, 0.03f, r.pelvis.z}, 0.14f * f.w(),
                      0.22f * f.w(), 4, false);
        }
        return;
    }
    f.b.box(f.on(r.hips, role::cloth), r.pelvis, {0.22f * f.w(), 0.12f * f.h(), 0.14f * f.w()});
    f.b.prism(f.on(r.spine, chest), r.pelvis + vec3(0, 0.04f * f.h(), 0), r.chest_top, 0.1f * f.w(),
              0.115f * f.w(), 8, true, 1.4f);
    f.b.box(f.on(r.hips, role::leather), r.pelvis + vec3(0, 0.05f * f.h(), 0),
            {0.26f * f.w(), 0.04f * f.h(), 0.18f * f.w()});
    if (f.o.robe) {
        f.b.prism(f.on(r.hips, role::team), r.pelvis + vec3(0, 0.03f * f.h(), 0), {r.pelvis.x, 0.02f, r.pelvis.z},
                  0.13f * f.w(), 0.21f * f.w(), 8, true);
    }
}

void add_arms(const figure& f) {
    const humanoid_rig& r = f.r;
    const int uppers[2] = {r.upperarm_l, r.upperarm_r};
    const int fores[2] = {r.forearm_l, r.forearm_r};
    const vec3 shoulders[2] = {r.shoulder_l, r.shoulder_r};
    const vec3 elbows[2] = {r.elbow_l, r.elbow_r};
    const vec3 hands[2] = {r.hand_l, r.hand_r};
    if (f.level == detail::far) return;
    for (int i = 0; i < 2; ++i) {
        if (!f.near() && f.o.simple_arms) {
            f.limb(uppers[i], role::armour, shoulders[i], hands[i], 0.045f * f.w(), 0.034f * f.w());
            continue;
        }
        f.limb(uppers[i], role::armour, shoulders[i], elbows[i], 0.056f * f.w(), 0.048f * f.w());
        f.limb(fores[i], role::armour, elbows[i], hands[i], 0.048f * f.w(), 0.04f * f.w());
        if (f.near()) {
            f.b.box(f.on(fores[i], role::leather), hands[i], {0.055f * f.w(), 0.06f * f.w(), 0.06f * f.w()});
            f.b.box(f.on(uppers[i], role::armour), shoulders[i] + vec3(0, 0.01f * f.h(), 0),
                    {0.1f * f.w(), 0.06f * f.h(), 0.12f * f.w()});
        }
    }
}

void add_head(const figure& f) {
    const humanoid_rig& r = f.r;
    const vec3 c = r.head_centre;
    const float hr = f.hr();
    const role face = f.o.head == headgear::great_helm ? role::armour : role::skin;
    if (f.near()) {
        f.b.sphere(f.on(r.head, role::skin), c, {hr, hr * 1.1f, hr}, 6, 4);
    } else {
        f.b.box(f.on(r.head, face), c, vec3(hr * 1.9f));
    }
    if (f.o.beard && f.level != detail::far) {
        if (f.near()) {
            f.b.prism(f.on(r.head, role::hair), c + vec3(0, -hr * 0.3f, hr * 0.55f), c + vec3(0, -hr * 2.0f, hr * 0.7f),
                      hr * 0.75f, 0.0f, 5, true);
        } else {
            f.b.tetra(f.on(r.head, role::hair), c + vec3(-hr * 0.7f, -hr * 0.4f, hr),
                      c + vec3(hr * 0.7f, -hr * 0.4f, hr), c + vec3(0, -hr * 0.4f, hr * 0.3f),
                      c + vec3(0, -hr * 2.0f, hr * 0.8f));
        }
    }
}

void add_headgear(const figure& f) {
    const humanoid_rig& r = f.r;
    const vec3 c = r.head_centre;
    const float hr = f.hr();
    const part metal = f.on(r.head, role::armour);
    const bool near = f.near();
    if (f.level == detail::far) {
        if (f.o.head == headgear::wizard_hat) {
            f.b.tetra(f.on(r.head, role::team), c + vec3(-hr * 1.1f, hr * 0.5f, hr), c + vec3(hr * 1.1f, hr * 0.5f, hr),
                      c + vec3(0, hr * 0.5f, -hr * 1.2f), c + vec3(0, hr * 4.0f, -hr * 0.4f));
        }
        return;
    }
    switch (f.o.head) {
        case headgear::bare:
            if (near) f.b.box(f.on(r.head, role::hair), c + vec3(0, hr * 0.55f, -hr * 0.15f), {hr * 2.05f, hr * 0.6f, hr * 1.9f});
            break;
        case headgear::helm:
            f.b.prism(metal, c + vec3(0, hr * 0.05f, 0), c + vec3(0, hr * 1.25f, 0), hr * 1.12f, near ? hr * 0.4f : 0.0f,
                      near ? 6 : 4, near);
            if (near) f.b.box(metal, c + vec3(0, -hr * 0.1f, hr * 1.08f), {hr * 0.22f, hr * 0.9f, hr * 0.2f});
            break;
        case headgear::great_helm:
            if (near) {
                f.b.box(metal, c + vec3(0, hr * 0.1f, 0), {hr * 2.3f, hr * 2.5f, hr * 2.3f});
                f.b.box(f.on(r.head, role::dark), c + vec3(0, hr * 0.25f, hr * 1.16f), {hr * 1.8f, hr * 0.28f, hr * 0.06f});
            }
            break;
        case headgear::hood:
            f.b.prism(f.on(r.head, role::team_dark), c + vec3(0, -hr * 0.1f, -hr * 0.1f),
                      c + vec3(0, hr * 1.9f, -hr * 0.7f), hr * 1.2f, 0.0f, near ? 6 : 3, false);
            break;
        case headgear::kettle_hat:
            if (near) {
                f.b.prism(metal, c + vec3(0, hr * 0.42f, 0), c + vec3(0, hr * 0.52f, 0), hr * 2.0f, hr * 2.0f, 8, true);
                f.b.prism(metal, c + vec3(0, hr * 0.45f, 0), c + vec3(0, hr * 1.3f, 0), hr * 1.05f, hr * 0.45f, 6, true);
            } else {
                f.b.box(metal, c + vec3(0, hr * 0.7f, 0), {hr * 3.6f, hr * 0.5f, hr * 3.6f});
            }
            break;
        case headgear::wizard_hat:
            if (near) f.b.prism(f.on(r.head, role::team_dark), c + vec3(0, hr * 0.5f, 0), c + vec3(0, hr * 0.6f, 0), hr * 2.1f, hr * 2.1f, 8, true);
            f.b.prism(f.on(r.head, role::team), c + vec3(0, hr * 0.55f, 0), c + vec3(0, hr * 4.4f, -hr * 0.9f), hr * 1.15f,
                      0.0f, near ? 8 : 4, false);
            break;
        case headgear::crown: {
            const part gold = f.on(r.head, role::gold);
            f.b.prism(gold, c + vec3(0, hr * 0.5f, 0), c + vec3(0, hr * 1.15f, 0), hr * 1.12f, hr * 1.25f, near ? 8 : 4,
                      false);
            if (near) {
                for (int i = 0; i < 5; ++i) {
                    const float a = 6.2831853f * float(i) / 5.0f;
                    const vec3 out(std::cos(a), 0, std::sin(a));
                    const vec3 side(-out.z, 0, out.x);
                    const vec3 base = c + vec3(0, hr * 1.1f, 0) + out * hr * 1.2f;
                    f.b.tetra(gold, base - side * hr * 0.3f, base + side * hr * 0.3f, base - out * hr * 0.15f,
                              base + vec3(0, hr * 1.0f, 0));
                }
            }
            break;
        }
    }
    if (f.o.plume && near) {
        f.b.box(f.on(r.head, role::team), c + vec3(0, hr * 1.45f, -hr * 0.2f), {hr * 0.3f, hr * 0.7f, hr * 1.8f});
    }
}

// The weapon's direction as it is held in the ready stance.
vec3 grip_direction(weapon w) {
    switch (w) {
        case weapon::club: return glm::normalize(vec3(-0.35f, 0.9f, -0.25f));
        case weapon::lance: return glm::normalize(vec3(0, 0.35f, 0.94f));
        case weapon::spear:
        case weapon::staff: return {0, 1, 0};
        default: return glm::normalize(vec3(0, 0.85f, 0.5f));
    }
}

void add_weapon(const figure& f) {
    const humanoid_rig& r = f.r;
    const vec3 hand = f.o.arms == weapon::bow ? r.hand_l : r.hand_r;
    const int bone = f.o.arms == weapon::bow ? r.forearm_l : r.forearm_r;
    const vec3 dir = grip_direction(f.o.arms);
    const float s = f.h();
    const bool near = f.near();
    const part steel{role::steel, bone, f.submesh};
    const part wood{role::wood, bone, f.submesh};
    if (f.level == detail::far) {
        if (f.o.arms == weapon::none) return;
        const float length = f.o.arms == weapon::spear ? 1.7f : f.o.arms == weapon::lance ? 1.6f : 0.7f;
        const vec3 from = hand - dir * (f.o.arms == weapon::spear ? 0.45f : 0.1f) * s;
        const vec3 side(0.03f * s, 0, 0);
        const vec3 back(0, 0, 0.03f * s);
        f.b.tetra(f.o.arms == weapon::bow || f.o.arms == weapon::club ? wood : steel, from - side, from + side,
                  from + back, from + dir * length * s);
        return;
    }
    switch (f.o.arms) {
        case weapon::none: break;
        case weapon::sword:
            f.b.box(steel, hand + dir * 0.27f * s, {0.022f * s, 0.42f * s, 0.055f * s}, along(dir));
            if (near) {
                f.b.box({role::gold, bone, f.submesh}, hand + dir * 0.05f * s, {0.15f * s, 0.022f * s, 0.035f * s},
                        along(dir));
            }
            break;
        case weapon::axe: {
            f.b.prism(wood, hand - dir * 0.15f * s, hand + dir * 0.55f * s, 0.016f * s, 0.016f * s, near ? 6 : 3, false);
            const vec3 edge = glm::normalize(glm::cross(dir, vec3(1, 0, 0)));
            f.b.box(steel, hand + dir * 0.45f * s - edge * 0.07f * s, {0.02f * s, 0.17f * s, 0.15f * s}, along(dir));
            break;
        }
        case weapon::spear: {
            const vec3 top = hand + vec3(0, 1.25f, 0) * s;
            f.b.prism(wood, hand - vec3(0, 0.45f, 0) * s, top, 0.016f * s, 0.016f * s, near ? 5 : 3, false);
            if (near) {
                f.b.prism(steel, top, top + vec3(0, 0.17f, 0) * s, 0.032f * s, 0.0f, 4, true);
            } else {
                f.b.tetra(steel, top + vec3(-0.03f, 0, 0) * s, top + vec3(0.03f, 0, 0) * s, top + vec3(0, 0, 0.03f) * s,
                          top + vec3(0, 0.17f, 0) * s);
            }
            break;
        }
        case weapon::bow: {
            // Canted outward, so the bow shows across the archer from the front too.
            const plat::quat cant = glm::angleAxis(glm::radians(30.0f), vec3(0, 0, 1));
            const auto limb = [&](float y, float z) { return hand + cant * (vec3(0, y, z) * s); };
            const vec3 pts[5] = {limb(0.62f, -0.08f), limb(0.32f, 0.07f), hand, limb(-0.32f, 0.07f), limb(-0.62f, -0.08f)};
            const int segments = near ? 4 : 2;
            for (int i = 0; i < segments; ++i) {
                const int step = 4 / segments;
                f.b.prism(wood, pts[i * step], pts[(i + 1) * step], 0.026f * s, 0.026f * s, near ? 4 : 3, false);
            }
            if (near) f.b.panel({role::bone, bone, f.submesh}, pts[0], pts[4], pts[2] + vec3(0, 0, -0.09f) * s);
            break;
        }
        case weapon::staff: {
            const vec3 top = hand + vec3(0, 0.62f, 0) * s;
            f.b.prism(wood, hand - vec3(0, 0.5f, 0) * s, top, 0.018f * s, 0.022f * s, near ? 6 : 3, false);
            if (near) {
                f.b.sphere({role::glow, bone, f.submesh}, top + vec3(0, 0.06f, 0) * s, vec3(0.06f * s), 6, 4);
            } else {
                f.b.box({role::glow, bone, f.submesh}, top + vec3(0, 0.06f, 0) * s, vec3(0.1f * s));
            }
            break;
        }
        case weapon::club: {
            f.b.prism(wood, hand - dir * 0.08f * s, hand + dir * 0.5f * s, 0.025f * s, 0.06f * s, near ? 6 : 4, true);
            if (near) {
                for (int i = 0; i < 3; ++i) {
                    const float a = 2.1f * float(i);
                    const vec3 out(std::cos(a), 0.0f, std::sin(a));
                    const vec3 base = hand + dir * (0.45f + 0.05f * i) * s;
                    f.b.tetra({role::bone, bone, f.submesh}, base + vec3(0, 0.03f, 0) * s, base - vec3(0, 0.03f, 0) * s,
                              base + glm::cross(out, dir) * 0.03f * s, base + out * 0.15f * s);
                }
            }
            break;
        }
        case weapon::lance: {
            const vec3 tip = hand + dir * 1.35f * s;
            f.b.prism(wood, hand - dir * 0.35f * s, tip, 0.022f * s, 0.014f * s, near ? 6 : 3, false);
            if (near) {
                f.b.prism(steel, tip, tip + dir * 0.15f * s, 0.028f * s, 0.0f, 4, true);
                f.b.panel({role::team, bone, f.submesh}, tip - dir * 0.02f * s, tip - dir * 0.2f * s,
                          tip - dir * 0.05f * s + vec3(0, -0.1f, 0) * s);
            } else {
                f.b.tetra(steel, tip + vec3(-0.03f, 0, 0) * s, tip + vec3(0.03f, 0, 0) * s, tip + vec3(0, 0.03f, 0) * s,
                          tip + dir * 0.15f * s);
            }
            break;
        }
    }
}

void add_shield(const figure& f) {
    if (f.o.guard == shield::none || f.level == detail::far) return;
    const humanoid_rig& r = f.r;
    const float s = f.h();
    const vec3 normal = glm::normalize(vec3(0.8f, 0, 0.6f));
    const vec3 centre = (r.elbow_l + r.hand_l) * 0.5f + vec3(0.06f, 0.0f, 0.0f) * f.w();
    const part face{role::team, r.forearm_l, f.submesh};
    const plat::quat facing = rotation_between(vec3(1, 0, 0), normal);
    if (f.o.guard == shield::tower) {
        f.b.box(face, centre + vec3(0, -0.03f, 0) * s, {0.03f * s, 0.5f * s, 0.3f * s}, facing);
        if (f.near()) f.b.box({role::gold, r.forearm_l, f.submesh}, centre + normal * 0.02f * s, {0.02f * s, 0.3f * s, 0.05f * s}, facing);
        return;
    }
    if (f.near()) {
        f.b.prism(face, centre - normal * 0.015f * s, centre + normal * 0.015f * s, 0.16f * s, 0.16f * s, 8, true);
        f.b.prism({role::steel, r.forearm_l, f.submesh}, centre + normal * 0.015f * s, centre + normal * 0.055f * s,
                  0.045f * s, 0.0f, 5, false);
    } else {
        f.b.box(face, centre, {0.03f * s, 0.3f * s, 0.3f * s}, facing);
    }
}

void add_back(const figure& f) {
    const humanoid_rig& r = f.r;
    if (f.level == detail::far) return;
    if (f.o.cape) {
        const vec3 top = (r.shoulder_l + r.shoulder_r) * 0.5f + vec3(0, 0.0f, -0.1f * f.w());
        const float length = 0.5f * f.h();
        const vec3 dir = glm::normalize(vec3(0, -1, -0.35f));
        f.b.box({role::team, r.spine, f.submesh}, top + dir * length * 0.5f, {0.3f * f.w(), length, 0.02f}, along(-dir));
    }
    if (f.o.quiver) {
        const vec3 low = r.pelvis + vec3(0.06f * f.w(), 0.08f * f.h(), -0.13f * f.w());
        const vec3 high = r.chest_top + vec3(-0.07f * f.w(), 0.08f * f.h(), -0.15f * f.w());
        f.b.prism({role::leather, r.spine, f.submesh}, low, high, 0.04f * f.w(), 0.045f * f.w(), f.near() ? 6 : 3, f.near());
        if (f.near()) {
            // Fletchings standing out of the quiver over the shoulder.
            const vec3 up = glm::normalize(high - low);
            for (int i = 0; i < 3; ++i) {
                const vec3 base = high + vec3(0.02f * float(i - 1), 0, 0.015f * float(i % 2));
                f.b.tetra({role::bone, r.spine, f.submesh}, base + vec3(-0.02f, 0, 0), base + vec3(0.02f, 0, 0),
                          base + vec3(0, 0, 0.02f), base + up * 0.14f * f.h());
            }
        }
    }
}

}  // namespace

outfit outfit_of(archetype kind, int fraccion) {
    outfit o;
    o.beard = fraccion == 5;
    switch (kind) {
        case archetype::foot_soldier:
            o.head = headgear::helm;
            o.arms = weapon::sword;
            o.guard = shield::round;
            break;
        case archetype::heavy_infantry:
            o.head = headgear::great_helm;
            o.arms = weapon::axe;
            o.guard = shield::tower;
            o.plume = true;
            break;
        case archetype::archer:
            o.head = headgear::hood;
            o.arms = weapon::bow;
            o.quiver = true;
            break;
        case archetype::spearman:
            o.head = headgear::kettle_hat;
            o.arms = weapon::spear;
            o.guard = shield::round;
            break;
        case archetype::wizard:
            o.head = headgear::wizard_hat;
            o.arms = weapon::staff;
            o.robe = true;
            o.beard = true;
            break;
        case archetype::king:
            o.head = headgear::crown;
            o.arms = weapon::sword;
            o.cape = true;
            o.beard = true;
            break;
        case archetype::cavalry:
            o.head = headgear::helm;
            o.arms = weapon::lance;
            o.guard = shield::round;
            o.plume = true;
            break;
        case archetype::giant:
            o.head = headgear::bare;
            o.arms = weapon::club;
            o.beard = fraccion != 7;
            break;
        case archetype::dragon:
            o.arms = weapon::none;
            break;
    }
    return o;
}

void add_figure(mesh_builder& b, const humanoid_rig& r, const outfit& o, detail level, int submesh) {
    const figure f{b, r, o, level, submesh};
    if (o.legs) add_legs(f);
    add_trunk(f);
    add_arms(f);
    add_head(f);
    add_headgear(f);
    add_weapon(f);
    add_shield(f);
    add_back(f);
}

}  // namespace content
