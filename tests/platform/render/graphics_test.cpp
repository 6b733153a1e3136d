/*
 * Runs headless frames through plat::graphics and inspects what reached the recording backend. The
 * fixture attaches a graphics object to the runner's engine; each call to frame() updates the
 * components, where submitters hand in their draws, and then returns the frame recorded from them
 * and from the renderers in the scene. From those records the tests check pass order, layer masks,
 * culling and the lifetime of submissions. The remaining tests cover renderer materials, layers
 * and graphics buffers without drawing a frame.
 */
#include "platform/core/headless_runner.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/line_strip.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/recording_backend.h"
#include "platform/render/shader.h"
#include "support/platform/render_shapes.h"

#include <gtest/gtest.h>

#include <bit>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace {

using plat::mat4;
using plat::vec3;
using test_support::flat_material;
using test_support::square_mesh;

// A headless engine drawing into the recording backend.
class RecordedFrames : public ::testing::Test {
protected:
    RecordedFrames() {
        auto backend = std::make_unique<plat::recording_backend>();
        // The raw pointer is taken before the move, which leaves backend empty and hands ownership
        // to graphics.
        recorder = backend.get();
        graphics = std::make_unique<plat::graphics>(runner.engine(), std::move(backend));
    }

    plat::engine& engine() { return runner.engine(); }
    // The default mask has all 32 bits set, so such a camera accepts layers 0 to 31.
    plat::camera& add_camera(const char* name, float depth, std::uint32_t mask = 0xffffffffu) {
        auto& c = engine().create_object(name).add_component<plat::camera>();
        c.depth = depth;
        c.culling_mask = mask;
        return c;
    }
    // The result refers into the recorder, so a test that compares two frames copies what it needs
    // from the first before asking for the second.
    const plat::recorded_frame& frame() {
        runner.run_frames(1, 0.02);
        return recorder->last_frame();
    }

    // Members are destroyed in reverse order, so graphics goes before the engine it was built on;
    // keep the runner declared first.
    plat::headless_runner runner;
    plat::recording_backend* recorder = nullptr;
    std::unique_ptr<plat::graphics> graphics;
};

// Submits what `submit` says at every update.
class submitter : public plat::component {
public:
    explicit submitter(std::function<void(plat::graphics&)> submit) : submit_(std::move(submit)) {}

protected:
    // The lookup result is used without a check, so the engine needs its graphics object before
    // the first update; the fixture's constructor sees to that.
    void update() override { submit_(*plat::graphics::of(engine())); }

private:
    // The lambdas passed in below capture test locals by reference, so no frame may run once those
    // locals are gone.
    std::function<void(plat::graphics&)> submit_;
};

