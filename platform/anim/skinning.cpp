#include "platform/anim/skinning.h"

#include "platform/core/scene_object.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

namespace plat {

namespace {

// Four floats that g++ and clang keep in one SSE register and compute on at once.
using float4 = float __attribute__((vector_size(16)));

float4 load3(const vec3& v) { return float4{v.x, v.y, v.z, 0.0f}; }
vec3 store3(float4 v) { return {v[0], v[1], v[2]}; }

// An affine map by its columns, p' = x c0 + y c1 + z c2 + c3, one register a column.
// `keeps_length` when its 3 x 3 part only turns: a normal it turns needs no renormalising.
struct affine {
    float4 c0{1.0f, 0.0f, 0.0f, 0.0f};
    float4 c1{0.0f, 1.0f, 0.0f, 0.0f};
    float4 c2{0.0f, 0.0f, 1.0f, 0.0f};
    float4 c3{0.0f, 0.0f, 0.0f, 0.0f};
    bool keeps_length = true;

    float4 point(float4 p) const { return c0 * p[0] + c1 * p[1] + c2 * p[2] + c3; }
    float4 direction(float4 d) const { return c0 * d[0] + c1 * d[1] + c2 * d[2]; }
};

bool rotation_only(const mat4& m) {
    constexpr float within = 1e-4f;
    const vec3 x(m[0]), y(m[1]), z(m[2]);
    const auto unit = [](vec3 a) { return std::abs(glm::dot(a, a) - 1.0f) < within; };
    return unit(x) && unit(y) && unit(z) && std::abs(glm::dot(x, y)) < within &&
           std::abs(glm::dot(y, z)) < within && std::abs(glm::dot(z, x)) < within;
}

affine to_affine(const mat4& m) {
    return {load3(vec3(m[0])), load3(vec3(m[1])), load3(vec3(m[2])), load3(vec3(m[3])),
            rotation_only(m)};
}

// Scratch kept between bakes, so baking every frame allocates nothing.
struct skin_scratch {
    std::vector<const scene_object*> bones;
    std::vector<mat4> bone_to_skin;
    std::vector<affine> skin;
};

skin_scratch& scratch() {
    thread_local skin_scratch s;
    return s;
}

int index_of(const std::vector<const scene_object*>& bones, std::size_t before,
             const scene_object* object) {
    if (!object) return -1;
    for (std::size_t j = 0; j < before; ++j) {
        if (bones[j] == object) return static_cast<int>(j);
    }
    return -1;
}

// Each bone's placement in the renderer's space. A bone whose parent is an earlier bone
// builds on it, so a chain costs one product a bone, not one a link.
void place_bones(const skinned_mesh_renderer& skin, skin_scratch& s) {
    const std::size_t n = skin.bones.size();
    s.bones.resize(n);
    s.bone_to_skin.resize(n);
    for (std::size_t i = 0; i < n; ++i) s.bones[i] = skin.bones[i].get();
    const mat4 world_to_skin = skin.transform().world_to_local();
    for (std::size_t i = 0; i < n; ++i) {
        const scene_object* bone = s.bones[i];
        if (!bone) continue;
        const int parent = index_of(s.bones, i, bone->parent());
        s.bone_to_skin[i] = parent >= 0 ? s.bone_to_skin[parent] * bone->transform().local_matrix()
                                        : world_to_skin * bone->transform().local_to_world();
    }
}

// One matrix a bind pose, and an identity after them for bone indices out of range.
void skin_matrices(const skinned_mesh_renderer& skin, const mesh& shared, skin_scratch& s) {
    place_bones(skin, s);
    const auto binds = shared.bind_poses();
    s.skin.assign(binds.size() + 1, affine{});
    for (std::size_t i = 0; i < binds.size(); ++i) {
        if (i < s.bones.size() && s.bones[i]) s.skin[i] = to_affine(s.bone_to_skin[i] * binds[i]);
    }
}

// Bit for bit: what differs in any way is copied.
template <class T>
bool same(std::span<const T> a, std::span<const T> b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

// Gives `into` the shared mesh's vertex count, sub-meshes, uvs and colours, touching
// nothing that already matches.
void match_layout(const mesh& shared, mesh& into) {
    const std::size_t n = shared.vertex_count();
    if (into.vertex_count() != n) {
        into.set_positions(std::vector<vec3>(shared.positions().begin(), shared.positions().end()));
    }
    if (into.normals().size() != shared.normals().size()) {
        into.set_normals(std::vector<vec3>(shared.normals().begin(), shared.normals().end()));
    }
    if (!same(into.uvs(), shared.uvs())) {
        into.set_uvs(std::vector<vec2>(shared.uvs().begin(), shared.uvs().end()));
    }
    if (!same(into.colors(), shared.colors())) {
        into.set_colors(std::vector<vec4>(shared.colors().begin(), shared.colors().end()));
    }
    if (into.sub_mesh_count() != shared.sub_mesh_count()) {
        into.set_sub_mesh_count(shared.sub_mesh_count());
    }
    for (std::size_t sub = 0; sub < shared.sub_mesh_count(); ++sub) {
        const auto indices = shared.triangles(sub);
        if (!same(into.triangles(sub), indices)) {
            into.set_triangles(std::vector<std::uint32_t>(indices.begin(), indices.end()), sub);
        }
    }
}

float4 normalised(float4 v) {
    const float length_squared = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    return length_squared > 0.0f ? v / std::sqrt(length_squared) : v;
}

// The matrix of a vertex: its one bone's as it is (most vertices follow one bone), or the
// weighted sum of its bones' written into `sum`.
const affine& matrix_of(const std::vector<affine>& skin, const bone_weight& w, affine& sum) {
    const std::size_t last = skin.size() - 1;
    if (w.weights[0] >= 1.0f) return skin[std::min<std::size_t>(w.bones[0], last)];
    sum = {float4{}, float4{}, float4{}, float4{}, false};
    for (int k = 0; k < 4; ++k) {
        const float weight = w.weights[k];
        if (!(weight > 0.0f)) continue;
        const affine& m = skin[std::min<std::size_t>(w.bones[k], last)];
        sum.c0 += m.c0 * weight;
        sum.c1 += m.c1 * weight;
        sum.c2 += m.c2 * weight;
        sum.c3 += m.c3 * weight;
    }
    return sum;
}

void skin_vertices(const mesh& shared, const std::vector<affine>& skin, mesh& into) {
    const vec3* positions = shared.positions().data();
    const vec3* normals = shared.normals().empty() ? nullptr : shared.normals().data();
    const bone_weight* weights = shared.bone_weights().data();
    const std::size_t count = shared.vertex_count();
    vec3* out_positions = into.edit_positions().data();
    vec3* out_normals = normals ? into.edit_normals().data() : nullptr;
    float4 lo = load3(vec3(std::numeric_limits<float>::max()));
    float4 hi = -lo;
    affine sum;
    for (std::size_t v = 0; v < count; ++v) {
        const affine& m = matrix_of(skin, weights[v], sum);
        const float4 p = m.point(load3(positions[v]));
        out_positions[v] = store3(p);
        lo = p < lo ? p : lo;
        hi = p > hi ? p : hi;
        if (!normals) continue;
        const float4 n = m.direction(load3(normals[v]));
        out_normals[v] = store3(m.keeps_length ? n : normalised(n));
    }
    into.set_bounds(count == 0 ? bounds{} : bounds::from_min_max(store3(lo), store3(hi)));
}

void copy_unskinned(const mesh& shared, mesh& into) {
    std::copy(shared.positions().begin(), shared.positions().end(), into.edit_positions().begin());
    if (!shared.normals().empty()) {
        std::copy(shared.normals().begin(), shared.normals().end(), into.edit_normals().begin());
    }
    into.set_bounds(shared.bounds());
}

}  // namespace

void bake_mesh(const skinned_mesh_renderer& skin, mesh& into) {
    const std::shared_ptr<mesh>& shared = skin.shared_mesh();
    if (!shared) return;
    match_layout(*shared, into);
    if (!shared->is_skinned() || shared->bone_weights().size() != shared->vertex_count()) {
        copy_unskinned(*shared, into);
        return;
    }
    skin_scratch& s = scratch();
    skin_matrices(skin, *shared, s);
    skin_vertices(*shared, s.skin, into);
}

std::shared_ptr<mesh> bake_mesh(const skinned_mesh_renderer& skin) {
    auto baked = std::make_shared<mesh>(skin.shared_mesh() ? skin.shared_mesh()->name() : "");
    bake_mesh(skin, *baked);
    return baked;
}

void pose_renderer(skinned_mesh_renderer& skin) {
    if (!skin.shared_mesh()) return;
    if (!skin.posed_mesh()) skin.set_posed_mesh(std::make_shared<mesh>(skin.shared_mesh()->name()));
    bake_mesh(skin, *skin.posed_mesh());
}

}  // namespace plat
