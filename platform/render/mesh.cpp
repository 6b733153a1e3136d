/*
 * Keeps triangle geometry on the CPU and counts its changes, so that a backend can tell when its
 * GPU copy is out of date. Setters replace an array and raise the version; the edit calls raise it
 * and hand out the array itself. Triangles are checked against the positions held at that moment,
 * so positions go in first. Bounds and normals follow the geometry only when asked to.
 */
#include "platform/render/mesh.h"

#include "platform/core/log.h"

#include <atomic>
#include <numeric>
#include <string>

namespace plat {

namespace {

// Atomic, so meshes made and destroyed on different threads are still counted right.
std::atomic<std::size_t> live_meshes{0};

}  // namespace

mesh::mesh(std::string name) : name_(std::move(name)) { ++live_meshes; }

mesh::~mesh() { --live_meshes; }

std::size_t mesh::live_count() { return live_meshes.load(); }

// Leaves out version_ and gpu_: the copy starts again at version 1 with a device_copy of its own.
mesh::mesh(const mesh& other)
    : std::enable_shared_from_this<mesh>(),
      name_(other.name_),
      positions_(other.positions_),
      normals_(other.normals_),
      uvs_(other.uvs_),
      colors_(other.colors_),
      sub_meshes_(other.sub_meshes_),
      bone_weights_(other.bone_weights_),
      bind_poses_(other.bind_poses_),
      bounds_(other.bounds_),
      readable_(other.readable_) {
    ++live_meshes;
}

// Keeps this mesh's gpu_ and raises its own version, not taking the other's, so a backend sees
// that its copy is old.
mesh& mesh::operator=(const mesh& other) {
    if (this == &other) return *this;
    name_ = other.name_;
    positions_ = other.positions_;
    normals_ = other.normals_;
    uvs_ = other.uvs_;
    colors_ = other.colors_;
    sub_meshes_ = other.sub_meshes_;
    bone_weights_ = other.bone_weights_;
    bind_poses_ = other.bind_poses_;
    bounds_ = other.bounds_;
    readable_ = other.readable_;
    mark_modified();
    return *this;
}

void mesh::set_positions(std::vector<vec3> positions) {
    positions_ = std::move(positions);
    mark_modified();
}

void mesh::set_normals(std::vector<vec3> normals) {
    normals_ = std::move(normals);
    mark_modified();
}

void mesh::set_uvs(std::vector<vec2> uvs) {
    uvs_ = std::move(uvs);
    mark_modified();
}

void mesh::set_colors(std::vector<vec4> colors) {
    colors_ = std::move(colors);
    mark_modified();
}

// The version goes up when the span is handed out, not when it is written to, so ask again for
// each round of edits. Replacing the positions ends the span.
std::span<vec3> mesh::edit_positions() {
    mark_modified();
    return positions_;
}

std::span<vec3> mesh::edit_normals() {
    mark_modified();
    return normals_;
}

void mesh::set_sub_mesh_count(std::size_t count) {
    sub_meshes_.resize(count);
    mark_modified();
}

bool mesh::set_triangles(std::vector<std::uint32_t> indices, std::size_t sub_mesh) {
    if (indices.size() % 3 != 0) {
        log_warning("mesh " + name_ + ": " + std::to_string(indices.size()) +
                    " indices do not make whole triangles");
        return false;
    }
    for (std::uint32_t i : indices) {
        if (i >= positions_.size()) {
            log_warning("mesh " + name_ + ": index " + std::to_string(i) + " is not one of its " +
                        std::to_string(positions_.size()) + " vertices");
            return false;
        }
    }
    // Setting sub-mesh 2 on a mesh that has one grows the list to three and leaves sub-mesh 1
    // empty.
    if (sub_mesh >= sub_meshes_.size()) sub_meshes_.resize(sub_mesh + 1);
    sub_meshes_[sub_mesh] = std::move(indices);
    mark_modified();
    return true;
}

std::span<const std::uint32_t> mesh::triangles(std::size_t sub_mesh) const {
    if (sub_mesh >= sub_meshes_.size()) return {};
    return sub_meshes_[sub_mesh];
}

std::size_t mesh::index_start(std::size_t sub_mesh) const {
    std::size_t start = 0;
    // With sub-meshes of 6, 3 and 9 indices, sub-mesh 2 starts at 9; a number past the last gives
    // the total, 18.
    for (std::size_t i = 0; i < sub_mesh && i < sub_meshes_.size(); ++i) start += sub_meshes_[i].size();
    return start;
}

std::size_t mesh::triangle_count() const {
    std::size_t indices = 0;
    for (const auto& s : sub_meshes_) indices += s.size();
    return indices / 3;
}

void mesh::recalculate_bounds() {
    if (positions_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a vertex and not from zero keeps the origin out: x values 5 and 8 give 5 to 8,
    // not 0 to 8.
    vec3 lo = positions_.front();
    vec3 hi = lo;
    for (const vec3& p : positions_) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bounds_ = plat::bounds::from_min_max(lo, hi);
}

void mesh::recalculate_normals() {
    std::vector<vec3> sums(positions_.size(), vec3(0.0f));
    for (const auto& indices : sub_meshes_) {
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            const vec3 a = positions_[indices[t]];
            const vec3 b = positions_[indices[t + 1]];
            const vec3 c = positions_[indices[t + 2]];
            // Front faces wind clockwise as seen from the front, in axes with x right,
            // y up and z forward.
            const vec3 face = glm::cross(b - a, c - a);
            // The cross product is as long as twice the triangle's area, so large faces pull a
            // shared vertex's normal more than small ones.
            for (int k = 0; k < 3; ++k) sums[indices[t + k]] += face;
        }
    }
    for (vec3& n : sums) {
        const float length = glm::length(n);
        // A vertex in no triangle, or one whose faces cancel out, has a zero sum and gets world_up
        // instead of a division by zero.
        n = length > 0.0f ? n / length : world_up;
    }
    set_normals(std::move(sums));
}

void mesh::set_bone_weights(std::vector<bone_weight> weights) {
    bone_weights_ = std::move(weights);
    mark_modified();
}

void mesh::set_bind_poses(std::vector<mat4> poses) {
    bind_poses_ = std::move(poses);
    mark_modified();
}

void mesh::upload(bool mark_no_longer_readable) {
    if (mark_no_longer_readable) readable_ = false;
    mark_modified();
}

// Empty optional arrays pass, since a mesh may lack them. Bind poses are not compared, as they go
// by bone and not by vertex.
bool mesh::is_consistent() const {
    const std::size_t n = positions_.size();
    const auto fits = [n](std::size_t size) { return size == 0 || size == n; };
    if (!fits(normals_.size()) || !fits(uvs_.size()) || !fits(colors_.size()) ||
        !fits(bone_weights_.size())) {
        return false;
    }
    for (const auto& indices : sub_meshes_) {
        if (indices.size() % 3 != 0) return false;
        for (std::uint32_t i : indices) {
            if (i >= n) return false;
        }
    }
    return true;
}

// Const because the arrays are mutable. The version stays as it is, or the GPU copy would look old
// just when its source is gone. Sub-meshes keep their number but lose their indices, and the
// bounds remain.
void mesh::drop_cpu_copy_if_unreadable() const {
    if (readable_ || is_skinned()) return;
    positions_ = {};
    normals_ = {};
    uvs_ = {};
    colors_ = {};
    for (auto& indices : sub_meshes_) indices = {};
}

}  // namespace plat
