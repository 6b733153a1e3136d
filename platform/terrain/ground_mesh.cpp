/*
 * Builds the drawable mesh of a height field in the field's own frame, first a vertex per sample
 * and then two triangles per cell. The triangles refer to vertices by their place in the
 * row-by-row order, so both loops must keep that order.
 */
#include "platform/terrain/ground_mesh.h"

#include <cstdint>
#include <vector>

namespace plat {

std::shared_ptr<mesh> build_ground_mesh(const height_field& field) {
    const auto columns = static_cast<std::uint32_t>(field.columns);
    const auto rows = static_cast<std::uint32_t>(field.rows);
    std::vector<vec3> positions;
    std::vector<vec3> normals;
    std::vector<vec2> uvs;
    positions.reserve(columns * rows);
    normals.reserve(columns * rows);
    uvs.reserve(columns * rows);
    for (std::uint32_t j = 0; j < rows; ++j) {
        for (std::uint32_t i = 0; i < columns; ++i) {
            const float x = static_cast<float>(i) * field.cell_width();
            const float z = static_cast<float>(j) * field.cell_length();
            positions.emplace_back(x, field.sample(static_cast<int>(i), static_cast<int>(j)), z);
            normals.push_back(field.normal_at(x, z));
            // Dividing by columns - 1 puts the last sample exactly at 1: three columns give 0, 0.5
            // and 1. A field therefore needs at least two samples on each axis.
            uvs.emplace_back(static_cast<float>(i) / static_cast<float>(columns - 1),
                             static_cast<float>(j) / static_cast<float>(rows - 1));
        }
    }
    std::vector<std::uint32_t> indices;
    indices.reserve(6 * (columns - 1) * (rows - 1));
    for (std::uint32_t j = 0; j + 1 < rows; ++j) {
        for (std::uint32_t i = 0; i + 1 < columns; ++i) {
            // In a grid 3 columns wide, the cell at i = 1, j = 1 has the corners a = 4, b = 5, c =
            // 7 and d = 8.
            const std::uint32_t a = j * columns + i;
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + columns;
            const std::uint32_t d = c + 1;
            // Clockwise seen from above, as front faces wind in the left-handed world.
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
    }
    auto ground = std::make_shared<mesh>("terrain ground");
    ground->set_positions(std::move(positions));
    ground->set_normals(std::move(normals));
    ground->set_uvs(std::move(uvs));
    ground->set_triangles(std::move(indices));
    ground->recalculate_bounds();
    return ground;
}

}  // namespace plat
