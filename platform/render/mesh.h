#pragma once

#include "platform/core/math.h"
#include "platform/render/bounds.h"
#include "platform/render/device_copy.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace plat {

// Up to four bones move a vertex; the weights add up to 1.
struct bone_weight {
    std::array<std::uint16_t, 4> bones{0, 0, 0, 0};
    std::array<float, 4> weights{1.0f, 0.0f, 0.0f, 0.0f};
};

// Triangle geometry: per-vertex positions, normals, uvs and optional colours, sub-meshes
// of triangle indices (one material each), local bounds and the skin data CPU skinning
// reads. Content builds meshes, animation bakes poses into them, drawing uploads them.
// Keep meshes in a shared_ptr: queued draws hold on to them until the frame is drawn.
class mesh : public std::enable_shared_from_this<mesh> {
public:
    explicit mesh(std::string name = {});
    // A copy has the data but a GPU copy of its own.
    mesh(const mesh& other);
    mesh& operator=(const mesh& other);
    ~mesh();

    // Meshes alive in the process: what a closed scene frees shows here.
    static std::size_t live_count();

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    std::size_t vertex_count() const { return positions_.size(); }
    std::span<const vec3> positions() const { return positions_; }
    std::span<const vec3> normals() const { return normals_; }
    std::span<const vec2> uvs() const { return uvs_; }
    // Empty when the mesh has no vertex colours (white is drawn).
    std::span<const vec4> colors() const { return colors_; }
    void set_positions(std::vector<vec3> positions);
    void set_normals(std::vector<vec3> normals);
    void set_uvs(std::vector<vec2> uvs);
    void set_colors(std::vector<vec4> colors);
    // In-place edits (baking rewrites a pose every frame); each call marks the mesh modified.
    std::span<vec3> edit_positions();
    std::span<vec3> edit_normals();

    std::size_t sub_mesh_count() const { return sub_meshes_.size(); }
    // Growing adds empty sub-meshes; shrinking drops the last ones.
    void set_sub_mesh_count(std::size_t count);
    // Three indices a triangle. Refused with a log line when an index is not a vertex;
    // a sub-mesh beyond the count grows the count.
    bool set_triangles(std::vector<std::uint32_t> indices, std::size_t sub_mesh = 0);
    std::span<const std::uint32_t> triangles(std::size_t sub_mesh = 0) const;
    // Where a sub-mesh's indices start in the indices of all sub-meshes in order.
    std::size_t index_start(std::size_t sub_mesh) const;
    std::size_t index_count(std::size_t sub_mesh) const { return triangles(sub_mesh).size(); }
    std::size_t triangle_count() const;

    const plat::bounds& bounds() const { return bounds_; }
    void set_bounds(const plat::bounds& b) { bounds_ = b; }
    void recalculate_bounds();
    // Smooth normals from the triangles of every sub-mesh.
    void recalculate_normals();

    // Skin data: one weight record per vertex, and the inverse bind pose of each bone.
    std::span<const bone_weight> bone_weights() const { return bone_weights_; }
    std::span<const mat4> bind_poses() const { return bind_poses_; }
    void set_bone_weights(std::vector<bone_weight> weights);
    void set_bind_poses(std::vector<mat4> poses);
    bool is_skinned() const { return !bone_weights_.empty(); }

    // Asks for the GPU copy to be refreshed at the next draw. With `mark_no_longer_readable`
    // the CPU copy of a mesh without skin data is dropped once a GPU holds it; a skinned
    // mesh keeps what skinning reads.
    void upload(bool mark_no_longer_readable = false);
    bool is_readable() const { return readable_; }
    // True when every attribute array matches the vertex count and every index is a vertex.
    bool is_consistent() const;

    // Grows on every change; backends compare it with their copy's.
    std::uint64_t version() const { return version_; }
    void mark_modified() { ++version_; }
    device_copy& gpu_copy() const { return gpu_; }
    // A backend that holds the data calls it after an upload.
    void drop_cpu_copy_if_unreadable() const;

private:
    std::string name_;
    mutable std::vector<vec3> positions_;
    mutable std::vector<vec3> normals_;
    mutable std::vector<vec2> uvs_;
    mutable std::vector<vec4> colors_;
    mutable std::vector<std::vector<std::uint32_t>> sub_meshes_;
    std::vector<bone_weight> bone_weights_;
    std::vector<mat4> bind_poses_;
    plat::bounds bounds_;
    bool readable_ = true;
    std::uint64_t version_ = 1;
    mutable device_copy gpu_;
};

}  // namespace plat
