#include "platform/core/headless_runner.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/platform/render_shapes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using plat::vec3;

// A model with bones "hips" and "hips/arm" and a skin on "body" naming them, posed as
// animation would leave it: its posed mesh is the square moved one unit up.
struct posed_model {
    explicit posed_model(plat::engine& e) : root(e.create_object("model")) {
        plat::scene_object& hips = root.create_child("hips");
        plat::scene_object& arm = hips.create_child("arm");
        skin = &root.create_child("body").add_component<plat::skinned_mesh_renderer>();
        skin->set_shared_mesh(test_support::square_mesh());
        skin->bones = {hips, arm};
        skin->root_bone = hips;
        auto posed = std::make_shared<plat::mesh>(*skin->shared_mesh());
        for (vec3& p : posed->edit_positions()) p.y += 1.0f;
        skin->set_posed_mesh(posed);
    }

    plat::scene_object& root;
    plat::skinned_mesh_renderer* skin = nullptr;
};

struct copy_case {
    const char* name;
    bool whole_model;  // else the body alone
};

TEST(SkinnedMeshRendererCopy, OwnsItsPoseAndMovesOnToTheBonesCopiedWithIt) {
    const std::vector<copy_case> cases = {{"the whole model", true}, {"the body alone", false}};
    for (const copy_case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::headless_runner runner;
        posed_model model(runner.engine());
        const std::vector<vec3> pose(model.skin->posed_mesh()->positions().begin(),
                                     model.skin->posed_mesh()->positions().end());

        plat::scene_object& copy = runner.engine().instantiate(c.whole_model ? model.root : model.skin->object());
        auto* copied = copy.get_component_in_children<plat::skinned_mesh_renderer>();
        ASSERT_NE(copied, nullptr);
        const plat::scene_object& bones_of = c.whole_model ? copy : model.root;
        ASSERT_EQ(copied->bones.size(), 2u);
        EXPECT_EQ(copied->bones[0].get(), bones_of.find_child("hips"));
        EXPECT_EQ(copied->bones[1].get(), bones_of.find_child("hips/arm"));
        EXPECT_EQ(copied->root_bone.get(), bones_of.find_child("hips"));
        EXPECT_EQ(copied->shared_mesh(), model.skin->shared_mesh());

        ASSERT_NE(copied->posed_mesh(), nullptr);
        EXPECT_NE(copied->posed_mesh(), model.skin->posed_mesh());
        EXPECT_EQ(copied->drawn_mesh(), copied->posed_mesh());
        // The original posed anew: the copy keeps the pose it was copied with.
        for (vec3& p : model.skin->posed_mesh()->edit_positions()) p.x += 5.0f;
        const auto shown = copied->drawn_mesh()->positions();
        EXPECT_EQ(std::vector<vec3>(shown.begin(), shown.end()), pose);
    }
}

TEST(SkinnedMeshRendererCopy, OfAnUnposedRendererDrawsTheSharedMesh) {
    plat::headless_runner runner;
    posed_model model(runner.engine());
    model.skin->set_posed_mesh(nullptr);
    auto* copied = runner.engine().instantiate(model.root).get_component_in_children<plat::skinned_mesh_renderer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->posed_mesh(), nullptr);
    EXPECT_EQ(copied->drawn_mesh(), model.skin->shared_mesh());
}

}  // namespace
