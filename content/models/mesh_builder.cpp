/*
 * Turns simple solids into vertices and indexed triangles. Each solid works out its corner points
 * and passes them through add_vertex, which settles the colour cell and bone, and add_triangle,
 * which files the indices under the part's sub-mesh; all sub-meshes index one shared vertex list.
 * Flat faces get new vertices with the face's normal, while round sides reuse theirs with slanted
 * normals. Winding is counter-clockwise from outside throughout, so the order of corners matters
 * in every call.
 */
#include "content/models/mesh_builder.h"

#include <cmath>
#include <numbers>

namespace content {

namespace {

constexpr float two_pi = 2.0f * std::numbers::pi_v<float>;

// Two unit vectors at right angles to `axis` and to each other, `u` as close to x as it
// can be, so flattened prisms squeeze sideways.
void frame_around(plat::vec3 axis, plat::vec3& u, plat::vec3& v) {
    // An axis close to x cannot use x as its seed, since their cross product shrinks towards zero;
    // z takes over there.
    const plat::vec3 seed = std::abs(axis.x) < 0.9f ? plat::vec3(1, 0, 0) : plat::vec3(0, 0, 1);
    v = glm::normalize(glm::cross(axis, seed));
    // With this order u, v and axis are right-handed, so a ring stepped from u to v runs
    // counter-clockwise seen from the axis tip. The prism's winding depends on it.
    u = glm::normalize(glm::cross(v, axis));
}

}  // namespace

plat::quat rotation_between(plat::vec3 from, plat::vec3 to) {
    from = glm::normalize(from);
    to = glm::normalize(to);
    const float d = glm::dot(from, to);
    // For opposite directions both 1 + d and the cross product vanish and there is nothing to
    // normalise, so this makes a half turn about any perpendicular.
    if (d < -0.9999f) {
        plat::vec3 u, v;
        frame_around(from, u, v);
        return glm::angleAxis(std::numbers::pi_v<float>, u);
    }
    const plat::vec3 c = glm::cross(from, to);
    // Normalising (1 + d, cross) gives the half-angle quaternion without trigonometry. From y to
    // z, d is 0 and the cross product is x, so (1, 1, 0, 0) becomes a quarter turn about x.
    return glm::normalize(plat::quat(1.0f + d, c.x, c.y, c.z));
}

mesh_builder::mesh_builder(int submesh_count, int fraccion) : fraccion_(fraccion) {
    mesh_.submeshes.resize(static_cast<std::size_t>(submesh_count));
}

std::uint32_t mesh_builder::add_vertex(const part& p, plat::vec3 position, plat::vec3 normal) {
    // A worn part stores its role as a cell, and the cast back holds only while cell_of gives a
    // role its own number. Other parts use their cell as it is, whatever the faction.
    const int cell = p.worn ? cell_of(faction_role(static_cast<role>(p.cell), fraccion_)) : p.cell;
    mesh_.vertices.push_back({position, normal, cell_uv(cell), p.bone});
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

void mesh_builder::add_triangle(const part& p, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // at() throws if the part names a sub-mesh beyond the count given to the constructor.
    auto& indices = mesh_.submeshes.at(static_cast<std::size_t>(p.submesh));
    indices.insert(indices.end(), {a, b, c});
}

// Counter-clockwise seen from outside.
void mesh_builder::flat_triangle(const part& p, plat::vec3 a, plat::vec3 b, plat::vec3 c) {
    const plat::vec3 cr = glm::cross(b - a, c - a);
    const float len = glm::length(cr);
    // Drops triangles with no area, which have no normal to divide out; a cap of radius 0
    // disappears this way.
    if (len <= 1e-12f) return;
    const plat::vec3 n = cr / len;
    add_triangle(p, add_vertex(p, a, n), add_vertex(p, b, n), add_vertex(p, c, n));
}

void mesh_builder::flat_quad(const part& p, plat::vec3 a, plat::vec3 b, plat::vec3 c, plat::vec3 d) {
    // One normal, taken at corner a, serves all four, so the corners must lie in one plane.
    const plat::vec3 n = glm::normalize(glm::cross(b - a, d - a));
    const std::uint32_t ia = add_vertex(p, a, n), ib = add_vertex(p, b, n);
    const std::uint32_t ic = add_vertex(p, c, n), id = add_vertex(p, d, n);
    add_triangle(p, ia, ib, ic);
    add_triangle(p, ia, ic, id);
}

void mesh_builder::box(const part& p, plat::vec3 centre, plat::vec3 size, plat::quat rotation) {
    const plat::vec3 h = size * 0.5f;
    const auto corner = [&](float sx, float sy, float sz) {
        return centre + rotation * plat::vec3(sx * h.x, sy * h.y, sz * h.z);
    };
    const plat::vec3 c000 = corner(-1, -1, -1), c100 = corner(1, -1, -1), c010 = corner(-1, 1, -1);
    const plat::vec3 c110 = corner(1, 1, -1), c001 = corner(-1, -1, 1), c101 = corner(1, -1, 1);
    const plat::vec3 c011 = corner(-1, 1, 1), c111 = corner(1, 1, 1);
    flat_quad(p, c001, c101, c111, c011);  // +z
    flat_quad(p, c100, c000, c010, c110);  // -z
    flat_quad(p, c101, c100, c110, c111);  // +x
    flat_quad(p, c000, c001, c011, c010);  // -x
    flat_quad(p, c011, c111, c110, c010);  // +y
    flat_quad(p, c000, c100, c101, c001);  // -y
}

void mesh_builder::prism(const part& p, plat::vec3 a, plat::vec3 b, float ra, float rb, int sides, bool caps,
                         float flatten) {
    const plat::vec3 axis = glm::normalize(b - a);
    plat::vec3 u, v;
    frame_around(axis, u, v);
    const auto ring_point = [&](plat::vec3 centre, float r, int i) {
        const float t = two_pi * float(i) / float(sides);
        return centre + r * (std::cos(t) * flatten * u + std::sin(t) * v);
    };
    // Tilts the side normals towards the narrower end. A cone with radius 1 and length 1 has slope
    // 1, so its normals lean 45 degrees towards the tip.
    const float slope = (ra - rb) / glm::length(b - a);
    std::vector<std::uint32_t> ring_a, ring_b;
    for (int i = 0; i < sides; ++i) {
        const float t = two_pi * float(i) / float(sides);
        // Dividing by `flatten`, where ring_point multiplies by it, gives the true normal of the
        // squeezed ellipse; `flatten` must not be 0.
        const plat::vec3 out = glm::normalize(std::cos(t) / flatten * u + std::sin(t) * v);
        const plat::vec3 n = glm::normalize(out + slope * axis);
        ring_a.push_back(add_vertex(p, ring_point(a, ra, i), n));
        if (rb > 0.0f) ring_b.push_back(add_vertex(p, ring_point(b, rb, i), n));
    }
    // A cone shares one tip vertex. The 0 for open prisms is never used as an index, as the loop
    // below tests the same radius.
    const std::uint32_t apex = rb > 0.0f ? 0 : add_vertex(p, b, axis);
    for (int i = 0; i < sides; ++i) {
        const std::size_t j = static_cast<std::size_t>((i + 1) % sides);
        const std::size_t k = static_cast<std::size_t>(i);
        if (rb > 0.0f) {
            add_triangle(p, ring_a[k], ring_a[j], ring_b[j]);
            add_triangle(p, ring_a[k], ring_b[j], ring_b[k]);
        } else {
            add_triangle(p, ring_a[k], ring_a[j], apex);
        }
    }
    if (!caps) return;
    for (int i = 1; i + 1 < sides; ++i) {
        // Each cap is a fan from ring point 0, six sides giving four triangles. This end runs the
        // ring backwards so that it faces away from b.
        flat_triangle(p, ring_point(a, ra, 0), ring_point(a, ra, i + 1), ring_point(a, ra, i));
        if (rb > 0.0f) flat_triangle(p, ring_point(b, rb, 0), ring_point(b, rb, i), ring_point(b, rb, i + 1));
    }
}

void mesh_builder::sphere(const part& p, plat::vec3 centre, plat::vec3 radii, int slices, int stacks) {
    const auto point = [&](int stack, int slice) {
        const float phi = std::numbers::pi_v<float> * float(stack) / float(stacks);
        const float theta = two_pi * float(slice) / float(slices);
        const plat::vec3 unit(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
        return unit;
    };
    std::vector<std::uint32_t> ids;
    const std::uint32_t top = add_vertex(p, centre + plat::vec3(0, radii.y, 0), {0, 1, 0});
    // Only the rings between the poles: 4 stacks and 6 slices make 3 rings, 18 vertices plus the 2
    // poles. There must be at least 2 stacks.
    for (int st = 1; st < stacks; ++st) {
        for (int sl = 0; sl < slices; ++sl) {
            const plat::vec3 unit = point(st, sl);
            // Dividing by the radii keeps the normal upright to the surface when they differ, so
            // none of them may be 0.
            ids.push_back(add_vertex(p, centre + unit * radii, glm::normalize(unit / radii)));
        }
    }
    const std::uint32_t bottom = add_vertex(p, centre - plat::vec3(0, radii.y, 0), {0, -1, 0});
    const auto at = [&](int ring, int slice) {
        // Ring 0 is stack 1, and the slice wraps so that the last column joins the first.
        return ids[static_cast<std::size_t>(ring * slices + (slice % slices))];
    };
    for (int sl = 0; sl < slices; ++sl) {
        add_triangle(p, top, at(0, sl + 1), at(0, sl));
        add_triangle(p, bottom, at(stacks - 2, sl), at(stacks - 2, sl + 1));
    }
    for (int r = 0; r + 1 < stacks - 1; ++r) {
        for (int sl = 0; sl < slices; ++sl) {
            add_triangle(p, at(r, sl), at(r, sl + 1), at(r + 1, sl + 1));
            add_triangle(p, at(r, sl), at(r + 1, sl + 1), at(r + 1, sl));
        }
    }
}

// Two triangles back to back with opposite normals, so each side is lit as its own face.
void mesh_builder::panel(const part& p, plat::vec3 a, plat::vec3 b, plat::vec3 c) {
    flat_triangle(p, a, b, c);
    flat_triangle(p, a, c, b);
}

void mesh_builder::tetra(const part& p, plat::vec3 base_a, plat::vec3 base_b, plat::vec3 base_c, plat::vec3 apex) {
    // Orient the base away from the apex so every face points outwards.
    if (glm::dot(glm::cross(base_b - base_a, base_c - base_a), apex - base_a) > 0.0f) std::swap(base_b, base_c);
    // The base now faces away from the apex, and each side runs its base edge the other way round,
    // which keeps it facing outwards too.
    flat_triangle(p, base_a, base_b, base_c);
    flat_triangle(p, base_a, apex, base_b);
    flat_triangle(p, base_b, apex, base_c);
    flat_triangle(p, base_c, apex, base_a);
}

}  // namespace content
