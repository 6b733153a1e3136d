/*
 * Loads the prefabs suelo1 to suelo8 and checks that each terrain is wide enough for the battles,
 * has its tree and detail prototypes, and carries trees both inside and outside the obstacle area.
 * terrain_object() loads one prefab, and trees_of() sorts its trees by world position for the
 * single test, which walks a table of what differs between the terrains.
 */
#include "content/register_content.h"
#include "platform/core/headless_runner.h"
#include "platform/core/object_template.h"
#include "platform/terrain/terrain.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct battlefields : ::testing::Test {
    battlefields() { content::register_content(runner.engine().content()); }

    plat::asset_handle<plat::object_template> terrain_object(int suelo) {
        auto op = runner.engine().content().load<plat::object_template>("Assets/Resources_moved/mess/suelo" +
                                                                        std::to_string(suelo) + ".prefab");
        // The load is asynchronous, so a frame has to run before its result is read. A failed load
        // gives an empty handle, which the caller's ASSERT catches.
        runner.run_frames(1, 0.02);
        return op.succeeded() ? op.value() : plat::asset_handle<plat::object_template>{};
    }

    plat::headless_runner runner;
};

// Trees count as obstacles from world x and z 60 to 540; the terrain lies from its
// object's position, so the woods and clumps are judged in the world.
struct tree_count {
    int inside = 0;
    int outside = 0;
};
// Counts the trees of one prototype, or of all of them when prototype is negative.
tree_count trees_of(const plat::terrain& t, const plat::scene_object& root, int prototype = -1) {
    tree_count n;
    const plat::vec3 origin = root.transform().local_position();
    for (const plat::tree_instance& tree : t.tree_instances()) {
        if (prototype >= 0 && tree.prototype_index != prototype) continue;
        // Tree positions are fractions of the terrain's size, with the second coordinate running
        // along z. With a width of 1200 and an origin of -300, 0.5 lands at x = 300 (inside) and
        // 0.25 at x = 0 (outside).
        const float x = tree.position.x * t.width() + origin.x;
        const float z = tree.position.y * t.length() + origin.z;
        (x > 60 && x < 540 && z > 60 && z < 540 ? n.inside : n.outside) += 1;
    }
    return n;
}

TEST_F(battlefields, EachTerrainCoversTheFieldWithWoodsAroundItAndTreesOnIt) {
    struct terrain_case {
        int suelo;
        std::size_t least_prototypes;
        int obstacle_prototype;  // -1: every prototype counts
        bool on_child;
        bool village;
    };
    const terrain_case cases[] = {
        {1, 7, 6, false, false}, {2, 1, -1, false, true},  {3, 3, -1, false, false}, {4, 1, -1, false, false},
        {5, 1, -1, false, false}, {6, 1, -1, false, false}, {7, 1, -1, true, false},  {8, 1, -1, false, false},
    };
    for (const terrain_case& c : cases) {
        SCOPED_TRACE(c.suelo);
        const auto t = terrain_object(c.suelo);
        ASSERT_TRUE(t);
        const plat::scene_object& root = t->root();
        const plat::scene_object& holder = c.on_child ? *root.find_child("terreno") : root;
        const auto* ground = holder.get_component<plat::terrain>();
        ASSERT_TRUE(ground);
        // The terrain sits on the root or on the child, not both: where a row says child, the root
        // must have none.
        EXPECT_EQ(c.on_child, root.get_component<plat::terrain>() == nullptr);
        // The field (0 to 600) and the four-army battle's shift of 300 both stay on it.
        EXPECT_LE(root.transform().local_position().x, -300.0f);
        EXPECT_GE(root.transform().local_position().x + ground->width(), 900.0f);
        EXPECT_GE(ground->tree_prototypes().size(), c.least_prototypes);
        EXPECT_GE(ground->detail_prototypes().size(), 2u);
        // On suelo1 only prototype 6 counts as an obstacle, which is why that row also asks for at
        // least 7 prototypes. The outside count below takes trees of every prototype.
        const tree_count obstacles = trees_of(*ground, root, c.obstacle_prototype);
        EXPECT_GT(obstacles.inside, 0);
        EXPECT_GT(trees_of(*ground, root).outside, 0);
        const plat::scene_object* buildings = root.find_child("edificios");
        EXPECT_EQ(buildings != nullptr, c.village);
        if (buildings) {
            EXPECT_TRUE(buildings->find_child("casa"));
            EXPECT_TRUE(buildings->find_child("manzana"));
        }
    }
}

}  // namespace
