/*
 * Answers height and normal queries at any point by finding the cell under it and blending that
 * cell's four corner samples.
 */
#include "platform/terrain/height_field.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

// Cell index and fraction along one axis, the point clamped to [0, cells].
void split(float at, float cell_size, int cells, int& index, float& fraction) {
    const float clamped = std::clamp(at / cell_size, 0.0f, static_cast<float>(cells));
    // At the far edge of 4 cells the clamped value is 4, which becomes index 3 with fraction 1;
    // index 4 would make corners_of read past the last sample.
    index = std::min(static_cast<int>(std::floor(clamped)), cells - 1);
    fraction = clamped - static_cast<float>(index);
}

}  // namespace

cell_point locate(const height_field& field, float x, float z) {
    cell_point p{};
    // Clamping does not remove NaN, and converting it to an integer is undefined, so it is
    // replaced by 0 first.
    split(std::isnan(x) ? 0.0f : x, field.cell_width(), field.columns - 1, p.column, p.u);
    split(std::isnan(z) ? 0.0f : z, field.cell_length(), field.rows - 1, p.row, p.v);
    return p;
}

cell_corners corners_of(const height_field& field, int column, int row) {
    return {field.sample(column, row), field.sample(column + 1, row), field.sample(column, row + 1),
            field.sample(column + 1, row + 1)};
}

float height_field::height_at(float x, float z) const {
    const cell_point p = locate(*this, x, z);
    return corners_of(*this, p.column, p.row).height_at(p.u, p.v);
}

vec3 height_field::normal_at(float x, float z) const {
    const cell_point p = locate(*this, x, z);
    const auto [h00, h10, h01, h11] = corners_of(*this, p.column, p.row);
    // The slopes of the cell's two opposite edges are blended by the distance between them.
    const float slope_x = ((h10 - h00) * (1.0f - p.v) + (h11 - h01) * p.v) / cell_width();
    const float slope_z = ((h01 - h00) * (1.0f - p.u) + (h11 - h10) * p.u) / cell_length();
    return glm::normalize(vec3(-slope_x, 1.0f, -slope_z));
}

}  // namespace plat