TEST_F(RecordedFrames, AFrameRecordsItsRenderersSubmissionsLineStripsAndOverlay) {
    add_camera("eye", 0.0f);
    auto model = square_mesh();
    auto model_look = flat_material({1, 0, 0, 1});
    plat::scene_object& placed = engine().create_object("model");
    placed.transform().set_position({1, 2, 3});
    auto& shown = placed.add_component<plat::mesh_renderer>(model);
    shown.set_shared_material(model_look);
    shown.layer = 4;

    auto crowd = square_mesh(0.5f);
    plat::render_params crowd_params{flat_material({0, 0, 1, 1}), 9};
    std::vector<mat4> places = {plat::trs({5, 0, 0}, plat::identity_rotation(), vec3(1)),
                                plat::trs({6, 0, 0}, plat::identity_rotation(), vec3(1))};
    engine().create_object("crowd").add_component<submitter>([&](plat::graphics& g) {
        g.draw_mesh_instanced(*crowd, 0, crowd_params, places);
        // The recorded matrices are copies: changing the list afterwards changes nothing.
        places[0] = mat4(0.0f);
        const plat::vec4 white(1.0f);
        g.submit_overlay({nullptr, {{{0, 0}, {0, 0}, white}, {{0, 10}, {0, 1}, white}, {{10, 10}, {1, 1}, white}},
                          std::nullopt});
    });
    auto& line = engine().create_object("line").add_component<plat::line_strip>();
    line.set_points(std::vector<vec3>{{0, 0, 0}, {0, 0, 4}});
    line.layer = 8;

    const plat::recorded_frame& f = frame();
    ASSERT_EQ(f.passes.size(), 1u);
    // One draw for the model and one for the crowd: the two crowd instances share a single record.
    ASSERT_EQ(f.draws.size(), 2u);
    const plat::draw_record& model_draw = f.draws[0];
    EXPECT_EQ(model_draw.drawn, model.get());
    EXPECT_EQ(model_draw.sub_mesh, 0u);
    EXPECT_EQ(model_draw.params.material, model_look);
    EXPECT_EQ(model_draw.params.layer, 4);
    ASSERT_EQ(f.draws.matrices_of(model_draw).size(), 1u);
    EXPECT_EQ(f.draws.matrices_of(model_draw)[0], placed.transform().local_to_world());

    const plat::draw_record& crowd_draw = f.draws[1];
    EXPECT_EQ(crowd_draw.drawn, crowd.get());
    EXPECT_EQ(crowd_draw.params.layer, 9);
    ASSERT_EQ(f.draws.matrices_of(crowd_draw).size(), 2u);
    // Column 3 of the matrix is its translation. It still reads x = 5 although the callback zeroed
    // places[0] right after submitting.
    EXPECT_EQ(f.draws.matrices_of(crowd_draw)[0][3], plat::vec4(5, 0, 0, 1));

    ASSERT_EQ(f.line_strips.size(), 1u);
    EXPECT_EQ(f.line_strips[0].points, (std::vector<vec3>{{0, 0, 0}, {0, 0, 4}}));
    EXPECT_EQ(f.line_strips[0].layer, 8);
    // Two points make one segment, which is recorded as six ribbon entries, enough for two
    // triangles.
    EXPECT_EQ(f.line_strips[0].ribbon.size(), 6u);
    ASSERT_EQ(f.overlay.size(), 1u);

    // Submissions last one frame; renderers draw every frame.
    engine().destroy(*engine().find_object("crowd"));
    const plat::recorded_frame& next = frame();
    ASSERT_EQ(next.draws.size(), 1u);
    EXPECT_EQ(next.draws[0].drawn, model.get());
    EXPECT_TRUE(next.overlay.empty());
}

// A picture that is over stops drawing: nothing reaches the backend, and what was
// submitted meanwhile is dropped rather than drawn once drawing is back.
TEST_F(RecordedFrames, WhileDrawingIsOffNoFrameIsDrawnAndSubmissionsAreDropped) {
    add_camera("eye", 0.0f);
    auto crowd = square_mesh(0.5f);
    plat::render_params params{flat_material({0, 0, 1, 1}), 9};
    const mat4 at = plat::trs({5, 0, 0}, plat::identity_rotation(), vec3(1));
    bool submit = true;
    engine().create_object("crowd").add_component<submitter>([&](plat::graphics& g) {
        if (submit) g.draw_mesh(*crowd, 0, params, at);
    });
    // Shows that the submission is drawn while drawing is on, so the later absence of draws can be
    // put down to the switch.
    ASSERT_EQ(frame().draws.size(), 1u);
    const std::size_t drawn = recorder->frame_count();
    graphics->set_drawing(false);
    runner.run_frames(3, 0.02);
    EXPECT_EQ(recorder->frame_count(), drawn);
    graphics->set_drawing(true);
    // Submitting stops before the next frame runs, so a draw in that frame could only be left over
    // from the three frames with drawing off.
    submit = false;
    EXPECT_TRUE(frame().draws.empty());
    // A frame without draws still reaches the backend and is counted.
    EXPECT_EQ(recorder->frame_count(), drawn + 1);
}

