#include "platform/render/mesh.h"
#include "support/platform/log_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using plat::vec3;

plat::mesh triangle_fan() {
    plat::mesh m("fan");
    m.set_positions({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    return m;
}

TEST(Mesh, TrianglesThatAreNotWholeOrNameMissingVerticesAreRefused) {
    test_support::log_capture logs;
    plat::mesh m = triangle_fan();
    EXPECT_TRUE(m.set_triangles({0, 1, 2}));
    EXPECT_FALSE(m.set_triangles({0, 1, 4}, 1));
    EXPECT_FALSE(m.set_triangles({0, 1}, 1));
    EXPECT_TRUE(logs.contains("fan"));
    EXPECT_EQ(m.sub_mesh_count(), 1u);
    EXPECT_EQ(m.triangles(0).size(), 3u);
}

TEST(Mesh, SubMeshesStartWhereThePreviousOnesEnd) {
    plat::mesh m = triangle_fan();
    m.set_triangles({0, 1, 2, 0, 2, 3}, 0);
    m.set_triangles({2, 1, 0}, 2);
    EXPECT_EQ(m.sub_mesh_count(), 3u);
    EXPECT_EQ(m.index_start(0), 0u);
    EXPECT_EQ(m.index_start(1), 6u);
    EXPECT_EQ(m.index_start(2), 6u);
    EXPECT_EQ(m.index_count(2), 3u);
    EXPECT_EQ(m.triangle_count(), 3u);
}

TEST(Mesh, NormalsOfClockwiseTrianglesFaceTheViewer) {
    // Seen from -z (looking along +z), 0 -> 1 -> 2 runs clockwise.
    plat::mesh m = triangle_fan();
    m.set_triangles({0, 1, 2, 0, 2, 3});
    m.recalculate_normals();
    for (vec3 n : m.normals()) EXPECT_EQ(n, vec3(0, 0, -1));
    m.recalculate_bounds();
    EXPECT_EQ(m.bounds().min(), vec3(0, 0, 0));
    EXPECT_EQ(m.bounds().max(), vec3(1, 1, 0));
}

TEST(Mesh, NoLongerReadableMeshesKeepWhatSkinningReads) {
    plat::mesh skinned = triangle_fan();
    skinned.set_triangles({0, 1, 2});
    skinned.set_bone_weights(std::vector<plat::bone_weight>(4));
    skinned.set_bind_poses({plat::mat4(1.0f)});
    skinned.upload(true);
    skinned.drop_cpu_copy_if_unreadable();
    EXPECT_FALSE(skinned.is_readable());
    EXPECT_EQ(skinned.positions().size(), 4u);
    EXPECT_EQ(skinned.triangles(0).size(), 3u);
    EXPECT_EQ(skinned.bone_weights().size(), 4u);

    plat::mesh baked = triangle_fan();
    baked.set_triangles({0, 1, 2});
    const auto version = baked.version();
    baked.upload(true);
    EXPECT_GT(baked.version(), version);
    baked.drop_cpu_copy_if_unreadable();
    EXPECT_TRUE(baked.positions().empty());
    EXPECT_EQ(baked.sub_mesh_count(), 1u);
}

TEST(Mesh, AttributesOfAnotherLengthThanThePositionsMakeItInconsistent) {
    plat::mesh m = triangle_fan();
    m.set_triangles({0, 1, 2});
    EXPECT_TRUE(m.is_consistent());
    m.set_normals({{0, 0, -1}});
    EXPECT_FALSE(m.is_consistent());
    m.set_normals({});
    m.set_positions({{0, 0, 0}});
    EXPECT_FALSE(m.is_consistent());
}

}  // namespace

namespace {

// What a closing scene frees shows in the live count: copies count, freed meshes leave it.
TEST(MeshCount, LiveMeshesAreCountedUntilFreed) {
    const std::size_t before = plat::mesh::live_count();
    {
        auto a = std::make_shared<plat::mesh>("a");
        const plat::mesh b(*a);
        EXPECT_EQ(plat::mesh::live_count(), before + 2);
    }
    EXPECT_EQ(plat::mesh::live_count(), before);
}

}  // namespace
