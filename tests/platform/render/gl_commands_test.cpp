/*
 * Compares merge_opaque_draws with a slow but direct merge on 50 random command lists. Both sides
 * go through expand, which swaps each command's range in the shared matrix list for the matrices
 * themselves. The comparison therefore covers the order of draws and of the instances within them,
 * but not where the merge stores its matrices.
 */
#include "platform/core/random.h"
#include "platform/render/gl/gl_commands.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using plat::gl::command;
using plat::mat4;

// What a list of draws draws: per draw, its mesh, sub-mesh, material and matrices.
using drawn = std::tuple<const plat::mesh*, std::size_t, const plat::material*, std::vector<mat4>>;

std::vector<drawn> expand(const std::vector<command>& commands, const std::vector<mat4>& matrices) {
    std::vector<drawn> out;
    for (const command& c : commands) {
        std::vector<mat4> own;
        // A command without a mesh gets an empty list, because its first and count do not describe
        // a range of this matrix list and could point past its end.
        if (c.drawn) own.assign(matrices.begin() + c.first, matrices.begin() + c.first + c.count);
        out.emplace_back(c.drawn, c.sub_mesh, c.material, own);
    }
    return out;
}

// The plain way: for each opaque draw not yet taken, it and every later opaque draw of
// the same kind; then the others as they came.
std::vector<drawn> merged_by_hand(const std::vector<drawn>& draws) {
    // A draw without a mesh counts as not opaque whatever its material, so it is never joined and
    // goes to the tail with the transparent ones.
    auto opaque = [](const drawn& d) {
        return std::get<0>(d) && !plat::gl::is_transparent(std::get<2>(d));
    };
    std::vector<drawn> out;
    std::vector<bool> taken(draws.size(), false);
    for (std::size_t i = 0; i < draws.size(); ++i) {
        if (taken[i] || !opaque(draws[i])) continue;
        // The joined draw keeps the place of the first of its kind, and its matrices keep their
        // incoming order: A with 2, B with 1, A with 3 becomes A with 5, B with 1.
        drawn joined = draws[i];
        for (std::size_t j = i + 1; j < draws.size(); ++j) {
            if (!taken[j] && opaque(draws[j]) && std::get<0>(draws[j]) == std::get<0>(draws[i]) &&
                std::get<1>(draws[j]) == std::get<1>(draws[i]) && std::get<2>(draws[j]) == std::get<2>(draws[i])) {
                const auto& more = std::get<3>(draws[j]);
                std::get<3>(joined).insert(std::get<3>(joined).end(), more.begin(), more.end());
                taken[j] = true;
            }
        }
        out.push_back(joined);
    }
    for (const drawn& d : draws) {
        if (!opaque(d)) out.push_back(d);
    }
    return out;
}

TEST(MergedDraws, DrawWhatThePlainMergeDrawsOnSeededRandomPasses) {
    const plat::mesh meshes[3];
    const plat::material materials[3] = {plat::material("a", plat::shading::lit),
                                         plat::material("b", plat::shading::unlit),
                                         plat::material("c", plat::shading::transparent)};
    plat::random random(41);
    for (int pass = 0; pass < 50; ++pass) {
        std::vector<command> commands;
        std::vector<mat4> matrices;
        const int count = random.range(0, 40);
        for (int i = 0; i < count; ++i) {
            command c;
            const bool ribbon = random.range(0, 8) == 0;
            c.drawn = ribbon ? nullptr : &meshes[random.range(0, 3)];
            c.sub_mesh = static_cast<std::size_t>(random.range(0, 2));
            c.material = &materials[random.range(0, 3)];
            // Taken before the loop below appends the matrices, so that first is the index of this
            // command's own first matrix.
            c.first = ribbon ? static_cast<std::size_t>(random.range(0, 100)) : matrices.size();
            c.count = static_cast<std::size_t>(random.range(1, 6));
            if (!ribbon) {
                for (std::size_t k = 0; k < c.count; ++k) {
                    // The x offset equals the matrix's index, which makes every instance distinct,
                    // so a lost, repeated or swapped one shows up.
                    matrices.push_back(plat::trs({static_cast<float>(matrices.size()), 0, 0},
                                                 plat::identity_rotation(), plat::vec3(1)));
                }
            }
            commands.push_back(c);
        }
        // Has to be computed before the merge, which rewrites both lists in place.
        const std::vector<drawn> expected = merged_by_hand(expand(commands, matrices));
        std::vector<command> spare;
        std::vector<mat4> spare_matrices;
        plat::gl::merge_opaque_draws(commands, matrices, spare, spare_matrices);
        EXPECT_EQ(expand(commands, matrices), expected) << "pass " << pass;
    }
}

}  // namespace