TEST_F(RecordedFrames, CamerasDrawInDepthOrderTheLayersOfTheirMask) {
    // Created before the camera with the lower depth, so creation order alone would give the wrong
    // pass order.
    add_camera("front", 5.0f, 1u << 3);
    add_camera("back", -1.0f, 1u << 0);
    // This depth is the highest of the three, so sorting by depth alone would put the texture's
    // pass last instead of first.
    plat::camera& icons = add_camera("icons", 10.0f);
    icons.target_texture = std::make_shared<plat::texture>(8, 8);
    auto m = square_mesh();
    // The last one, behind every camera, is culled.
    for (auto [layer, z] : {std::pair{0, 10.0f}, {3, 10.0f}, {7, 10.0f}, {0, -10.0f}}) {
        plat::scene_object& o = engine().create_object("r");
        o.transform().set_position({0, 0, z});
        auto& r = o.add_component<plat::mesh_renderer>(m);
        r.set_shared_material(flat_material({1, 1, 1, 1}));
        r.layer = layer;
    }
    const plat::recorded_frame& f = frame();
    ASSERT_EQ(f.passes.size(), 3u);
    // The camera drawing into a texture comes first, then the screen's by depth.
    EXPECT_EQ(f.passes[0].target, icons.target_texture.get());
    EXPECT_EQ(f.passes[1].target, nullptr);
    std::vector<std::pair<int, int>> pass_and_layer;
    for (std::size_t i = 0; i < f.draws.size(); ++i) {
        pass_and_layer.emplace_back(f.draw_pass[i], f.draws[i].params.layer);
    }
    // Pass 0 is the texture camera, whose full mask takes layers 0, 3 and 7. Pass 1 is the camera
    // at depth -1 with only bit 0, pass 2 the one at depth 5 with only bit 3. Layer 7 thus appears
    // once, and the second layer 0 square, at z = -10, appears nowhere.
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 3}, {0, 7}, {1, 0}, {2, 3}};
    EXPECT_EQ(pass_and_layer, expected);
}

TEST_F(RecordedFrames, OpaqueDrawsComeBeforeTransparentOnes) {
    add_camera("eye", 0.0f);
    auto m = square_mesh();
    auto glass = flat_material({1, 1, 1, 0.5f}, plat::shading::transparent);
    auto stone = flat_material({1, 1, 1, 1});
    engine().create_object("s").add_component<submitter>([&](plat::graphics& g) {
        // The transparent draw is submitted first, so the expected order can only come from
        // sorting, not from the order of submission.
        g.draw_mesh(*m, 0, {glass}, mat4(1));
        g.draw_mesh(*m, 0, {stone}, mat4(1));
    });
    const plat::recorded_frame& f = frame();
    ASSERT_EQ(f.draws.size(), 2u);
    EXPECT_EQ(f.draws[0].params.material, stone);
    EXPECT_EQ(f.draws[1].params.material, glass);
}

// The per-camera sequence of (mesh, sub-mesh, material, layer, matrix) a frame drew.
using drawn_instance = std::tuple<int, const plat::mesh*, std::size_t, const plat::material*, int, mat4>;
// Writes one entry per matrix, so that one record with n matrices and n records with one matrix
// each give the same list.
std::vector<drawn_instance> instances_of(const plat::recorded_frame& f) {
    std::vector<drawn_instance> out;
    for (std::size_t i = 0; i < f.draws.size(); ++i) {
        const plat::draw_record& d = f.draws[i];
        for (const mat4& m : f.draws.matrices_of(d)) {
            out.emplace_back(f.draw_pass[i], d.drawn, d.sub_mesh, d.params.material.get(), d.params.layer, m);
        }
    }
    return out;
}

