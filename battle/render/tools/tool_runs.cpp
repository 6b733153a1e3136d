/*
 * Runs each development tool in a scene of its own on the headless runner. The run functions
 * follow one path: create a root object, put what the tool needs under it, add the tool component,
 * step frames, and hand the root to take_down. Frames are stepped either until the tool reports
 * that it is done, with a frame limit as a backstop, or for a fixed count. References to the tool
 * and its scene end with take_down, so results are read before it.
 */
#include "battle/render/tools/tool_runs.h"

#include "battle/render/tools/DynamicResolutionTest.h"
#include "battle/render/tools/capturaimagen.h"
#include "battle/render/tools/guardarframes.h"
#include "battle/render/tools/modelarmapa.h"
#include "battle/render/tools/renderprimitives.h"
#include "battle/render/tools/tool_output.h"
#include "battle/render/tools/tool_scene.h"
#include "content/content_keys.h"
#include "content/images/portrait.h"
#include "platform/core/headless_runner.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/terrain/terrain.h"

#include <charconv>
#include <memory>

namespace tools {

namespace {

// The portrait studio: the models stand under a parent that brings their poses to the
// size of a figure, seen from in front and a little above.
constexpr float studio_scale = 0.05f;
const plat::vec3 studio_camera{0.0f, 0.6f, -3.2f};
const plat::vec3 studio_aim{0.0f, 0.2f, 0.0f};
constexpr float studio_field_of_view = 30.0f;
// Each row takes 1.5 seconds; this leaves room for every row and then some.
constexpr int portrait_frame_limit = (listasoldados::cantidad_soldados + 2) * 20;
// At 0.1 seconds a frame this is 10 seconds of game time; guardarframes waits 2 and then bakes its
// rows in one step.
constexpr int bake_frame_limit = 100;

void take_down(plat::headless_runner& runner, plat::scene_object& root) {
    runner.engine().destroy(root);
    runner.run_frames(1, frame_seconds);
}

std::string two_decimals(float value) {
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 2);
    return std::string(digits, written.ptr);
}

std::string prototype_lines(const plat::terrain& ground) {
    std::string text;
    for (const plat::detail_prototype& d : ground.detail_prototypes()) {
        text += (d.prototype_texture ? d.prototype_texture->name() : std::string("(no texture)")) + " width " +
                two_decimals(d.min_width) + " to " + two_decimals(d.max_width) + " height " +
                two_decimals(d.min_height) + " to " + two_decimals(d.max_height) + "\n";
    }
    return text;
}

}  // namespace

void take_portraits(plat::headless_runner& runner, const listasoldados& catalogo, tool_output& salida, int slot) {
    plat::engine& e = runner.engine();
    plat::scene_object& root = e.create_object("capturaimagen");
    plat::camera& cam = add_camera(root, studio_camera, studio_aim);
    cam.field_of_view = studio_field_of_view;
    cam.background = {0.0f, 0.0f, 0.0f, 0.0f};
    cam.target_texture = std::make_shared<plat::texture>(content::portrait_pixels, content::portrait_pixels, "captura");
    // It draws only when a portrait is taken.
    cam.set_enabled(false);
    add_sun(root);
    plat::scene_object& soldp = root.create_child("soldp");
    soldp.transform().set_local_scale(plat::vec3(studio_scale));

    auto& tool = root.add_component<capturaimagen>(catalogo, salida);
    tool.soldp = soldp;
    tool.camara = cam;
    // Turned off before the chosen switch goes on: slots 0 to 2 must not leave it set, and slot 3
    // sets it again below.
    tool.cuarto = false;
    // The slot indexes this array directly, so it has to lie in 0 to 3; slot 2 turns on tercero.
    bool* switches[4] = {&tool.primero, &tool.segundo, &tool.tercero, &tool.cuarto};
    *switches[slot] = true;
    runner.run_until([&tool] { return tool.terminado(); }, frame_seconds, portrait_frame_limit);
    // run_until also comes back when the frame limit is used up, so the tool is asked again
    // whether it finished.
    if (!tool.terminado()) salida.fail("the portraits did not end after row " + std::to_string(tool.contadorsoldados));
    take_down(runner, root);
}

