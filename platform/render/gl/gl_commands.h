#pragma once

#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

#include <cstddef>
#include <vector>

namespace plat::gl {

// A draw kept until the end of its pass, when the pass's matrices and ribbons are in
// their buffers. The mesh and material live at least as long as the pass.
struct command {
    const mesh* drawn = nullptr;  // nullptr: a ribbon, or primitives
    std::size_t sub_mesh = 0;
    const plat::material* material = nullptr;
    std::size_t first = 0;  // first matrix, first ribbon vertex, or the primitive draw
    std::size_t count = 0;
    bool primitives = false;
};

bool is_transparent(const plat::material* m);

// Makes every opaque draw of one mesh, sub-mesh and material one draw, in the order each
// first came, their matrices side by side; the other draws follow in their order. Among
// opaque draws the depth test decides what shows, not the order. `spare_*` are scratch
// space kept between passes.
void merge_opaque_draws(std::vector<command>& commands, std::vector<mat4>& matrices,
                        std::vector<command>& spare_commands, std::vector<mat4>& spare_matrices);

}  // namespace plat::gl
