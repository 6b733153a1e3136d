// Cost of drawing crowds. Submission: the CPU time of one frame that submits 1,500
// instanced lists holding 10,000 matrices in all (the battle's division and band lists)
// and draws them, with the recording backend and with the GL backend offscreen (GL time
// counts only this thread: the driver's rasterising threads are apart). Frame: the wall
// time of an offscreen 1280 x 720 frame of 8,400 instances of a 40-triangle and of a
// 150-triangle mesh, until the picture is finished. Scene search: the search of the
// scene tree for cameras, renderers and lights that each frame starts with, in a scene
// of a battle's size. ORMGARD_BENCH_SMALL=1 shrinks all three.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/headless_runner.h"
#include "platform/core/math.h"
#include "platform/anim/animator.h"
#include "platform/render/camera.h"
#include "platform/render/gl_backend.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/recording_backend.h"
#include "platform/render/scene_walk.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

bool small_run() {
    const char* flag = std::getenv("ORMGARD_BENCH_SMALL");
    return flag != nullptr && std::strcmp(flag, "1") == 0;
}

using plat::mat4;
using plat::vec3;

// An open cylinder of `rings` x `segments` quads: 2 x rings x segments triangles, about a
// soldier's size.
std::shared_ptr<plat::mesh> soldier_mesh(int rings, int segments) {
    auto m = std::make_shared<plat::mesh>("soldier");
    std::vector<vec3> positions;
    std::vector<vec3> normals;
    for (int r = 0; r <= rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const float angle = 6.2831853f * static_cast<float>(s) / static_cast<float>(segments);
            const vec3 out(std::sin(angle), 0.0f, std::cos(angle));
            positions.push_back(out * 0.3f + vec3(0.0f, 1.8f * static_cast<float>(r) / rings, 0.0f));
            normals.push_back(out);
        }
    }
    std::vector<std::uint32_t> indices;
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const auto at = [segments](int ring, int seg) {
                return static_cast<std::uint32_t>(ring * segments + (seg % segments));
            };
            indices.insert(indices.end(), {at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s),
                                           at(r + 1, s + 1), at(r, s + 1)});
        }
    }
    m->set_positions(std::move(positions));
    m->set_normals(std::move(normals));
    m->set_triangles(std::move(indices));
    m->recalculate_bounds();
    return m;
}

std::shared_ptr<plat::material> team_material(int team) {
    static const plat::vec4 colours[4] = {{0.2f, 0.3f, 0.9f, 1}, {0.9f, 0.2f, 0.1f, 1},
                                          {0.2f, 0.8f, 0.2f, 1}, {0.6f, 0.2f, 0.8f, 1}};
    auto m = std::make_shared<plat::material>("team", plat::shading::lit);
    m->color = colours[team % 4];
    return m;
}

// Soldiers one metre apart in blocks of 20 columns, the blocks in rows across the field.
std::vector<mat4> crowd(int count) {
    std::vector<mat4> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int block = i / 400;
        const int in_block = i % 400;
        const vec3 at(static_cast<float>((block % 6) * 24 + in_block % 20) - 70.0f, 0.0f,
                      static_cast<float>((block / 6) * 24 + in_block / 20) - 30.0f);
        out.push_back(plat::trs(at, plat::identity_rotation(), vec3(1.0f)));
    }
    return out;
}

struct list_plan {
    std::size_t first;
    std::size_t count;
    int mesh;
    int team;
};

// `lists` lists sharing `matrices` matrices as evenly as they can, over 16 meshes and
// the 4 team materials.
std::vector<list_plan> plan_lists(int lists, int matrices) {
    std::vector<list_plan> plan;
    std::size_t first = 0;
    for (int i = 0; i < lists; ++i) {
        const int count = matrices / lists + (i < matrices % lists ? 1 : 0);
        plan.push_back({first, static_cast<std::size_t>(count), i % 16, i % 4});
        first += static_cast<std::size_t>(count);
    }
    return plan;
}

