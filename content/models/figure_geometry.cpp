/*
 * Builds humanoid figures out of simple solids placed on a rig's joints, each tied to one bone.
 * outfit_of chooses the gear for a kind of troop, and add_figure bundles builder, rig, outfit,
 * detail and sub-mesh into one figure that is passed to every part. Sizes are scaled by the
 * figure's w, h and hr, so one set of proportions serves rigs of different build. Lower detail
 * merges or drops pieces, and with them the joints that can be seen to bend.
 */
#include "content/models/figure_geometry.h"

#include "content/models/figure_parts.h"

#include <cmath>

namespace content {

namespace {

using plat::vec3;

// Far legs are one prism each from hip to ankle on the thigh bone, so the knee doesn't bend there,
// and a robe replaces them entirely.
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
        // A robe hides the thighs at every level. The shins go only from the near mesh, whose robe
        // reaches down to 0.02; at the middle level they are still drawn.
        if (!f.o.robe || !f.near()) f.limb(shins[i], role::armour_dark, knees[i], ankles[i], 0.06f * f.w(), 0.048f * f.w());
        // The feet are added under a robe too, and follow the shin bones.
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
        // The far torso starts 0.05 of the figure's height below the pelvis; the middle one starts
        // at the pelvis. The box is centred between its two ends, so it spans exactly from low to
        // chest_top.
        const vec3 low = f.level == detail::far ? r.pelvis - vec3(0, 0.05f * f.h(), 0) : r.pelvis;
        const vec3 centre = (low + r.chest_top) * 0.5f;
        f.b.box(f.on(r.spine, chest), centre, {0.31f * f.w(), r.chest_top.y - low.y, 0.21f * f.w()});
        // The robe hangs on the hips bone as one widening piece, so it does not follow the stride
        // of the legs.
        if (f.o.robe) {
            f.b.prism(f.on(r.hips, role::team), r.pelvis, {r.pelvis.x, 0.03f, r.pelvis.z}, 0.14f * f.w(),
                      0.22f * f.w(), 4, false);
        }
        return;
    }
    f.b.box(f.on(r.hips, role::cloth), r.pelvis, {0.22f * f.w(), 0.12f * f.h(), 0.14f * f.w()});
    // The torso starts slightly above the pelvis, and the leather belt at nearly the same height
    // covers the join with the hip box.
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
    // Far figures have no arms at all.
    if (f.level == detail::far) return;
    for (int i = 0; i < 2; ++i) {
        // With simple_arms, a middle figure gets one limb from shoulder to hand on the upper arm
        // bone. Turns of the forearm then don't show, so the hand can part from whatever the
        // forearm carries.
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
    // Used only by the box heads below: the near head is a skin-coloured sphere even under a great
    // helm, while the simpler box takes the helm's colour itself.
    const role face = f.o.head == headgear::great_helm ? role::armour : role::skin;
    if (f.near()) {
        f.b.sphere(f.on(r.head, role::skin), c, {hr, hr * 1.1f, hr}, 6, 4);
    } else {
        // The side is 1.9 times the head radius, just under the sphere's width of 2, so the head
        // keeps its size when the level changes.
        f.b.box(f.on(r.head, face), c, vec3(hr * 1.9f));
    }
    if (f.o.beard && f.level != detail::far) {
        if (f.near()) {
            // The beard starts in front of the lower face and tapers to a point two head radii
            // below the centre. The middle level reaches the same depth with a single tetrahedron.
            f.b.prism(f.on(r.head, role::hair), c + vec3(0, -hr * 0.3f, hr * 0.55f), c + vec3(0, -hr * 2.0f, hr * 0.7f),
                      hr * 0.75f, 0.0f, 5, true);
        } else {
            f.b.tetra(f.on(r.head, role::hair), c + vec3(-hr * 0.7f, -hr * 0.4f, hr),
                      c + vec3(hr * 0.7f, -hr * 0.4f, hr), c + vec3(0, -hr * 0.4f, hr * 0.3f),
                      c + vec3(0, -hr * 2.0f, hr * 0.8f));
        }
    }
}

void add_back(const figure& f) {
    const humanoid_rig& r = f.r;
    if (f.level == detail::far) return;
    if (f.o.cape) {
        // The cape hangs from a point midway between the shoulders, set back by 0.1 of w to clear
        // the torso.
        const vec3 top = (r.shoulder_l + r.shoulder_r) * 0.5f + vec3(0, 0.0f, -0.1f * f.w());
        const float length = 0.5f * f.h();
        // 0.35 back for every 1 down leans the cape about 19 degrees away from the body.
        const vec3 dir = glm::normalize(vec3(0, -1, -0.35f));
        // The box is placed by its centre, so moving half the length along dir leaves its upper
        // edge at top.
        f.b.box({role::team, r.spine, f.submesh}, top + dir * length * 0.5f, {0.3f * f.w(), length, 0.02f}, along(-dir));
    }
    if (f.o.quiver) {
        // The quiver slants across the back, from the +x side near the hips to the -x side above
        // the chest.
        const vec3 low = r.pelvis + vec3(0.06f * f.w(), 0.08f * f.h(), -0.13f * f.w());
        const vec3 high = r.chest_top + vec3(-0.07f * f.w(), 0.08f * f.h(), -0.15f * f.w());
        f.b.prism({role::leather, r.spine, f.submesh}, low, high, 0.04f * f.w(), 0.045f * f.w(), f.near() ? 6 : 3, f.near());
        if (f.near()) {
            // Fletchings standing out of the quiver over the shoulder.
            const vec3 up = glm::normalize(high - low);
            for (int i = 0; i < 3; ++i) {
                // For i = 0, 1, 2 the x offsets are -0.02, 0 and 0.02, and only the middle one is
                // shifted in z, so the three don't stand in a flat row.
                const vec3 base = high + vec3(0.02f * float(i - 1), 0, 0.015f * float(i % 2));
                f.b.tetra({role::bone, r.spine, f.submesh}, base + vec3(-0.02f, 0, 0), base + vec3(0.02f, 0, 0),
                          base + vec3(0, 0, 0.02f), base + up * 0.14f * f.h());
            }
        }
    }
}

}  // namespace

// Fields that a case doesn't set keep the defaults of outfit, so a new archetype needs to name
// only what differs.
outfit outfit_of(archetype kind, int fraccion) {
    outfit o;
    // Set before the switch so that cases can override it: wizards and kings are bearded in every
    // faction, and giants in every faction but 7. For the other kinds this line decides.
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

// Adds a whole figure to b in the given sub-mesh, which lets a rider share a mesh with a mount yet
// use another palette. The legs are the one body part an outfit can switch off; headgear, weapon
// and shield are handed the same figure as the rest.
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
