/*
 * Checks that skinning moves mesh vertices with their bones, both when baked on request and when
 * the frame loop poses the renderers. A small hand-made rig gives positions that can be worked out
 * on paper, and a random skeleton is compared with a slow, direct matrix calculation. The animator
 * or the test moves the bones first; a bake then reads the bones as they stand and writes vertices
 * in the renderer's own space. Bone indices in the weights, the renderer's bone list and the bind
 * poses must all follow the same order.
 */
#include "platform/anim/skinning.h"
#include "platform/anim/animator.h"
#include "platform/core/headless_runner.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/platform/test_rig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using plat::vec3;
using test_support::test_rig;

constexpr float tolerance = 1e-4f;

void expect_near(vec3 got, vec3 want, float within = tolerance) {
    EXPECT_NEAR(got.x, want.x, within);
    EXPECT_NEAR(got.y, want.y, within);
    EXPECT_NEAR(got.z, want.z, within);
}

// All the weight goes to the first slot; the other three name bone 0 with weight 0 and add
// nothing.
plat::bone_weight bound_to(std::uint16_t bone) {
    return {{bone, 0, 0, 0}, {1.0f, 0.0f, 0.0f, 0.0f}};
}

// The rig's body on a child turned -90 degrees about x, as models stand: its mesh is
// modelled z-up, so a vertex at model point (x, y, z) sits at (x, -z, y) in the mesh.
// Four vertices: the hips' at model height 0.5, the arm's at 2 with a normal along +x,
// one shared half and half by hips and arm at 1.5, and the hand's at 2.5. Sub-mesh 0 is
// the triangle hips-arm-shared, sub-mesh 1 the triangle arm-hand-shared.
struct skinned_rig {
    explicit skinned_rig(plat::scene_object& root) : rig(root) {
        plat::scene_object& body = root.create_child("body");
        body.transform().set_local_rotation(plat::euler_degrees({-90.0f, 0.0f, 0.0f}));
        skin = &body.add_component<plat::skinned_mesh_renderer>();
        // The order of this list gives the indices used by the bone weights: 0 is the hips, 1 the
        // arm, 2 the hand.
        for (auto* bone : rig.bones) skin->bones.emplace_back(*bone);
        skin->root_bone = *rig.bones[0];
        // The rotation must be set before this line, because the bind poses are made from the
        // body's local matrix. That matrix is the whole mesh-to-model transform only because the
        // body hangs directly from the root.
        skin->set_shared_mesh(make_mesh(body.transform().local_matrix()));
    }
    static std::shared_ptr<plat::mesh> make_mesh(const plat::mat4& mesh_to_model) {
        auto m = std::make_shared<plat::mesh>("body");
        m->set_positions(
            {{0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 1.5f}, {0.0f, 0.0f, 2.5f}});
        m->set_normals(
            {{0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f}});
        m->set_uvs({{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}});
        m->set_triangles({0, 1, 2}, 0);
        m->set_triangles({1, 3, 2}, 1);
        m->set_bone_weights(
            {bound_to(0), bound_to(1), {{0, 1, 0, 0}, {0.5f, 0.5f, 0.0f, 0.0f}}, bound_to(2)});
        // Each bind pose takes a mesh-space vertex into its bone's space at rest, so an unmoved
        // skeleton bakes the mesh as modelled.
        m->set_bind_poses(test_rig::make_skeleton()->bind_poses(mesh_to_model));
        return m;
    }
    test_rig rig;
    plat::skinned_mesh_renderer* skin = nullptr;
};

struct skinning_fixture : ::testing::Test {
    plat::headless_runner runner;
    skinned_rig model{runner.engine().create_object("model")};
    plat::animator& anim = model.rig.anim;
};