TEST_F(RecordedFrames, InstancedListsDrawWhatTheSameSingleDrawsDraw) {
    add_camera("all", 0.0f);
    // Bits 0 and 2 are set while the lists use layers 0 to 3, so this camera must leave out the
    // lists on layers 1 and 3.
    add_camera("some layers", 1.0f, 0b0101u);
    std::vector<std::shared_ptr<plat::mesh>> meshes = {square_mesh(1), square_mesh(2), square_mesh(3)};
    std::vector<std::shared_ptr<plat::material>> looks = {
        flat_material({1, 0, 0, 1}), flat_material({0, 1, 0, 1}, plat::shading::lit),
        flat_material({0, 0, 1, 0.5f}, plat::shading::transparent)};
    struct list {
        std::size_t mesh;
        std::size_t sub_mesh;
        plat::render_params params;
        std::vector<mat4> matrices;
    };
    plat::random random(20240611);
    std::vector<list> lists(60);
    for (list& l : lists) {
        l.mesh = static_cast<std::size_t>(random.range(0, 3));
        l.sub_mesh = static_cast<std::size_t>(random.range(0, 2));
        l.params = {looks[static_cast<std::size_t>(random.range(0, 3))], random.range(0, 4)};
        // Zero is a possible count, so a list may be empty; the largest is 399.
        const int count = random.range(0, 400);
        for (int i = 0; i < count; ++i) {
            // The positions surround the cameras at the origin, so many lie behind them, and
            // culling has to come out the same for both ways of submitting.
            const vec3 at(random.range(-300.0f, 300.0f), random.range(0.0f, 5.0f), random.range(-300.0f, 300.0f));
            l.matrices.push_back(plat::trs(at, plat::euler_degrees({0, random.range(-180.0f, 180.0f), 0}), vec3(1)));
        }
    }
    // Captured by reference: changing it between two frames makes the same submitter send the same
    // lists the other way.
    bool instanced = true;
    engine().create_object("s").add_component<submitter>([&](plat::graphics& g) {
        for (const list& l : lists) {
            if (instanced) {
                g.draw_mesh_instanced(*meshes[l.mesh], l.sub_mesh, l.params, l.matrices);
            } else {
                for (const mat4& m : l.matrices) g.draw_mesh(*meshes[l.mesh], l.sub_mesh, l.params, m);
            }
        }
    });
    // The entries are copied out here, before the second frame is run.
    const std::vector<drawn_instance> by_lists = instances_of(frame());
    instanced = false;
    const std::vector<drawn_instance> one_by_one = instances_of(frame());
    // Two empty results would also be equal, so this makes sure that the comparison has something
    // to compare.
    EXPECT_FALSE(by_lists.empty());
    EXPECT_EQ(by_lists, one_by_one);
}

TEST(RendererMaterials, AnObjectsOwnMaterialIsACopyMadeOnce) {
    plat::headless_runner runner;
    auto shared = flat_material({1, 1, 1, 1});
    plat::scene_object& original = runner.engine().create_object("flag");
    auto& r = original.add_component<plat::mesh_renderer>(square_mesh());
    r.set_shared_material(shared);
    // The first call makes the renderer's own material from the shared one, and later calls return
    // that same object. The colour written through it therefore leaves the shared material white.
    plat::material* own = r.material();
    own->color = {1, 0, 0, 1};
    EXPECT_EQ(r.material(), own);
    EXPECT_EQ(shared->color, plat::vec4(1, 1, 1, 1));
    EXPECT_EQ(own->name(), "flat (Instance)");

    // A copy of the object starts from the same material and makes its own on demand.
    plat::scene_object& copy = runner.engine().instantiate(original);
    auto* copied = copy.get_component<plat::mesh_renderer>();
    // The duplicate starts from the original's own material, not from the one first set on it. Its
    // call to material() then makes a further copy, and the original's pointer has to stay as it
    // was.
    EXPECT_EQ(copied->shared_material().get(), own);
    EXPECT_NE(copied->material(), own);
    EXPECT_EQ(r.material(), own);
}

