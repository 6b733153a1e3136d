/*
 * Adds a figure's headgear to its mesh as a few simple solids, all measured in head radii from the
 * head's centre and bound to the head bone, so they fit any build and turn with the head. The far
 * level branches off first to a single silhouette; otherwise the outfit picks one piece, which
 * drops sides or whole parts below full detail. A plume comes last, on top of whichever piece was
 * chosen.
 */
#include "content/models/figure_parts.h"

#include <cmath>
#include <numbers>

namespace content {

namespace {

using plat::vec3;

// What each piece of headgear adds over the head at centre `c`, radius `hr`.
struct head_frame {
    // Held by reference, so the frame must not outlive the figure; add_headgear keeps it on its
    // own stack.
    const figure& f;
    vec3 c;
    float hr;

    part metal() const { return f.on(f.r.head, role::armour); }
    part in(role colour) const { return f.on(f.r.head, colour); }
};

void bare(const head_frame& h) {
    // The hair is a little wider than the head and set back by 0.15 radii, so it covers the crown
    // and leaves the face free.
    if (h.f.near()) h.f.b.box(h.in(role::hair), h.c + vec3(0, h.hr * 0.55f, -h.hr * 0.15f), {h.hr * 2.05f, h.hr * 0.6f, h.hr * 1.9f});
}

void helm(const head_frame& h) {
    const bool near = h.f.near();
    // Near, a capped frustum with a blunt top; below that, a top radius of 0 makes it a four-sided
    // spike with no base cap.
    h.f.b.prism(h.metal(), h.c + vec3(0, h.hr * 0.05f, 0), h.c + vec3(0, h.hr * 1.25f, 0), h.hr * 1.12f,
                near ? h.hr * 0.4f : 0.0f, near ? 6 : 4, near);
    if (near) h.f.b.box(h.metal(), h.c + vec3(0, -h.hr * 0.1f, h.hr * 1.08f), {h.hr * 0.22f, h.hr * 0.9f, h.hr * 0.2f});
}

// Below full detail the head's own box is the helm: its colour is the helm's.
void great_helm(const head_frame& h) {
    if (!h.f.near()) return;
    h.f.b.box(h.metal(), h.c + vec3(0, h.hr * 0.1f, 0), {h.hr * 2.3f, h.hr * 2.5f, h.hr * 2.3f});
    // The helm's front lies at 1.15 radii and this slit reaches from 1.13 to 1.19, so it stands
    // just proud of the metal instead of being buried in it.
    h.f.b.box(h.in(role::dark), h.c + vec3(0, h.hr * 0.25f, h.hr * 1.16f), {h.hr * 1.8f, h.hr * 0.28f, h.hr * 0.06f});
}

void hood(const head_frame& h) {
    h.f.b.prism(h.in(role::team_dark), h.c + vec3(0, -h.hr * 0.1f, -h.hr * 0.1f), h.c + vec3(0, h.hr * 1.9f, -h.hr * 0.7f),
                h.hr * 1.2f, 0.0f, h.f.near() ? 6 : 3, false);
}

void kettle_hat(const head_frame& h) {
    if (!h.f.near()) {
        h.f.b.box(h.metal(), h.c + vec3(0, h.hr * 0.7f, 0), {h.hr * 3.6f, h.hr * 0.5f, h.hr * 3.6f});
        return;
    }
    h.f.b.prism(h.metal(), h.c + vec3(0, h.hr * 0.42f, 0), h.c + vec3(0, h.hr * 0.52f, 0), h.hr * 2.0f, h.hr * 2.0f, 8, true);
    // Starts at 0.45, inside the brim's 0.42 to 0.52, so no gap shows between them.
    h.f.b.prism(h.metal(), h.c + vec3(0, h.hr * 0.45f, 0), h.c + vec3(0, h.hr * 1.3f, 0), h.hr * 1.05f, h.hr * 0.45f, 6, true);
}

void wizard_hat(const head_frame& h) {
    const bool near = h.f.near();
    if (near) {
        h.f.b.prism(h.in(role::team_dark), h.c + vec3(0, h.hr * 0.5f, 0), h.c + vec3(0, h.hr * 0.6f, 0), h.hr * 2.1f,
                    h.hr * 2.1f, 8, true);
    }
    h.f.b.prism(h.in(role::team), h.c + vec3(0, h.hr * 0.55f, 0), h.c + vec3(0, h.hr * 4.4f, -h.hr * 0.9f), h.hr * 1.15f,
                0.0f, near ? 8 : 4, false);
}

void crown(const head_frame& h) {
    const bool near = h.f.near();
    h.f.b.prism(h.in(role::gold), h.c + vec3(0, h.hr * 0.5f, 0), h.c + vec3(0, h.hr * 1.15f, 0), h.hr * 1.12f,
                h.hr * 1.25f, near ? 8 : 4, false);
    if (!near) return;
    for (int i = 0; i < 5; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * float(i) / 5.0f;
        const vec3 out(std::cos(a), 0, std::sin(a));
        const vec3 side(-out.z, 0, out.x);
        // Five points, 72 degrees apart. Their bases sit at 1.1 radii, just under the band's top
        // edge at 1.15, so they grow out of the band.
        const vec3 base = h.c + vec3(0, h.hr * 1.1f, 0) + out * h.hr * 1.2f;
        h.f.b.tetra(h.in(role::gold), base - side * h.hr * 0.3f, base + side * h.hr * 0.3f, base - out * h.hr * 0.15f,
                    base + vec3(0, h.hr * 1.0f, 0));
    }
}

// From far away only the wizard's hat still shows.
void far_headgear(const head_frame& h) {
    if (h.f.o.head != headgear::wizard_hat) return;
    h.f.b.tetra(h.in(role::team), h.c + vec3(-h.hr * 1.1f, h.hr * 0.5f, h.hr), h.c + vec3(h.hr * 1.1f, h.hr * 0.5f, h.hr),
                h.c + vec3(0, h.hr * 0.5f, -h.hr * 1.2f), h.c + vec3(0, h.hr * 4.0f, -h.hr * 0.4f));
}

}  // namespace

void add_headgear(const figure& f) {
    const head_frame h{f, f.r.head_centre, f.hr()};
    if (f.level == detail::far) {
        far_headgear(h);
        return;
    }
    switch (f.o.head) {
        case headgear::bare: bare(h); break;
        case headgear::helm: helm(h); break;
        case headgear::great_helm: great_helm(h); break;
        case headgear::hood: hood(h); break;
        case headgear::kettle_hat: kettle_hat(h); break;
        case headgear::wizard_hat: wizard_hat(h); break;
        case headgear::crown: crown(h); break;
    }
    // Spans 1.1 to 1.8 radii above the centre, so its foot sinks into a helm that ends at 1.25.
    if (f.o.plume && f.near()) {
        f.b.box(h.in(role::team), h.c + vec3(0, h.hr * 1.45f, -h.hr * 0.2f), {h.hr * 0.3f, h.hr * 0.7f, h.hr * 1.8f});
    }
}

}  // namespace content
