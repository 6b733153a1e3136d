/*
 * Appends draws to one list and their matrices to another, tied together by index.
 */
#include "platform/render/draw_list.h"

namespace plat {

void draw_list::add(const mesh& m, std::size_t sub_mesh, const render_params& params,
                    std::span<const mat4> matrices) {
    draw_record r;
    r.drawn = &m;
    // Empty when no shared_ptr owns the mesh; the caller must then keep it alive.
    r.keep = m.weak_from_this().lock();
    r.sub_mesh = sub_mesh;
    r.params = params;
    // An index survives the vector's reallocation, where a pointer would not.
    r.first_matrix = matrices_.size();
    r.matrix_count = matrices.size();
    matrices_.insert(matrices_.end(), matrices.begin(), matrices.end());
    records_.push_back(std::move(r));
}

void draw_list::clear() {
    records_.clear();
    matrices_.clear();
}

}  // namespace plat