TEST_F(skinning_fixture, ABoneRotationMovesTheVerticesBoundToIt) {
    anim.play("fall", 1.0f);  // the arm turned -90 degrees about z at its joint, model (0, 1, 0)
    anim.update(0.0f);
    const auto baked = plat::bake_mesh(*model.skin);
    // The arm's vertex is 1 above the joint at height 1. Turned by -90 degrees about z, that
    // offset points along +x, so the vertex lands at model (1, 1, 0), or (1, 0, 1) in the mesh.
    // The hand's vertex, 1.5 above the joint, lands at x = 1.5.
    const auto p = baked->positions();
    ASSERT_EQ(p.size(), 4u);
    // In the mesh's space, model (x, y, z) reads (x, -z, y).
    expect_near(p[0], {0.0f, 0.0f, 0.5f});    // the hips do not move
    expect_near(p[1], {1.0f, 0.0f, 1.0f});    // model (0, 2, 0) swings to (1, 1, 0)
    expect_near(p[2], {0.25f, 0.0f, 1.25f});  // half of (0, 1.5, 0), half of (0.5, 1, 0)
    expect_near(p[3], {1.5f, 0.0f, 1.0f});    // the hand rides on the arm
    expect_near(baked->normals()[1], {0.0f, 0.0f, -1.0f});  // model +x turns to -y
    // The bounds follow the posed vertices: x reaches 1.5 at the hand, and z tops out at 1.25 at
    // the shared vertex, where the unposed mesh would reach 2.5.
    expect_near(baked->bounds().min(), {0.0f, 0.0f, 0.5f});
    expect_near(baked->bounds().max(), {1.5f, 0.0f, 1.25f});
}

