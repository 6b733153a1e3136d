// Cost of baking a skinned pose into a mesh, by triangle count: the near model's 600,
// the "mesh2" level's 150 and the "mesh3" level's 40. A baked state re-bakes once a frame
// of its clip (play at a normalised time, update by 0, bake); a baked transition sets two
// clip nodes and the mixer weights, evaluates the graph by 0 and bakes. The figure is a
// seventeen-bone model whose triangles have vertices of their own (flat shading, the
// worst case for vertex counts), a quarter of them shared by two bones at the joints;
// BM_BakeGameModel bakes the game's generated models at each level of detail.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/content_keys.h"
#include "content/register_content.h"
#include "platform/anim/animation_graph.h"
#include "platform/anim/animator.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skinning.h"
#include "platform/core/headless_runner.h"
#include "platform/core/object_template.h"
#include "platform/core/random.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace {

using plat::vec3;

// The angle is in radians, up to most either way. The axis has a z of 1 before it is normalised,
// so its length can't be zero.
plat::quat random_turn(plat::random& rng, float most) {
    return glm::angleAxis(
        rng.range(-most, most),
        glm::normalize(vec3(rng.range(-1.0f, 1.0f), rng.range(-1.0f, 1.0f), 1.0f)));
}

// Offsets are relative to the parent, so a parent must be added first to have an index to pass on.
// Down the spine they add up to a head at 1.0 + 0.2 + 0.25 + 0.25 + 0.1 = 1.8, the top of the box
// figure_mesh fills. Five bones in the middle and six a side make the seventeen.
std::shared_ptr<const plat::skeleton> figure_skeleton() {
    auto s = std::make_shared<plat::skeleton>();
    const auto up = [](float y) { return plat::bone_pose{vec3(0.0f, y, 0.0f)}; };
    const int hips = s->add_bone("hips", -1, up(1.0f));
    const int spine = s->add_bone("spine", hips, up(0.2f));
    const int chest = s->add_bone("chest", spine, up(0.25f));
    const int neck = s->add_bone("neck", chest, up(0.25f));
    s->add_bone("head", neck, up(0.1f));
    for (const float side : {-1.0f, 1.0f}) {
        const std::string n = side < 0.0f ? "l" : "r";
        const int upper = s->add_bone(n + "_upper_arm", chest, {vec3(0.2f * side, 0.2f, 0.0f)});
        const int fore = s->add_bone(n + "_forearm", upper, up(-0.3f));
        s->add_bone(n + "_hand", fore, up(-0.25f));
        const int thigh = s->add_bone(n + "_thigh", hips, {vec3(0.1f * side, 0.0f, 0.0f)});
        const int shin = s->add_bone(n + "_shin", thigh, up(-0.45f));
        s->add_bone(n + "_foot", shin, up(-0.45f));
    }
    return s;
}

plat::bone_weight weights_for(plat::random& rng, int bones) {
    plat::bone_weight w;
    w.bones[0] = static_cast<std::uint16_t>(rng.range(0, bones));
    // About one draw in four gets a second bone, with weights that still sum to 1. Both draws may
    // name the same bone, and the vertex then simply follows that one. The others keep the default
    // weights.
    if (rng.value() < 0.25f) {
        w.bones[1] = static_cast<std::uint16_t>(rng.range(0, bones));
        w.weights = {0.6f, 0.4f, 0.0f, 0.0f};
    }
    return w;
}

std::shared_ptr<plat::mesh> figure_mesh(const plat::skeleton& s, int triangles, plat::random& rng) {
    auto m = std::make_shared<plat::mesh>("figure");
    std::vector<vec3> positions, normals;
    std::vector<plat::vec2> uvs;
    std::vector<plat::bone_weight> weights;
    std::vector<std::uint32_t> indices;
    const int bones = static_cast<int>(s.size());
    for (int t = 0; t < triangles; ++t) {
        // Weights and normal are drawn once for the triangle and given to its three corners, so a
        // triangle follows its bones as a whole.
        const plat::bone_weight w = weights_for(rng, bones);
        const vec3 n = glm::normalize(vec3(rng.range(-1.0f, 1.0f), rng.range(-1.0f, 1.0f), 1.0f));
        for (int corner = 0; corner < 3; ++corner) {
            // The index is the position count before the corner is added, so this must come before
            // the emplace_back below. No vertex is shared: 600 triangles give 1800 vertices.
            indices.push_back(static_cast<std::uint32_t>(positions.size()));
            positions.emplace_back(rng.range(-0.3f, 0.3f), rng.range(0.0f, 1.8f),
                                   rng.range(-0.2f, 0.2f));
            normals.push_back(n);
            uvs.emplace_back(rng.value(), rng.value());
            weights.push_back(w);
        }
    }
    m->set_positions(std::move(positions));
    m->set_normals(std::move(normals));
    m->set_uvs(std::move(uvs));
    m->set_bone_weights(std::move(weights));
    m->set_triangles(std::move(indices));
    // The bind poses follow the skeleton's bone order, the same order the vertex weights index.
    m->set_bind_poses(s.bind_poses(plat::identity_matrix()));
    return m;
}

