#include "content/models/render_mesh.h"

namespace content {

std::shared_ptr<plat::mesh> to_render_mesh(const mesh_data& data, std::string name, const plat::mat4& placement) {
    const plat::mat3 turn_normals = glm::transpose(glm::inverse(plat::mat3(placement)));
    std::vector<plat::vec3> positions, normals;
    std::vector<plat::vec2> uvs;
    positions.reserve(data.vertices.size());
    normals.reserve(data.vertices.size());
    uvs.reserve(data.vertices.size());
    for (const mesh_vertex& v : data.vertices) {
        positions.push_back(plat::vec3(placement * plat::vec4(v.position, 1.0f)));
        normals.push_back(glm::normalize(turn_normals * v.normal));
        uvs.push_back(v.uv);
    }
    auto mesh = std::make_shared<plat::mesh>(std::move(name));
    mesh->set_positions(std::move(positions));
    mesh->set_normals(std::move(normals));
    mesh->set_uvs(std::move(uvs));
    mesh->set_sub_mesh_count(data.submeshes.size());
    for (std::size_t s = 0; s < data.submeshes.size(); ++s) mesh->set_triangles(data.submeshes[s], s);
    mesh->recalculate_bounds();
    return mesh;
}

}  // namespace content
