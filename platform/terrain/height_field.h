#pragma once

#include "platform/core/math.h"

#include <vector>

namespace plat {

// Heights on a regular grid over a rectangle of the ground plane, in the terrain's own
// frame: sample (i, j) lies at x = i * width / (columns - 1), z = j * length / (rows - 1),
// and the samples are stored row by row (rows of one z), in world units of height.
// Between samples the surface is bilinear; beyond the rectangle it keeps the edge height.
struct height_field {
    int columns = 2;
    int rows = 2;
    float width = 1000.0f;
    float length = 1000.0f;
    std::vector<float> heights = std::vector<float>(4, 0.0f);

    float sample(int column, int row) const {
        return heights[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                       static_cast<std::size_t>(column)];
    }
    float cell_width() const { return width / static_cast<float>(columns - 1); }
    float cell_length() const { return length / static_cast<float>(rows - 1); }

    float height_at(float x, float z) const;
    // The upward unit normal of the bilinear surface; at the clamped point outside.
    vec3 normal_at(float x, float z) const;
};

// A height field's cell and the place of a point inside it, from 0 to 1 on each axis.
struct cell_point {
    int column;
    int row;
    float u;
    float v;
};
cell_point locate(const height_field& field, float x, float z);

// The heights at a cell's corners: (column, row), (column + 1, row), (column, row + 1)
// and (column + 1, row + 1).
struct cell_corners {
    float h00, h10, h01, h11;

    // The bilinear surface at (u, v) of the cell.
    float height_at(float u, float v) const {
        const float near_row = h00 + (h10 - h00) * u;
        const float far_row = h01 + (h11 - h01) * u;
        return near_row + (far_row - near_row) * v;
    }
};
cell_corners corners_of(const height_field& field, int column, int row);

}  // namespace plat