std::shared_ptr<const plat::animation_clip> figure_clip(const plat::skeleton& s, const char* name,
                                                        plat::random& rng) {
    auto clip = std::make_shared<plat::animation_clip>();
    clip->name = name;
    clip->length = 1.0f;
    for (const plat::bone& b : s.bones()) {
        plat::bone_track track{b.name, {}};
        // Nine keys, at 0, 0.125 and so on to 1, cover both ends of the one-second clip, so no
        // sampled time falls outside them.
        for (int k = 0; k <= 8; ++k) {
            plat::bone_pose pose = b.bind;
            // Multiplying on the left applies the random turn after the bind rotation. Each key
            // starts again from the bind pose, so turns don't pile up along the track.
            pose.rotation = random_turn(rng, 0.6f) * pose.rotation;
            track.keys.push_back({k / 8.0f, pose});
        }
        clip->tracks.push_back(std::move(track));
    }
    return clip;
}

// One posed figure in a headless engine: bones, an animator with two states, and a
// skinned renderer on a child turned as models stand.
struct figure {
    // The fixed seed gives figures of the same size the same random draws, which keeps runs
    // comparable. Walk is added before attack, and BM_BakeTransitionFrame relies on that order
    // when it takes clips 0 and 1.
    explicit figure(int triangles) : rng(7) {
        const auto s = figure_skeleton();
        auto controller = std::make_shared<plat::animator_controller>();
        controller->add_state("Walk", controller->add_clip(figure_clip(*s, "walk", rng)));
        controller->add_state("attack", controller->add_clip(figure_clip(*s, "attack", rng)));
        plat::scene_object& root = runner.engine().create_object("figure");
        const auto bones = s->build_bones(root);
        anim = &root.add_component<plat::animator>(controller);
        // With the speed at zero, the pose comes from the time given to play and not from time
        // passing.
        anim->set_speed(0.0f);
        plat::scene_object& body = root.create_child("body");
        body.transform().set_local_rotation(plat::euler_degrees({-90.0f, 0.0f, 0.0f}));
        skin = &body.add_component<plat::skinned_mesh_renderer>();
        // Vertex weights refer to bones by index, so the renderer's list must keep the order in
        // which the skeleton built them.
        for (auto* b : bones) skin->bones.emplace_back(*b);
        skin->set_shared_mesh(figure_mesh(*s, triangles, rng));
        anim->play("Walk", 0.3f);
        // play only chooses the state and time; this update by 0 poses the bones, so BM_Bake has a
        // mid-walk pose to work on.
        anim->update(0.0f);
    }
    plat::random rng;
    plat::headless_runner runner;
    // Both point to components of objects in the runner's engine and are valid only while the
    // runner lives.
    plat::animator* anim = nullptr;
    plat::skinned_mesh_renderer* skin = nullptr;
    plat::mesh into;
};

void set_counters(benchmark::State& state, const figure& f) {
    state.counters["triangles"] = static_cast<double>(f.skin->shared_mesh()->triangle_count());
    state.counters["vertices"] = static_cast<double>(f.skin->shared_mesh()->vertex_count());
}

// The pose is set once, in the figure's constructor, so the loop times the skinning alone. The
// difference from BM_BakeStateFrame is the cost of posing.
void BM_Bake(benchmark::State& state) {
    figure f(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        plat::bake_mesh(*f.skin, f.into);
        benchmark::DoNotOptimize(f.into.positions().data());
    }
    set_counters(state, f);
}

void BM_BakeStateFrame(benchmark::State& state) {
    figure f(static_cast<int>(state.range(0)));
    int frame = 0;
    for (auto _ : state) {
        // The time runs from 0 to 29/30 and starts over, so it never reaches 1: frame 31 plays at
        // 1/30.
        f.anim->play("Walk", static_cast<float>(frame++ % 30) / 30.0f);
        f.anim->update(0.0f);
        plat::bake_mesh(*f.skin, f.into);
        benchmark::DoNotOptimize(f.into.positions().data());
    }
    set_counters(state, f);
}

