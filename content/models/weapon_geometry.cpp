#include "content/models/figure_parts.h"

#include <cmath>

namespace content {

namespace {

using plat::vec3;

// The weapon's hand, bone and direction as it is held in the ready stance, and the
// figure's height `s` that sizes it.
struct grip {
    const figure& f;
    vec3 hand;
    int bone;
    vec3 dir;
    float s;

    part in(role colour) const { return {colour, bone, f.submesh}; }
    bool near() const { return f.near(); }
};

vec3 grip_direction(weapon w) {
    switch (w) {
        case weapon::club: return glm::normalize(vec3(-0.35f, 0.9f, -0.25f));
        case weapon::lance: return glm::normalize(vec3(0, 0.35f, 0.94f));
        case weapon::spear:
        case weapon::staff: return {0, 1, 0};
        default: return glm::normalize(vec3(0, 0.85f, 0.5f));
    }
}

grip grip_of(const figure& f) {
    const bool bow = f.o.arms == weapon::bow;
    return {f, bow ? f.r.hand_l : f.r.hand_r, bow ? f.r.forearm_l : f.r.forearm_r, grip_direction(f.o.arms), f.h()};
}

// A steel point from `base` along `dir`: a cone up close, a thin solid below.
void point(const grip& g, vec3 base, vec3 dir, float length, float radius) {
    if (g.near()) {
        g.f.b.prism(g.in(role::steel), base, base + dir * length * g.s, radius * g.s, 0.0f, 4, true);
        return;
    }
    const vec3 across = glm::normalize(glm::cross(dir, std::abs(dir.y) < 0.9f ? vec3(0, 1, 0) : vec3(1, 0, 0)));
    g.f.b.tetra(g.in(role::steel), base - across * 0.03f * g.s, base + across * 0.03f * g.s,
                base + glm::cross(dir, across) * 0.03f * g.s, base + dir * length * g.s);
}

void sword(const grip& g) {
    g.f.b.box(g.in(role::steel), g.hand + g.dir * 0.27f * g.s, {0.022f * g.s, 0.42f * g.s, 0.055f * g.s}, along(g.dir));
    if (g.near()) {
        g.f.b.box(g.in(role::gold), g.hand + g.dir * 0.05f * g.s, {0.15f * g.s, 0.022f * g.s, 0.035f * g.s}, along(g.dir));
    }
}

void axe(const grip& g) {
    g.f.b.prism(g.in(role::wood), g.hand - g.dir * 0.15f * g.s, g.hand + g.dir * 0.55f * g.s, 0.016f * g.s,
                0.016f * g.s, g.near() ? 6 : 3, false);
    const vec3 edge = glm::normalize(glm::cross(g.dir, vec3(1, 0, 0)));
    g.f.b.box(g.in(role::steel), g.hand + g.dir * 0.45f * g.s - edge * 0.07f * g.s, {0.02f * g.s, 0.17f * g.s, 0.15f * g.s},
              along(g.dir));
}

void spear(const grip& g) {
    const vec3 top = g.hand + vec3(0, 1.25f, 0) * g.s;
    g.f.b.prism(g.in(role::wood), g.hand - vec3(0, 0.45f, 0) * g.s, top, 0.016f * g.s, 0.016f * g.s, g.near() ? 5 : 3,
                false);
    point(g, top, {0, 1, 0}, 0.17f, 0.032f);
}

// Canted outward, so the bow shows across the archer from the front too.
void bow(const grip& g) {
    const plat::quat cant = glm::angleAxis(glm::radians(30.0f), vec3(0, 0, 1));
    const auto limb = [&](float y, float z) { return g.hand + cant * (vec3(0, y, z) * g.s); };
    const vec3 pts[5] = {limb(0.62f, -0.08f), limb(0.32f, 0.07f), g.hand, limb(-0.32f, 0.07f), limb(-0.62f, -0.08f)};
    const int step = g.near() ? 1 : 2;
    for (int i = 0; i + step <= 4; i += step) {
        g.f.b.prism(g.in(role::wood), pts[i], pts[i + step], 0.026f * g.s, 0.026f * g.s, g.near() ? 4 : 3, false);
    }
    if (g.near()) g.f.b.panel(g.in(role::bone), pts[0], pts[4], pts[2] + vec3(0, 0, -0.09f) * g.s);
}

void staff(const grip& g) {
    const vec3 top = g.hand + vec3(0, 0.62f, 0) * g.s;
    g.f.b.prism(g.in(role::wood), g.hand - vec3(0, 0.5f, 0) * g.s, top, 0.018f * g.s, 0.022f * g.s, g.near() ? 6 : 3,
                false);
    const vec3 orb = top + vec3(0, 0.06f, 0) * g.s;
    if (g.near()) {
        g.f.b.sphere(g.in(role::glow), orb, vec3(0.06f * g.s), 6, 4);
    } else {
        g.f.b.box(g.in(role::glow), orb, vec3(0.1f * g.s));
    }
}

void club(const grip& g) {
    g.f.b.prism(g.in(role::wood), g.hand - g.dir * 0.08f * g.s, g.hand + g.dir * 0.5f * g.s, 0.025f * g.s, 0.06f * g.s,
                g.near() ? 6 : 4, true);
    if (!g.near()) return;
    for (int i = 0; i < 3; ++i) {
        const float a = 2.1f * float(i);
        const vec3 out(std::cos(a), 0.0f, std::sin(a));
        const vec3 base = g.hand + g.dir * (0.45f + 0.05f * float(i)) * g.s;
        g.f.b.tetra(g.in(role::bone), base + vec3(0, 0.03f, 0) * g.s, base - vec3(0, 0.03f, 0) * g.s,
                    base + glm::cross(out, g.dir) * 0.03f * g.s, base + out * 0.15f * g.s);
    }
}

void lance(const grip& g) {
    const vec3 tip = g.hand + g.dir * 1.35f * g.s;
    g.f.b.prism(g.in(role::wood), g.hand - g.dir * 0.35f * g.s, tip, 0.022f * g.s, 0.014f * g.s, g.near() ? 6 : 3, false);
    point(g, tip, g.dir, 0.15f, 0.028f);
    if (g.near()) {
        g.f.b.panel(g.in(role::team), tip - g.dir * 0.02f * g.s, tip - g.dir * 0.2f * g.s,
                    tip - g.dir * 0.05f * g.s + vec3(0, -0.1f, 0) * g.s);
    }
}

// From far away a weapon is one thin solid along its line.
void far_weapon(const grip& g) {
    const weapon w = g.f.o.arms;
    const float length = w == weapon::spear ? 1.7f : w == weapon::lance ? 1.6f : 0.7f;
    const vec3 from = g.hand - g.dir * (w == weapon::spear ? 0.45f : 0.1f) * g.s;
    const vec3 side(0.03f * g.s, 0, 0);
    const vec3 back(0, 0, 0.03f * g.s);
    g.f.b.tetra(g.in(w == weapon::bow || w == weapon::club ? role::wood : role::steel), from - side, from + side,
                from + back, from + g.dir * length * g.s);
}

}  // namespace

void add_weapon(const figure& f) {
    if (f.o.arms == weapon::none) return;
    const grip g = grip_of(f);
    if (f.level == detail::far) {
        far_weapon(g);
        return;
    }
    switch (f.o.arms) {
        case weapon::none: break;
        case weapon::sword: sword(g); break;
        case weapon::axe: axe(g); break;
        case weapon::spear: spear(g); break;
        case weapon::bow: bow(g); break;
        case weapon::staff: staff(g); break;
        case weapon::club: club(g); break;
        case weapon::lance: lance(g); break;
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

}  // namespace content
