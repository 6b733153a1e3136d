/*
 * Places a height field in the world, answers height and normal queries there, and draws the
 * ground and its trees every late update. The setters replace data and raise a version counter;
 * the ground mesh and the tree matrices are caches that compare those counters and are rebuilt
 * only when next needed. The ground mesh stays in the local frame and is moved by its draw matrix,
 * whereas tree matrices hold world positions and so depend on the terrain's position too.
 */
#include "platform/terrain/terrain.h"

#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/render/graphics.h"
#include "platform/terrain/ground_mesh.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace plat {

namespace {

bool positive_and_finite(float v) { return std::isfinite(v) && v > 0.0f; }

mat4 translation(vec3 p) { return trs(p, identity_rotation(), vec3(1.0f)); }

}  // namespace

vec3 terrain::position() const { return transform().position(); }

bool terrain::set_size(float width, float length) {
    // Both values are tested before either is stored, so a refusal leaves the old size in force.
    if (!positive_and_finite(width) || !positive_and_finite(length)) {
        log_warning("terrain: a size of " + std::to_string(width) + " x " + std::to_string(length) +
                    " is refused");
        return false;
    }
    field_.width = width;
    field_.length = length;
    ++field_version_;
    return true;
}

bool terrain::set_heights(int columns, int rows, std::vector<float> heights) {
    // The lower bounds come first, so a negative count never reaches the conversion to an unsigned
    // size. A 3 x 2 grid needs exactly 6 heights.
    const bool grid_ok = columns >= 2 && rows >= 2 &&
                         heights.size() == static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    if (!grid_ok || !std::all_of(heights.begin(), heights.end(), [](float h) { return std::isfinite(h); })) {
        log_warning("terrain: " + std::to_string(heights.size()) + " heights for a grid of " +
                    std::to_string(columns) + " x " + std::to_string(rows) + " are refused");
        return false;
    }
    field_.columns = columns;
    field_.rows = rows;
    field_.heights = std::move(heights);
    ++field_version_;
    return true;
}

float terrain::height_at(float x, float z) const {
    const vec3 p = position();
    // Only the position is taken into account on the way to the local frame; rotation and scale
    // play no part.
    return p.y + field_.height_at(x - p.x, z - p.z);
}

vec3 terrain::normal_at(float x, float z) const {
    const vec3 p = position();
    return field_.normal_at(x - p.x, z - p.z);
}

void terrain::set_tree_instances(std::vector<tree_instance> trees) {
    trees_ = std::move(trees);
    ++trees_version_;
}

void terrain::set_tree_prototypes(std::vector<tree_prototype> prototypes) {
    tree_prototypes_ = std::move(prototypes);
    ++trees_version_;
}

void terrain::set_detail_prototypes(std::vector<detail_prototype> prototypes) {
    // No version is raised, because neither cache is built from the details.
    detail_prototypes_ = std::move(prototypes);
}

vec3 terrain::tree_position(const tree_instance& tree) const {
    const vec3 p = position();
    // Tree positions are fractions of the rectangle, and their y runs along world z. On a terrain
    // at x = 100 with a width of 1000, 0.25 lands at 350.
    const float x = p.x + tree.position.x * field_.width;
    const float z = p.z + tree.position.y * field_.length;
    return {x, height_at(x, z), z};
}

const std::shared_ptr<mesh>& terrain::ground_mesh() {
    if (!ground_ || ground_version_ != field_version_) {
        ground_ = build_ground_mesh(field_);
        ground_version_ = field_version_;
    }
    return ground_;
}

void terrain::late_update() {
    graphics* g = graphics::of(engine());
    if (!g) return;
    if (ground_material) {
        g->draw_mesh(*ground_mesh(), 0, {ground_material, layer}, translation(position()));
    }
    // This must precede the loop, which indexes tree_matrices_ by prototype.
    rebuild_tree_matrices();
    for (std::size_t p = 0; p < tree_prototypes_.size(); ++p) {
        const tree_prototype& prototype = tree_prototypes_[p];
        if (!prototype.mesh) continue;
        // A sub-mesh without a matching material is not drawn, and surplus materials are ignored.
        const std::size_t slots = std::min(prototype.mesh->sub_mesh_count(), prototype.materials.size());
        for (std::size_t i = 0; i < slots; ++i) {
            if (!prototype.materials[i]) continue;
            g->draw_mesh_instanced(*prototype.mesh, i, {prototype.materials[i], layer}, tree_matrices_[p]);
        }
    }
}

void terrain::rebuild_tree_matrices() {
    const vec3 p = position();
    // Both counters only go up in the setters, so their sum changes when either does. Heights
    // count as well, since trees stand on the ground.
    const std::uint64_t version = trees_version_ + field_version_;
    if (matrices_version_ == version && matrices_position_ == p &&
        tree_matrices_.size() == tree_prototypes_.size()) {
        return;
    }
    tree_matrices_.assign(tree_prototypes_.size(), {});
    for (const tree_instance& tree : trees_) {
        // A tree of a prototype the terrain does not have is not drawn.
        if (tree.prototype_index < 0 || static_cast<std::size_t>(tree.prototype_index) >= tree_prototypes_.size()) {
            continue;
        }
        const auto index = static_cast<std::size_t>(tree.prototype_index);
        tree_matrices_[index].push_back(trs(tree_position(tree), identity_rotation(), tree_prototypes_[index].scale));
    }
    matrices_version_ = version;
    matrices_position_ = p;
}

}  // namespace plat
