#include "platform/anim/skinning.h"

#include "platform/anim/bone_lookup.h"
#include "platform/core/scene_object.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace plat {

namespace {

// An affine map by its columns: p' = x * c0 + y * c1 + z * c2 + c3.
struct affine {
    vec3 c0{1.0f, 0.0f, 0.0f};
    vec3 c1{0.0f, 1.0f, 0.0f};
    vec3 c2{0.0f, 0.0f, 1.0f};
    vec3 c3{0.0f, 0.0f, 0.0f};

    vec3 point(vec3 p) const { return c0 * p.x + c1 * p.y + c2 * p.z + c3; }
    vec3 direction(vec3 d) const { return c0 * d.x + c1 * d.y + c2 * d.z; }
};

affine to_affine(const mat4& m) { return {vec3(m[0]), vec3(m[1]), vec3(m[2]), vec3(m[3])}; }

void add_scaled(affine& sum, const affine& m, float w) {
    sum.c0 += m.c0 * w;
    sum.c1 += m.c1 * w;
    sum.c2 += m.c2 * w;
    sum.c3 += m.c3 * w;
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

template <class T>
bool same(std::span<const T> a, std::span<const T> b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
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

affine blended(const std::vector<affine>& skin, const bone_weight& w) {
    const std::size_t last = skin.size() - 1;
    if (w.weights[0] >= 1.0f) return skin[std::min<std::size_t>(w.bones[0], last)];
    affine sum{vec3(0.0f), vec3(0.0f), vec3(0.0f), vec3(0.0f)};
    for (int k = 0; k < 4; ++k) {
        if (w.weights[k] > 0.0f)
            add_scaled(sum, skin[std::min<std::size_t>(w.bones[k], last)], w.weights[k]);
    }
    return sum;
}

vec3 unit(vec3 v) {
    const float length = std::sqrt(glm::dot(v, v));
    return length > 0.0f ? v / length : v;
}

void skin_vertices(const mesh& shared, const std::vector<affine>& skin, mesh& into) {
    const auto positions = shared.positions();
    const auto normals = shared.normals();
    const auto weights = shared.bone_weights();
    const std::span<vec3> out_positions = into.edit_positions();
    const std::span<vec3> out_normals = normals.empty() ? std::span<vec3>{} : into.edit_normals();
    vec3 lo(std::numeric_limits<float>::max());
    vec3 hi(std::numeric_limits<float>::lowest());
    for (std::size_t v = 0; v < positions.size(); ++v) {
        const affine m = blended(skin, weights[v]);
        const vec3 p = m.point(positions[v]);
        out_positions[v] = p;
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
        if (!normals.empty()) out_normals[v] = unit(m.direction(normals[v]));
    }
    into.set_bounds(positions.empty() ? bounds{} : bounds::from_min_max(lo, hi));
}

void copy_unskinned(const mesh& shared, mesh& into) {
    std::copy(shared.positions().begin(), shared.positions().end(), into.edit_positions().begin());
    if (!shared.normals().empty()) {
        std::copy(shared.normals().begin(), shared.normals().end(), into.edit_normals().begin());
    }
    into.set_bounds(shared.bounds());
}

bool names_outside(const skinned_mesh_renderer& skin, const scene_object& root) {
    const auto outside = [&](const handle<scene_object>& h) {
        const scene_object* at = h.get();
        while (at && at != &root) at = at->parent();
        return h.get() && !at;
    };
    return std::any_of(skin.bones.begin(), skin.bones.end(), outside) || outside(skin.root_bone);
}

handle<scene_object> same_name_below(scene_object& root, const handle<scene_object>& bone) {
    return bone ? handle<scene_object>(find_bone(root, bone->name())) : bone;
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

void map_bones_into(scene_object& root) {
    for (skinned_mesh_renderer* skin :
         root.get_components_in_children<skinned_mesh_renderer>(true)) {
        if (!names_outside(*skin, root)) continue;
        for (auto& bone : skin->bones) bone = same_name_below(root, bone);
        skin->root_bone = same_name_below(root, skin->root_bone);
        skin->set_posed_mesh(nullptr);
    }
}

}  // namespace plat