void bake_frames(plat::headless_runner& runner, const listasoldados& catalogo, tool_output& salida, int desde) {
    plat::scene_object& root = runner.engine().create_object("guardarframes");
    auto& tool = root.add_component<guardarframes>(catalogo, salida);
    // Set before the routine starts, since crearframes begins at whatever row the counter holds.
    tool.contadorsoldados = desde;
    tool.start_routine(tool.empezar());
    runner.run_until([&tool] { return tool.terminado(); }, frame_seconds, bake_frame_limit);
    take_down(runner, root);
}

void reset_grass(plat::headless_runner& runner, int mapa, tool_output& salida) {
    plat::scene_object& root = runner.engine().create_object("modelarmapa");
    plat::scene_object* campo = add_battlefield(runner, root, mapa, salida);
    auto& tool = root.add_component<modelarmapa>();
    // One frame passes before editarmapa looks for active terrains, so the objects just placed
    // have been stepped once.
    runner.run_frames(1, frame_seconds);
    if (campo && tool.editarmapa(1)) {
        const auto* ground = campo->get_component_in_children<plat::terrain>();
        salida.write(salida.resources() / "modelarmapa" / ("suelo" + std::to_string(mapa) + ".txt"),
                     prototype_lines(*ground));
    } else if (campo) {
        // Without campo neither branch runs, as add_battlefield has already recorded that failure.
        salida.fail("the battlefield " + std::to_string(mapa) + " has no terrain");
    }
    take_down(runner, root);
}

void try_resolutions(plat::headless_runner& runner, int frames, tool_output& salida) {
    plat::scene_object& root = runner.engine().create_object("DynamicResolutionTest");
    add_battlefield(runner, root, 1, salida);
    add_camera(root, {300.0f, 40.0f, 150.0f}, {300.0f, 0.0f, 300.0f}).is_main = true;
    add_sun(root);
    auto& tool = root.add_component<DynamicResolutionTest>();
    for (int frame = 0; frame < frames; ++frame) {
        runner.run_frames(1, frame_seconds);
        tool.Updateno();
        tool.DetermineResolution();
    }
    std::string text;
    for (const std::string& line : tool.registro()) text += line + "\n";
    salida.write(salida.resources() / "DynamicResolutionTest.txt", text);
    // The scale is set on the graphics, not on the scene, so taking the scene down would not
    // restore it.
    if (plat::graphics* g = plat::graphics::of(runner.engine())) g->set_resolution_scale({1.0f, 1.0f});
    take_down(runner, root);
}

void draw_primitives(plat::headless_runner& runner, tool_output& salida) {
    plat::engine& e = runner.engine();
    plat::scene_object& root = e.create_object("renderprimitives");
    // The troop meshes stand along +z, as their renderers are turned: seen from above
    // with +z up, the five soldiers stand in a row from x -4.5 on, each a step further
    // right and up.
    plat::camera& cam = add_camera(root, {-2.0f, 12.0f, 2.9f}, {-2.0f, 0.0f, 2.9f});
    // add_camera passes no up direction, and a view straight down needs one: +z is made the top of
    // the picture.
    cam.transform().set_rotation(plat::look_rotation({0.0f, -1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}));
    cam.is_main = true;
    auto& tool = root.add_component<renderprimitives>();
    tool.material = primitives_material();
    tool.mesh = e.content().builtin<plat::mesh>(content::builtin_lod_mesh_name(2, 1, 1));
    plat::graphics* g = plat::graphics::of(e);
    // Capture has to be on before the frames run, or write_last_frame finds no picture of them.
    if (g) g->backend().set_capture(true);
    runner.run_frames(2, frame_seconds);
    // Written before take_down, which runs one more frame after the tool's objects are destroyed.
    write_last_frame(runner, "renderprimitives.png", salida);
    if (g) g->backend().set_capture(false);
    take_down(runner, root);
}

}  // namespace tools