TEST(RendererLayers, SetLayerReachesEveryRendererOfTheTree) {
    plat::headless_runner runner;
    plat::scene_object& root = runner.engine().create_object("root");
    auto& top = root.add_component<plat::mesh_renderer>();
    plat::scene_object& child = root.create_child("child");
    // The line strip hangs below an inactive child, so set_layer has to walk through inactive
    // objects as well to reach it.
    child.set_active(false);
    auto& line = child.create_child("grandchild").add_component<plat::line_strip>();
    plat::set_layer(root, 10);
    EXPECT_EQ(top.layer, 10);
    EXPECT_EQ(line.layer, 10);
}

TEST_F(RecordedFrames, PrimitiveDrawsReachTheCamerasOfTheirLayerThatSeeTheirBounds) {
    add_camera("near", 0.0f, 1u << 2);
    // The two masks are complements, so a layer belongs to exactly one of these cameras and the
    // layer 2 draw may appear only in pass 0.
    add_camera("other layers", 1.0f, ~(1u << 2));
    auto look = flat_material({1, 1, 1, 1});
    look->shader = std::make_shared<plat::shader>("fetch", "vertex", "fragment");
    auto buffer = std::make_shared<plat::graphics_buffer>(3, 12);
    plat::primitive_params seen{look, 2, {{0, 0, 20}, {1, 1, 1}}, {}};
    seen.properties.set_buffer("_Positions", buffer);
    seen.properties.set_int("_StartIndex", 4);
    // Copied after the properties are set, so each variant differs from the visible one in a
    // single respect: its position here, its material further down.
    plat::primitive_params behind = seen;
    behind.world_bounds.center = {0, 0, -20};
    plat::primitive_params no_shader = seen;
    no_shader.material = flat_material({1, 1, 1, 1});
    engine().create_object("primitives").add_component<submitter>([&](plat::graphics& g) {
        // Only this first call leads to a record. The second has its bounds behind the camera, the
        // third has no vertices, and the fourth has a material without a shader.
        g.render_primitives(seen, 36, 5);
        g.render_primitives(behind, 36, 5);
        g.render_primitives(seen, 0, 5);
        g.render_primitives(no_shader, 36, 5);
    });
    const plat::recorded_frame& f = frame();
    ASSERT_EQ(f.primitives.size(), 1u);
    EXPECT_EQ(f.primitives_pass[0], 0);
    EXPECT_EQ(f.primitives[0].vertex_count, 36u);
    EXPECT_EQ(f.primitives[0].instance_count, 5u);
    // Compares pointers: the record refers to the same buffer object, not to a duplicate of it.
    EXPECT_EQ(f.primitives[0].params.properties.buffers().at("_Positions"), buffer);
    EXPECT_EQ(f.primitives[0].params.properties.ints().at("_StartIndex"), 4);
}

TEST(GraphicsBuffer, HoldsElementsOfItsStrideAndRefusesOthers) {
    // Six bytes do not divide into whole 32-bit words, the unit in which words() gives out the
    // contents.
    EXPECT_THROW(plat::graphics_buffer(4, 6), std::invalid_argument);
    plat::graphics_buffer positions(2, 12);
    const std::vector<vec3> two = {{1, 2, 3}, {4, 5, 6}};
    ASSERT_TRUE(positions.set_data(std::span<const vec3>(two)));
    // Two elements of 12 bytes make 24 bytes, or 6 words. Word 4 is the y of the second vector,
    // which is 5.
    ASSERT_EQ(positions.words().size(), 6u);
    EXPECT_EQ(std::bit_cast<float>(positions.words()[4]), 5.0f);
    const std::vector<vec3> three = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    // Three vectors need 36 bytes and the buffer holds 24; the call reports this by returning
    // false, whereas a bad stride throws in the constructor.
    EXPECT_FALSE(positions.set_data(std::span<const vec3>(three)));
    const std::vector<int> ints = {1, 2};
    // Two ints would fit, but their size of 4 bytes is not the stride of 12.
    EXPECT_FALSE(positions.set_data(std::span<const int>(ints)));
    // The integer 1 has other bits than 1.0f, so this word would differ if the refused ints had
    // been written.
    EXPECT_EQ(std::bit_cast<float>(positions.words()[0]), 1.0f);
}

}  // namespace