// An engine with a camera over the field and a sun, drawing into a backend.
struct drawing_rig {
    explicit drawing_rig(int width, int height, bool gl) {
        if (gl) {
            std::string why_not;
            context = plat::offscreen_context::create(width, height, why_not);
            if (!context) {
                error = "offscreen GL does not start: " + why_not;
                return;
            }
            graphics = std::make_unique<plat::graphics>(runner.engine(),
                                                        std::make_unique<plat::gl_backend>(*context));
        } else {
            graphics = std::make_unique<plat::graphics>(runner.engine(),
                                                        std::make_unique<plat::recording_backend>());
        }
        plat::scene_object& eye = runner.engine().create_object("eye");
        eye.transform().set_position({0.0f, 45.0f, -90.0f});
        eye.transform().set_rotation(plat::look_rotation(vec3(0.0f, -45.0f, 100.0f)));
        eye.add_component<plat::camera>().is_main = true;
        plat::scene_object& sun = runner.engine().create_object("sun");
        sun.transform().set_rotation(plat::look_rotation(vec3(0.4f, -1.0f, 0.6f)));
        sun.add_component<plat::light>();
    }
    ~drawing_rig() { graphics.reset(); }

    void finish() const {
        if (context) glFinish();
    }

    plat::headless_runner runner;
    std::unique_ptr<plat::offscreen_context> context;
    std::unique_ptr<plat::graphics> graphics;
    std::string error;
};

void BM_submit_lists(benchmark::State& state) {
    const bool gl = state.range(0) != 0;
    const int lists = small_run() ? 150 : 1500;
    const int matrices = small_run() ? 1000 : 10000;
    drawing_rig rig(small_run() ? 320 : 1280, small_run() ? 180 : 720, gl);
    if (!rig.error.empty()) {
        state.SkipWithError(rig.error.c_str());
        return;
    }
    std::vector<std::shared_ptr<plat::mesh>> meshes;
    for (int i = 0; i < 16; ++i) meshes.push_back(soldier_mesh(1, 1 + i % 2));
    std::vector<plat::render_params> params;
    for (int team = 0; team < 4; ++team) params.push_back({team_material(team)});
    const std::vector<mat4> all = crowd(matrices);
    const std::vector<list_plan> plan = plan_lists(lists, matrices);
    const std::span<const mat4> every(all);

    for (auto _ : state) {
        for (const list_plan& l : plan) {
            rig.graphics->draw_mesh_instanced(*meshes[static_cast<std::size_t>(l.mesh)], 0,
                                              params[static_cast<std::size_t>(l.team)],
                                              every.subspan(l.first, l.count));
        }
        rig.graphics->draw_frame();
        rig.finish();
    }
    state.counters["lists"] = lists;
    state.counters["matrices"] = matrices;
}

void BM_offscreen_frame(benchmark::State& state) {
    const int triangles = static_cast<int>(state.range(0));
    const int instances = small_run() ? 840 : 8400;
    drawing_rig rig(small_run() ? 320 : 1280, small_run() ? 180 : 720, true);
    if (!rig.error.empty()) {
        state.SkipWithError(rig.error.c_str());
        return;
    }
    // 40 = 2 x 2 x 10 and 150 = 2 x 3 x 25.
    const auto mesh = triangles == 40 ? soldier_mesh(2, 10) : soldier_mesh(3, 25);
    const std::vector<mat4> all = crowd(instances);
    const std::vector<list_plan> plan = plan_lists(instances / 350, instances);
    std::vector<plat::render_params> params;
    for (int team = 0; team < 4; ++team) params.push_back({team_material(team)});

    for (auto _ : state) {
        for (const list_plan& l : plan) {
            rig.graphics->draw_mesh_instanced(*mesh, 0, params[static_cast<std::size_t>(l.team)],
                                              std::span<const mat4>(all).subspan(l.first, l.count));
        }
        rig.graphics->draw_frame();
        rig.finish();
    }
    state.counters["triangles"] = static_cast<double>(mesh->triangle_count()) * instances;
    if (auto gpu = rig.graphics->last_frame_timing().gpu_ms) state.counters["gpu_ms"] = *gpu;
}

// A near soldier's model as the battle shows it: an animator on the root, a skeleton of
// 25 bones (hips, a spine of four, two arms of five, two legs of four, two props) and
// the skinned body.
void add_near_soldier(plat::scene_object& parent, const std::shared_ptr<plat::mesh>& body,
                      const std::shared_ptr<plat::material>& look) {
    plat::scene_object& model = parent.create_child("soldier");
    model.add_component<plat::animator>();
    plat::scene_object& hips = model.create_child("hips");
    const auto chain = [](plat::scene_object& from, int length) {
        plat::scene_object* at = &from;
        for (int i = 0; i < length; ++i) at = &at->create_child("bone");
        return at;
    };
    plat::scene_object* chest = chain(hips, 4);
    chain(*chest, 5);
    chain(*chest, 5);
    chain(hips, 4);
    chain(hips, 4);
    chain(*chest, 1);
    chain(hips, 1);
    auto& skin = model.create_child("mesh").add_component<plat::skinned_mesh_renderer>();
    skin.set_shared_mesh(body);
    skin.set_shared_materials({look});
}

