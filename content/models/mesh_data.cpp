/*
 * Counts the triangles of all sub-meshes, three indices to each.
 */
#include "content/models/mesh_data.h"

namespace content {

std::size_t mesh_data::triangle_count() const {
    std::size_t n = 0;
    for (const auto& s : submeshes) n += s.size() / 3;
    return n;
}

}  // namespace content
