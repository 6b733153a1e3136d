#pragma once

#include "platform/core/math.h"
#include "platform/render/mesh.h"
#include "platform/render/render_params.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace plat {

// One draw of a mesh's sub-mesh at one or more placements.
struct draw_record {
    const mesh* drawn = nullptr;
    std::shared_ptr<const mesh> keep;  // holds a shared mesh until the list is cleared
    std::size_t sub_mesh = 0;
    render_params params;
    std::size_t first_matrix = 0;
    std::size_t matrix_count = 0;
};

// Draws with copies of their matrices in one growing store, reused frame after frame:
// the frame's submissions, and what the recording backend saw.
class draw_list {
public:
    void add(const mesh& m, std::size_t sub_mesh, const render_params& params,
             std::span<const mat4> matrices);
    void clear();

    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    const draw_record& operator[](std::size_t i) const { return records_[i]; }
    std::span<const draw_record> records() const { return records_; }
    std::span<const mat4> matrices_of(const draw_record& r) const {
        return std::span<const mat4>(matrices_).subspan(r.first_matrix, r.matrix_count);
    }
    std::size_t matrix_total() const { return matrices_.size(); }

private:
    std::vector<draw_record> records_;
    std::vector<mat4> matrices_;
};

}  // namespace plat
