#pragma once

#include "content/models/mesh_data.h"
#include "content/palette.h"

// Builds a generated mesh from simple solids. Every solid takes its colour from one
// palette cell, follows one bone and goes into one sub-mesh. Flat faces keep their own
// vertices; the round sides of prisms and spheres share theirs, smooth.
namespace content {

// A solid's palette cell, bone and sub-mesh. A troop's parts name a role, which its
// faction may wear from another cell; other models name their palette's cell directly.
struct part {
    part(role r, int bone_index = 0, int submesh_index = 0)
        : cell(cell_of(r)), worn(true), bone(bone_index), submesh(submesh_index) {}
    part(int palette_cell, int bone_index = 0, int submesh_index = 0)
        : cell(palette_cell), bone(bone_index), submesh(submesh_index) {}

    int cell;
    bool worn = false;
    int bone;
    int submesh;
};

// The shortest rotation that turns direction `from` onto direction `to`.
plat::quat rotation_between(plat::vec3 from, plat::vec3 to);

class mesh_builder {
public:
    // Colours come from the palette the way faction `fraccion` wears it.
    explicit mesh_builder(int submesh_count = 1, int fraccion = 1);

    // A box of `size` centred on `centre`, turned by `rotation`.
    void box(const part& p, plat::vec3 centre, plat::vec3 size, plat::quat rotation = plat::identity_rotation());
    // A prism or frustum of `sides` sides along the segment from `a` to `b`, radius `ra`
    // at `a` and `rb` at `b` (0 closes it into a cone). Caps close the ends that are open.
    // `flatten` squeezes the cross-section along the x axis (1 keeps it round).
    void prism(const part& p, plat::vec3 a, plat::vec3 b, float ra, float rb, int sides, bool caps = true,
               float flatten = 1.0f);
    void sphere(const part& p, plat::vec3 centre, plat::vec3 radii, int slices, int stacks);
    // A thin closed solid of four triangles from a base triangle to an apex.
    void tetra(const part& p, plat::vec3 base_a, plat::vec3 base_b, plat::vec3 base_c, plat::vec3 apex);

    // A flat triangle seen from both sides: wings, capes and bowstrings.
    void panel(const part& p, plat::vec3 a, plat::vec3 b, plat::vec3 c);

    mesh_data take() { return std::move(mesh_); }

private:
    std::uint32_t add_vertex(const part& p, plat::vec3 position, plat::vec3 normal);
    void add_triangle(const part& p, std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void flat_triangle(const part& p, plat::vec3 a, plat::vec3 b, plat::vec3 c);
    void flat_quad(const part& p, plat::vec3 a, plat::vec3 b, plat::vec3 c, plat::vec3 d);

    mesh_data mesh_;
    int fraccion_;
};

}  // namespace content
