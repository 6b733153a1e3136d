/*
 * Checks terrain from its samples up to what is drawn. A small field with hand-computed answers
 * gives the expected heights, normals and mesh vertices, and a terrain component places the same
 * field in the world. Drawing needs no screen: a headless runner steps frames, and a recording
 * backend keeps the last frame's draw list for the test to read.
 */
#include "platform/core/headless_runner.h"
#include "platform/render/graphics.h"
#include "platform/render/recording_backend.h"
#include "support/platform/log_capture.h"
#include "platform/render/camera.h"
#include "platform/terrain/ground_mesh.h"
#include "platform/terrain/terrain.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using plat::vec2;
using plat::vec3;

// 3 x 3 samples over 20 x 10: cells of 10 x 5.
//   z = 10:  4  8  0
//   z =  5:  2  4  6
//   z =  0:  0  2  4
plat::height_field small_field() {
    // Heights run along x first and then z, so the index is row * columns + column: index 5 is row
    // 1, column 2, at x 20 and z 5, with height 6.
    plat::height_field f;
    f.columns = 3;
    f.rows = 3;
    f.width = 20.0f;
    f.length = 10.0f;
    f.heights = {0, 2, 4, 2, 4, 6, 4, 8, 0};
    return f;
}

TEST(HeightField, HeightsAreBilinearBetweenSamplesAndHeldAtTheEdgesOutside) {
    struct height_case {
        const char* name;
        float x, z, height;
    };
    // The point (12.5, 6.25) lies a quarter into its cell both ways: the near edge from 4 to 6
    // gives 4.5, the far edge from 8 to 0 gives 6, and a quarter of the way between them is 4.875.
    // Points outside take the nearest edge, so (-50, 5) reads 2.
    const std::vector<height_case> cases = {
        {"a sample", 10, 5, 4},
        {"the far corner", 20, 10, 0},
        {"half way along x", 5, 0, 1},
        {"half way along z", 0, 2.5f, 1},
        {"a cell's centre", 15, 7.5f, 4.5f},   // (4 + 6 + 8 + 0) / 4
        {"a quarter into a cell", 12.5f, 6.25f, 4.875f},
        {"left of the field", -50, 5, 2},
        {"beyond both far edges", 500, 500, 0},
        {"far before both edges", -2000, -2000, 0},
    };
    const plat::height_field f = small_field();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(f.height_at(c.x, c.z), c.height, 1e-5f);
    }
}

TEST(HeightField, NormalsFollowTheSlopeOfTheCell) {
    struct normal_case {
        const char* name;
        float x, z;
        vec3 normal;
    };
    // A normal is (-slope in x, 1, -slope in z), normalized. The twisted cell's slopes vary: at
    // (10, 5) they are 2 / 10 and 4 / 5, at (20, 10) they are -8 / 10 and -6 / 5. The inner sample
    // (10, 5) belongs to four cells and takes the one towards larger x and z.
    const std::vector<normal_case> cases = {
        {"rising 2 in 10 along x and 2 in 5 along z", 2, 1, glm::normalize(vec3(-0.2f, 1, -0.4f))},
        {"a twisted cell, near its corner", 10.0f, 5.0f, glm::normalize(vec3(-0.2f, 1, -0.8f))},
        {"a twisted cell, far corner", 20.0f, 10.0f, glm::normalize(vec3(0.8f, 1, 1.2f))},
    };
    const plat::height_field f = small_field();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const vec3 n = f.normal_at(c.x, c.z);
        EXPECT_NEAR(glm::length(n - c.normal), 0.0f, 1e-5f);
    }
}

// The references point into the engine that runner owns, so runner must be declared first.
struct Terrain : ::testing::Test {
    plat::headless_runner runner;
    plat::scene_object& ground = runner.engine().create_object("ground");
    plat::terrain& t = ground.add_component<plat::terrain>();
};

TEST_F(Terrain, TheTerrainSitsAtItsObjectsPositionAndRefusesBadShapes) {
    const plat::height_field f = small_field();
    ASSERT_TRUE(t.set_size(f.width, f.length));
    ASSERT_TRUE(t.set_heights(3, 3, f.heights));
    ground.transform().set_position({300, 2, 300});
    // This is (15, 7.5) within the field, where the height is 4.5, raised by the object's y of 2.
    EXPECT_NEAR(t.height_at(315, 307.5f), 6.5f, 1e-4f);
    EXPECT_NEAR(t.height_at(-2000, -2000), 2.0f, 1e-4f);
    // Trees are placed by fractions of the size: half of 20 and of 10 gives x 310 and z 305, where
    // the ground is 4 + 2 = 6.
    EXPECT_EQ(t.tree_position({{0.5f, 0.5f}, 0}), vec3(310, 6, 305));

    test_support::log_capture log;
    // Each of the five refusals logs one entry and leaves the old shape in place. Here 3 x 2 needs
    // 6 heights and gets 9; in the next the count matches, but one side has a single sample and so
    // no cell.
    EXPECT_FALSE(t.set_heights(3, 2, f.heights));
    EXPECT_FALSE(t.set_heights(1, 9, std::vector<float>(9, 0.0f)));
    EXPECT_FALSE(t.set_heights(2, 2, {0, 1, std::numeric_limits<float>::quiet_NaN(), 3}));
    EXPECT_FALSE(t.set_size(0, 10));
    EXPECT_FALSE(t.set_size(10, std::numeric_limits<float>::infinity()));
    EXPECT_EQ(log.all().size(), 5u);
    EXPECT_EQ(t.width(), 20.0f);
    EXPECT_EQ(t.heights().heights, f.heights);
}