void add_shown(plat::scene_object& o, const std::shared_ptr<plat::mesh>& m,
               const std::shared_ptr<plat::material>& look) {
    o.add_component<plat::mesh_renderer>(m).set_shared_materials({look});
}

// A flag or marker over a division: a pole, its cloth and the ring on the ground.
void add_flag(plat::scene_object& parent, const std::shared_ptr<plat::mesh>& m,
              const std::shared_ptr<plat::material>& look) {
    plat::scene_object& flag = parent.create_child("flag");
    for (const char* part : {"pole", "cloth", "ring"}) add_shown(flag.create_child(part), m, look);
}

// A canvas of `panels` panels of `widgets` pictures each; the panels from `first_hidden`
// on are hidden, as the HUD's menus are while the battle runs.
void add_canvas(plat::engine& e, int panels, int widgets, int first_hidden) {
    plat::scene_object& root = e.create_object("canvas");
    root.add_component<plat::canvas>();
    root.add_component<plat::rect_transform>();
    for (int p = 0; p < panels; ++p) {
        plat::scene_object& panel = root.create_child("panel");
        panel.add_component<plat::rect_transform>();
        panel.add_component<plat::image>();
        for (int w = 0; w < widgets; ++w) {
            plat::scene_object& widget = panel.create_child("widget");
            widget.add_component<plat::rect_transform>();
            widget.add_component<plat::image>();
        }
        if (p >= first_hidden) panel.set_active(false);
    }
}

// The battle's objects at their most: 100 near soldiers' models, 60 flags and markers,
// the HUD's two canvases (a third of their widgets shown), the terrain and 300 plain
// objects, a third of them drawn.
void build_battle_scene(plat::engine& e, int scale_percent) {
    const auto scaled = [scale_percent](int n) { return std::max(1, n * scale_percent / 100); };
    const auto m = soldier_mesh(2, 10);
    const auto look = team_material(0);
    plat::scene_object& soldiers = e.create_object("soldiers");
    for (int i = 0; i < scaled(100); ++i) add_near_soldier(soldiers, m, look);
    for (int i = 0; i < scaled(60); ++i) add_flag(e.create_object("division"), m, look);
    add_canvas(e, scaled(12), 25, scaled(4));
    add_canvas(e, scaled(8), 25, scaled(4));
    add_shown(e.create_object("terrain"), m, look);
    for (int i = 0; i < scaled(300); ++i) {
        plat::scene_object& o = e.create_object("prop");
        if (i % 3 == 0) add_shown(o, m, look);
    }
}

std::size_t tree_size(const plat::scene_object& o) {
    std::size_t n = 1;
    for (std::size_t i = 0; i < o.child_count(); ++i) n += tree_size(o.child(i));
    return n;
}

void BM_scene_search(benchmark::State& state) {
    drawing_rig rig(320, 180, false);
    build_battle_scene(rig.runner.engine(), small_run() ? 10 : 100);
    const plat::engine& e = rig.runner.engine();
    std::size_t renderers = 0;
    for (auto _ : state) {
        auto cameras = plat::active_components<plat::camera>(e);
        auto drawn = plat::active_components<plat::renderer>(e);
        auto lights = plat::active_components<plat::light>(e);
        benchmark::DoNotOptimize(cameras.data());
        benchmark::DoNotOptimize(lights.data());
        renderers = drawn.size();
    }
    state.counters["renderers"] = static_cast<double>(renderers);
    std::size_t objects = 0;
    for (std::size_t i = 0; i < e.scene_count(); ++i) {
        for (std::size_t r = 0; r < e.scene_at(i).root_count(); ++r) objects += tree_size(e.scene_at(i).root(r));
    }
    state.counters["objects"] = static_cast<double>(objects);
}

}  // namespace

BENCHMARK(BM_submit_lists)->ArgName("gl")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_offscreen_frame)
    ->ArgName("triangles")
    ->Arg(40)
    ->Arg(150)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_scene_search)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
