#pragma once

#include "content/models/figure_geometry.h"

// The pieces a figure is built from, shared by the files that build its body, its
// headgear and its arms.
namespace content {

// The rotation that turns +y onto `dir`.
inline plat::quat along(plat::vec3 dir) { return rotation_between(plat::vec3(0, 1, 0), dir); }

// One figure being built: where it goes, its rig and outfit, and its detail.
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
    void limb(int bone, role colour, plat::vec3 a, plat::vec3 c, float ra, float rc) const {
        if (near()) {
            b.prism(on(bone, colour), a, c, ra, rc, 6, false);
        } else {
            b.prism(on(bone, colour), a, c, ra * 1.2f, rc * 1.2f, 3, false);
        }
    }
};

void add_headgear(const figure& f);
void add_weapon(const figure& f);
void add_shield(const figure& f);

}  // namespace content