void BM_BakeTransitionFrame(benchmark::State& state) {
    figure f(static_cast<int>(state.range(0)));
    plat::animation_graph graph("transitions");
    const auto output = graph.create_output("Animation", *f.anim);
    // Ten inputs with only 0 and 5 connected, so the mixer is wider than the two clips it blends.
    const auto mixer = graph.create_mixer(10);
    graph.set_source(output, mixer);
    const auto walk = graph.create_clip(f.anim->clips()[0]);
    const auto attack = graph.create_clip(f.anim->clips()[1]);
    graph.connect(walk, mixer, 0);
    graph.connect(attack, mixer, 5);
    int frame = 0;
    for (auto _ : state) {
        // The two weights sum to 1. At frame 3 attack has 3/9 and walk 6/9; at frame 8 attack
        // reaches its peak of 8/9, and frame 9 is all walk again.
        const float w = static_cast<float>(frame % 9) / 9.0f;
        graph.set_time(walk, static_cast<float>(frame % 30) / 30.0f);
        graph.set_time(attack, static_cast<float>(frame % 30) / 30.0f);
        graph.set_input_weight(mixer, 0, 1.0f - w);
        graph.set_input_weight(mixer, 5, w);
        graph.evaluate(0.0f);
        plat::bake_mesh(*f.skin, f.into);
        // Clearing the weights is inside the timed loop, so it counts as part of the frame's cost.
        // The next pass sets both again before it evaluates.
        graph.set_input_weight(mixer, 0, 0.0f);
        graph.set_input_weight(mixer, 5, 0.0f);
        ++frame;
        benchmark::DoNotOptimize(f.into.positions().data());
    }
    set_counters(state, f);
}

// A generated model of the game, posed mid-walk, its renderer given the level's mesh.
struct game_model {
    const char* modelo;
    int level;  // 1 the near model, 2 "mesh2", 3 "mesh3"
    int tipo;
    int fraccion;
};

// The benchmark argument is an index into this table, so reordering it changes which model an
// argument means. The first entry is the one a small run keeps.
const game_model game_models[] = {
    {"infanteria1", 1, 1, 1}, {"infanteria1", 2, 1, 1}, {"infanteria1", 3, 1, 1},
    {"caballo", 1, 4, 1},     {"caballo", 2, 4, 1},     {"caballo", 3, 4, 1},
    {"rey1", 1, 0, 1},        {"gigantea", 1, 9, 1},    {"Dragon02_B", 1, 7, 1},
};

void BM_BakeGameModel(benchmark::State& state) {
    const game_model& which = game_models[state.range(0)];
    plat::headless_runner runner;
    plat::content_registry& registry = runner.engine().content();
    content::register_content(registry);
    const auto made =
        registry.builtin<plat::object_template>(content::builtin_model_name(which.modelo));
    plat::scene_object& model = runner.engine().instantiate(made->root());
    auto* anim = model.get_component<plat::animator>();
    auto* skin = model.get_component_in_children<plat::skinned_mesh_renderer>();
    // Level 1 keeps the mesh that came with the template. The other levels swap only the mesh, so
    // skeleton and pose stay the same and the triangle count is what differs.
    if (which.level > 1) {
        skin->set_shared_mesh(registry.builtin<plat::mesh>(
            content::builtin_lod_mesh_name(which.level, which.tipo, which.fraccion)));
    }
    anim->play("Walk", 0.3f);
    anim->update(0.0f);
    plat::mesh into;
    for (auto _ : state) {
        plat::bake_mesh(*skin, into);
        benchmark::DoNotOptimize(into.positions().data());
    }
    // Gives labels such as "caballo mesh2", or just "caballo" for the near model.
    state.SetLabel(std::string(which.modelo) +
                   (which.level > 1 ? " mesh" + std::to_string(which.level) : ""));
    state.counters["triangles"] = static_cast<double>(skin->shared_mesh()->triangle_count());
    state.counters["vertices"] = static_cast<double>(skin->shared_mesh()->vertex_count());
}

// Being set is enough, whatever the value. This must stay above the BENCHMARK lines: they call the
// two functions below during static initialisation, which runs in order of definition within the
// file.
const bool small = std::getenv("ORMGARD_BENCH_SMALL") != nullptr;

void game_model_indices(benchmark::internal::Benchmark* b) {
    const int count = small ? 1 : static_cast<int>(std::size(game_models));
    for (int i = 0; i < count; ++i) b->Arg(i);
}

void triangle_counts(benchmark::internal::Benchmark* b) {
    if (small) {
        b->Arg(40);
        return;
    }
    b->Arg(600)->Arg(150)->Arg(40);
}

// Apply calls triangle_counts at once, so the sizes are fixed before main starts.
BENCHMARK(BM_Bake)->Apply(triangle_counts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BakeStateFrame)->Apply(triangle_counts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BakeTransitionFrame)->Apply(triangle_counts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BakeGameModel)->Apply(game_model_indices)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
