/*
 * Reorders a pass's draws so that opaque ones sharing mesh, sub-mesh and material become one
 * instanced draw. The result is built in the spare vectors and swapped in, so commands and
 * matrices change together and their indices stay matched.
 */
#include "platform/render/gl/gl_commands.h"

#include <functional>
#include <unordered_map>

namespace plat::gl {

namespace {

bool opaque_mesh(const command& c) { return c.drawn && !is_transparent(c.material); }

struct draw_key {
    const mesh* drawn;
    std::size_t sub_mesh;
    const plat::material* material;
    bool operator==(const draw_key&) const = default;
};

// Equal keys must hash alike, so this uses just the three fields that draw_key compares.
struct draw_key_hash {
    std::size_t operator()(const draw_key& k) const {
        const std::hash<const void*> h;
        return h(k.drawn) ^ (h(k.material) * 31) ^ (k.sub_mesh * 1000003);
    }
};

// `from` and `to` must be different vectors, since the insert may reallocate `to`.
void append_matrices(const command& c, const std::vector<mat4>& from, std::vector<mat4>& to) {
    const auto first = from.begin() + static_cast<std::ptrdiff_t>(c.first);
    to.insert(to.end(), first, first + static_cast<std::ptrdiff_t>(c.count));
}

}  // namespace

// A draw without a material counts as opaque.
bool is_transparent(const plat::material* m) { return m && m->shading() == shading::transparent; }

void merge_opaque_draws(std::vector<command>& commands, std::vector<mat4>& matrices,
                        std::vector<command>& spare_commands, std::vector<mat4>& spare_matrices) {
    spare_commands.clear();
    spare_matrices.clear();
    std::unordered_map<draw_key, std::size_t, draw_key_hash> group_of;
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (!opaque_mesh(commands[i])) continue;
        const draw_key key{commands[i].drawn, commands[i].sub_mesh, commands[i].material};
        // The candidate value is the index the next group would get; a known key keeps its earlier
        // index, so groups stay in order of first appearance.
        const auto [at, added] = group_of.try_emplace(key, groups.size());
        if (added) groups.emplace_back();
        groups[at->second].push_back(i);
    }
    // Draws A with 2 matrices, B with 1 and A with 3 become A with first 0 and count 5, then B
    // with first 5 and count 1.
    for (const auto& group : groups) {
        command joined = commands[group.front()];
        joined.first = spare_matrices.size();
        for (std::size_t i : group) append_matrices(commands[i], matrices, spare_matrices);
        joined.count = spare_matrices.size() - joined.first;
        spare_commands.push_back(joined);
    }
    for (const command& c : commands) {
        if (opaque_mesh(c)) continue;
        command moved = c;
        // For ribbons and primitives `first` does not index matrices, so it must stay as it is.
        if (c.drawn) {
            moved.first = spare_matrices.size();
            append_matrices(c, matrices, spare_matrices);
        }
        spare_commands.push_back(moved);
    }
    // The old contents land in the spares, whose storage the next call reuses after clearing them.
    commands.swap(spare_commands);
    matrices.swap(spare_matrices);
}

}  // namespace plat::gl