TEST_F(Terrain, EachFrameDrawsTheGroundAndOneInstancedListOfTreesPerPrototype) {
    auto backend = std::make_unique<plat::recording_backend>();
    // Taken before the backend moves into g, which owns it from then on, so seen is good only
    // while g lives.
    plat::recording_backend& seen = *backend;
    plat::graphics g(runner.engine(), std::move(backend));
    auto& cam = runner.engine().create_object("camera").add_component<plat::camera>();
    cam.is_main = true;

    ASSERT_TRUE(t.set_heights(2, 2, {1, 1, 1, 1}));
    ASSERT_TRUE(t.set_size(100, 100));
    ground.transform().set_position({10, 0, 20});
    t.ground_material = std::make_shared<plat::material>("grass");
    t.layer = 3;
    auto pine = std::make_shared<plat::mesh>("pine");
    pine->set_positions({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    pine->set_triangles({0, 1, 2});
    auto bark = std::make_shared<plat::material>("bark");
    // The second prototype has no mesh, and one instance below names prototype 7 of two. Both are
    // skipped, which leaves the two pines in one draw.
    t.set_tree_prototypes({{pine, {bark}, vec3(2.0f)}, {nullptr, {}, vec3(1.0f)}});
    t.set_tree_instances({{{0.1f, 0.2f}, 0}, {{0.5f, 0.5f}, 1}, {{0.9f, 0.9f}, 7}, {{0.3f, 0.4f}, 0}});

    runner.run_frames(1, 0.02);
    const plat::draw_list& draws = seen.last_frame().draws;
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].drawn, t.ground_mesh().get());
    EXPECT_EQ(draws[0].params.material, t.ground_material);
    EXPECT_EQ(draws[0].params.layer, 3);
    // The fourth column of a glm matrix holds the translation.
    EXPECT_EQ(vec3(draws.matrices_of(draws[0])[0][3]), vec3(10, 0, 20));
    EXPECT_EQ(t.ground_mesh()->triangle_count(), 2u);

    EXPECT_EQ(draws[1].drawn, pine.get());
    EXPECT_EQ(draws[1].params.material, bark);
    const auto trees = draws.matrices_of(draws[1]);
    ASSERT_EQ(trees.size(), 2u);
    // 0.1 and 0.2 of 100, moved by the object's 10 and 20, give x 20 and z 40; y is the flat
    // ground's 1.
    EXPECT_EQ(trees[0], plat::trs({20, 1, 40}, plat::identity_rotation(), vec3(2.0f)));
    EXPECT_EQ(trees[1], plat::trs({40, 1, 60}, plat::identity_rotation(), vec3(2.0f)));

    // Moving the terrain moves its trees; without a material the ground is not drawn.
    ground.transform().set_position({0, 5, 0});
    t.ground_material = nullptr;
    runner.run_frames(1, 0.02);
    // With the ground gone the trees are the first draw. The first pine is at 10 and 20 again, and
    // its y is 1 + 5.
    ASSERT_EQ(seen.last_frame().draws.size(), 1u);
    EXPECT_EQ(vec3(seen.last_frame().draws.matrices_of(seen.last_frame().draws[0])[0][3]), vec3(10, 6, 20));
}

TEST(GroundMesh, HasAVertexPerSampleFacingUpAndTwoTrianglesACell) {
    // 3 x 3 samples make 2 x 2 cells of two triangles each, over nine shared vertices. The
    // vertices keep the order of the samples, and uv is the position divided by the size, so
    // vertex 5 has (20 / 20, 5 / 10).
    const auto m = plat::build_ground_mesh(small_field());
    ASSERT_EQ(m->vertex_count(), 9u);
    EXPECT_EQ(m->triangle_count(), 8u);
    EXPECT_EQ(m->positions()[5], vec3(20, 6, 5));
    EXPECT_EQ(m->uvs()[5], vec2(1, 0.5f));
    EXPECT_TRUE(m->is_consistent());
    // Front faces wind as the renderer's own normals would find them: up.
    auto again = std::make_shared<plat::mesh>(*m);
    again->recalculate_normals();
    for (std::size_t i = 0; i < m->vertex_count(); ++i) EXPECT_GT(again->normals()[i].y, 0.0f);
}

}  // namespace
