#pragma once

#include "platform/core/math.h"

#include <cstdint>
#include <vector>

namespace content {

// A generated mesh before it becomes a renderer's mesh: each vertex follows one bone
// (the generated models are rigid pieces on a skeleton) and every triangle belongs to
// one sub-mesh.
struct mesh_vertex {
    plat::vec3 position;
    plat::vec3 normal;
    plat::vec2 uv;
    int bone = 0;
};

struct mesh_data {
    std::vector<mesh_vertex> vertices;
    std::vector<std::vector<std::uint32_t>> submeshes;
};

}  // namespace content