// The same target mesh is baked into twice, so the second bake has to shrink what the first left:
// four vertices to three and two sub-meshes to one.
TEST_F(skinning_fixture, ABakeKeepsTheSubMeshesAndFollowsANewSharedMesh) {
    anim.update(0.0f);
    plat::mesh into;
    plat::bake_mesh(*model.skin, into);
    ASSERT_EQ(into.sub_mesh_count(), 2u);
    EXPECT_EQ(std::vector<std::uint32_t>(into.triangles(0).begin(), into.triangles(0).end()),
              (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(std::vector<std::uint32_t>(into.triangles(1).begin(), into.triangles(1).end()),
              (std::vector<std::uint32_t>{1, 3, 2}));
    EXPECT_EQ(into.uvs().size(), 4u);
    expect_near(into.positions()[1], {0.0f, 0.0f, 2.0f});  // the bind pose bakes as modelled

    // A lower detail mesh on the same bones: one sub-mesh, three vertices.
    auto lower = std::make_shared<plat::mesh>(*model.skin->shared_mesh());
    // The second sub-mesh uses vertex 3, which the smaller mesh no longer has, so it has to go
    // along with the vertex.
    lower->set_sub_mesh_count(1);
    lower->set_triangles({0, 1, 2}, 0);
    lower->set_positions({{0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 1.5f}});
    lower->set_normals({{0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}});
    lower->set_uvs({{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.5f}});
    lower->set_bone_weights({bound_to(0), bound_to(1), bound_to(1)});
    model.skin->set_shared_mesh(lower);
    // Taken between the two bakes, so that the comparison below sees only the change made by the
    // second.
    const auto version = into.version();
    plat::bake_mesh(*model.skin, into);
    EXPECT_EQ(into.vertex_count(), 3u);
    EXPECT_EQ(into.sub_mesh_count(), 1u);
    EXPECT_TRUE(into.is_consistent());
    EXPECT_GT(into.version(), version) << "the new data must reach the GPU copy";
}

// The plain reference: each vertex through its bones' full matrices, world and back.
struct reference_vertex {
    vec3 position;
    vec3 normal;
};

// Read from right to left, each product takes a vertex from the mesh to its bone's rest space, out
// to the world with the bone as it stands, and back into the renderer's space. The four products
// are blended by weight before the vertex is transformed.
std::vector<reference_vertex> reference_bake(const plat::skinned_mesh_renderer& skin) {
    const plat::mesh& m = *skin.shared_mesh();
    const plat::mat4 world_to_skin = skin.transform().world_to_local();
    std::vector<reference_vertex> out;
    for (std::size_t v = 0; v < m.vertex_count(); ++v) {
        const plat::bone_weight& w = m.bone_weights()[v];
        plat::mat4 sum(0.0f);
        // Slots of weight 0 still look up their bone, so even unused slots need a valid index.
        for (int k = 0; k < 4; ++k) {
            const auto b = w.bones[k];
            const plat::mat4 bone = skin.bones[b]->transform().local_to_world();
            sum += w.weights[k] * (world_to_skin * bone * m.bind_poses()[b]);
        }
        // Positions use w = 1 to take the translation, while normals go through the 3x3 part alone
        // and are renormalised. Skipping the inverse transpose is right only while bones scale
        // equally on all axes, as the poses below do.
        out.push_back({vec3(sum * plat::vec4(m.positions()[v], 1.0f)),
                       glm::normalize(plat::mat3(sum) * m.normals()[v])});
    }
    return out;
}

TEST(Skinning, TheBakeMatchesAPlainReferenceOnRandomPoses) {
    plat::headless_runner runner;
    // The fixed seed draws the same skeleton, mesh and poses on each run, so a failure can be
    // repeated.
    plat::random rng(20240611);
    const auto random_rotation = [&] {
        return glm::normalize(plat::quat(rng.range(-1.0f, 1.0f), rng.range(-1.0f, 1.0f),
                                         rng.range(-1.0f, 1.0f), rng.range(-1.0f, 1.0f)));
    };
    const auto random_point = [&](float r) {
        return vec3(rng.range(-r, r), rng.range(-r, r), rng.range(-r, r));
    };

    // A twelve-bone tree, each bone hanging from a random earlier one.
    plat::skeleton s;
    for (int i = 0; i < 12; ++i) {
        // The upper bound of an integer range is left out: bone 1 can only hang from bone 0, and a
        // parent is always added before its children. The weights below rely on the same rule,
        // with bones 0 to 11 and one to four weights in use.
        const int parent = i == 0 ? -1 : rng.range(0, i);
        s.add_bone("bone" + std::to_string(i), parent,
                   {random_point(1.0f), random_rotation(), vec3(rng.range(0.8f, 1.2f))});
    }
    plat::scene_object& root = runner.engine().create_object("model");
    // Placing the root far from the origin and turning it makes the trip through world space
    // matter; at the origin a missing world-to-skin step could go unnoticed.
    root.transform().set_position(random_point(50.0f));
    root.transform().set_rotation(random_rotation());
    const auto bones = s.build_bones(root);
    plat::scene_object& body = root.create_child("body");
    body.transform().set_local_position(random_point(1.0f));
    body.transform().set_local_rotation(random_rotation());
    auto& skin = body.add_component<plat::skinned_mesh_renderer>();
    for (auto* b : bones) skin.bones.emplace_back(*b);

    auto m = std::make_shared<plat::mesh>("random");
    std::vector<vec3> positions;
    std::vector<vec3> normals;
    std::vector<plat::bone_weight> weights;
    for (int v = 0; v < 300; ++v) {
        positions.push_back(random_point(2.0f));
        // The added 2 keeps z between 1 and 3, so the vector never has zero length when
        // normalised.
        normals.push_back(glm::normalize(random_point(1.0f) + vec3(0.0f, 0.0f, 2.0f)));
        plat::bone_weight w;
        const int used = rng.range(1, 5);
        float total = 0.0f;
        for (int k = 0; k < 4; ++k) {
            w.bones[k] = static_cast<std::uint16_t>(rng.range(0, 12));
            w.weights[k] = k < used ? rng.range(0.1f, 1.0f) : 0.0f;
            total += w.weights[k];
        }
        // At least one weight is 0.1 or more, so the total is never zero. Two weights of 0.3 and
        // 0.5, for example, become 0.375 and 0.625.
        for (float& x : w.weights) x /= total;
        weights.push_back(w);
    }
    m->set_positions(positions);
    m->set_normals(normals);
    m->set_bone_weights(weights);
    m->set_bind_poses(s.bind_poses(body.transform().local_matrix()));
    // One triangle is enough here: the loop below compares all 300 vertices, whether a triangle
    // uses them or not.
    m->set_triangles({0, 1, 2});
    skin.set_shared_mesh(m);

    plat::mesh into;
    for (int pose = 0; pose < 20; ++pose) {
        SCOPED_TRACE(pose);
        // Rotation and position are drawn anew for each pose, but a scale set on an odd pose stays
        // on the bone through the next even one.
        for (auto* b : bones) {
            b->transform().set_local_rotation(random_rotation());
            b->transform().set_local_position(random_point(1.0f));
            // Half the poses scale bones too, so normals need renormalising.
            if (pose % 2 == 1) b->transform().set_local_scale(vec3(rng.range(0.5f, 1.5f)));
        }
        plat::bake_mesh(skin, into);
        const auto want = reference_bake(skin);
        for (std::size_t v = 0; v < want.size(); ++v) {
            // Positions get a wider tolerance than normals because they pass through world
            // coordinates of up to about 50 per axis, where float rounding weighs more; normals
            // carry no translation.
            expect_near(into.positions()[v], want[v].position, 2e-3f);
            expect_near(into.normals()[v], want[v].normal, 1e-4f);
        }
    }
}

TEST_F(skinning_fixture, TheLoopPosesTheRenderersAndACopyMovesItsOwnBones) {
    anim.play("fall", 1.0f);
    // No bake is called here: the frame itself must advance the animator and then skin the mesh.
    // Fall does not loop, so the 0.02 s past its end leave the arm at -90 degrees.
    runner.run_frames(1, 0.02);
    ASSERT_NE(model.skin->posed_mesh(), nullptr);
    EXPECT_EQ(model.skin->drawn_mesh(), model.skin->posed_mesh());
    expect_near(model.skin->posed_mesh()->positions()[1], {1.0f, 0.0f, 1.0f});

    plat::scene_object& copy = runner.engine().instantiate(model.rig.root);
    auto* copied_skin = copy.get_component_in_children<plat::skinned_mesh_renderer>();
    ASSERT_NE(copied_skin, nullptr);
    // The copy's bone references must point into its own hierarchy; if they still named the
    // original's bones, both models would move together.
    EXPECT_EQ(copied_skin->bones[1].get(), copy.find_child("hips/arm"));
    EXPECT_EQ(copied_skin->root_bone.get(), copy.find_child("hips"));
    EXPECT_NE(copied_skin->posed_mesh(), model.skin->posed_mesh())
        << "each copy skins its own mesh";

    copy.get_component<plat::animator>()->play("swing", 0.0f);
    runner.run_frames(1, 0.02);
    expect_near(model.skin->posed_mesh()->positions()[1], {1.0f, 0.0f, 1.0f});
    // One frame of 0.02 s turns the copy's arm by 0.02 * 90 = 1.8 degrees. The vertex 1 above the
    // joint moves to x = -sin(1.8) = -0.0314 and height 1 + cos(1.8) = 1.9995, while the original
    // keeps its fallen pose.
    expect_near(copied_skin->posed_mesh()->positions()[1], {-0.0314f, 0.0f, 1.9995f}, 1e-3f);
}

// Out of sight, the animator's clock stands still and does not catch up later: five unseen frames
// add nothing, and five seen ones add 5 * 0.02 = 0.1.
TEST_F(skinning_fixture, AnAnimatorCulledWhenInvisibleWaitsForACamera) {
    plat::scene_object& eye = runner.engine().create_object("eye");
    auto& cam = eye.add_component<plat::camera>();
    eye.transform().set_position({0.0f, 1.0f, -10.0f});
    eye.transform().set_rotation(plat::look_rotation({0.0f, 0.0f, -1.0f}));  // looking away
    anim.set_culling(plat::animator_culling::stop_when_invisible);
    anim.play("swing", 0.0f);
    runner.run_frames(5, 0.02);
    EXPECT_FLOAT_EQ(anim.current_normalized_time(), 0.0f);

    eye.transform().set_rotation(plat::look_rotation({0.0f, 0.0f, 1.0f}));
    runner.run_frames(5, 0.02);
    EXPECT_NEAR(anim.current_normalized_time(), 0.1f, 1e-4f);
    // The camera still faces the model, but once disabled it no longer counts as a viewer, so the
    // time stays at 0.1.
    cam.set_enabled(false);
    runner.run_frames(5, 0.02);
    EXPECT_NEAR(anim.current_normalized_time(), 0.1f, 1e-4f);
}

}  // namespace
