/*
 * Photographs the catalogue one row at a time, with siguientefoto passing the turn between update
 * and hacerfoto. update lowers the flag, steps to the next row, replaces the model and starts the
 * routine; the routine waits, captures and raises the flag again. While it is down the row counter
 * stands still, so both halves work on the same row. Failures are reported to the tool's output
 * and the run goes on.
 */
#include "battle/render/tools/capturaimagen.h"

#include "battle/render/loading/team_material.h"
#include "battle/render/tools/tool_output.h"
#include "content/content_keys.h"
#include "platform/core/engine.h"
#include "platform/core/object_template.h"
#include "platform/core/waits.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"

#include <numbers>

namespace tools {

namespace {

using fila_t = listasoldados::tiposoldado;

// Both tables are indexed by the slot that color() returns, as is content::portrait_folders, so
// the three must keep the same colour order.
const std::string fila_t::*const modelos[4] = {&fila_t::modelo, &fila_t::modelo2, &fila_t::modelo3, &fila_t::modelo4};
plat::task<> (*const colores[4])(const fila_t&, plat::scene_object&) = {metertextura, metertextura2, metertextura3,
                                                                         metertextura4};

std::string row_name(const fila_t& fila) { return std::to_string(fila.tipo) + "-" + std::to_string(fila.fraccion); }

portrait_pose giant_pose(int fraccion) {
    switch (fraccion) {
        case 1: return {10.0f, {0.0f, -11.0f, 0.0f}};
        case 2:
        case 3: return {10.0f, {-2.0f, -9.0f, 0.0f}};
        case 6: return {14.0f, {0.0f, -15.0f, 0.0f}};
        case 7: return {18.0f, {0.0f, -17.0f, 0.0f}};
        default: return {10.0f, {0.0f, -13.0f, 0.0f}};
    }
}

}  // namespace

// The faction matters only for some types: type 8 of faction 6 gets scale 14 and y = -15 from
// giant_pose, whereas type 7 has one pose for all factions.
portrait_pose pose_of(int tipo, int fraccion) {
    switch (tipo) {
        case 7: return {4.0f, {-3.0f, -5.0f, 0.0f}};
        case 8:
        case 9: return giant_pose(fraccion);
        case 0:
        case 4: return {20.0f, {0.0f, fraccion == 5 || fraccion == 6 ? -14.0f : -16.0f, 0.0f}};
        default: return {20.0f, {0.0f, fraccion == 5 ? -8.0f : -10.0f, 0.0f}};
    }
}

// Earlier switches win: turning primero on is enough to choose slot 0 even though cuarto is on by
// default.
int capturaimagen::color() const {
    const bool switches[4] = {primero, segundo, tercero, cuarto};
    for (int slot = 0; slot < 4; ++slot) {
        if (switches[slot]) return slot;
    }
    return -1;
}

void capturaimagen::update() {
    // The row after the last one is never read.
    if (!siguientefoto || contadorsoldados >= ultima_fila) return;
    // Lowered before the work starts, or the next update would begin another row while this one
    // waits for its picture.
    siguientefoto = false;
    // The counter starts at -1, so the first step gives row 0; the check above keeps the last step
    // at ultima_fila.
    contadorsoldados += 1;
    if (plat::scene_object* padre = soldp.get()) {
        for (std::size_t i = 0; i < padre->child_count(); ++i) engine().destroy(padre->child(i));
    }
    const fila_t& fila = listasoldado->lista_soldados[static_cast<std::size_t>(contadorsoldados)];
    const int slot = color();
    // Without a colour no model is posed, yet the routine still runs and the rows advance. A row
    // whose model cannot be posed skips the routine and its waits, and the next update moves on.
    if (slot >= 0 && !pose_model(fila, slot)) {
        siguientefoto = true;
        return;
    }
    start_routine(hacerfoto());
}

bool capturaimagen::pose_model(const fila_t& fila, int slot) {
    // Rows with sintexturas have a separate model for each colour; the others share one model and
    // get their colour from the material.
    const std::string& nombre = fila.sintexturas ? fila.*modelos[slot] : fila.modelo;
    const auto plantilla = engine().content().builtin<plat::object_template>(content::builtin_model_name(nombre));
    if (!plantilla || !soldp) {
        salida_->fail("row " + std::to_string(contadorsoldados) + " (" + row_name(fila) + "): " +
                      (soldp ? "no model \"" + content::builtin_model_name(nombre) + "\"" : "no parent for the model"));
        return false;
    }
    plat::scene_object& m = engine().instantiate(plantilla->root(), soldp.get());
    modelo = m;
    // The task runs alongside the posing and is not awaited. It can start while the model is still
    // hidden, because inactive renderers are coloured too.
    start_task(colores[slot](fila, m));
    const portrait_pose pose = pose_of(fila.tipo, fila.fraccion);
    plat::transform& t = m.transform();
    // Multiplies the scale the template came with, so its proportions are kept.
    t.set_local_scale(t.local_scale() * pose.scale);
    t.set_local_position(pose.position);
    t.set_local_rotation(glm::angleAxis(3.0f * std::numbers::pi_v<float> / 4.0f, plat::world_up));
    m.set_active(true);
    return true;
}

plat::routine capturaimagen::hacerfoto() {
    // This second is also the time the team colour started in pose_model has to load before the
    // picture is taken.
    co_await plat::wait_seconds(1.0);
    const fila_t& fila = listasoldado->lista_soldados[static_cast<std::size_t>(contadorsoldados)];
    Capture(row_name(fila));
    co_await plat::wait_seconds(0.5);
    // Gives the turn back to update, and after the last row makes terminado() true.
    siguientefoto = true;
}

plat::camera* capturaimagen::capture_camera() {
    // An empty handle, whether never set or left by a destroyed camera, makes the main camera be
    // looked up again.
    if (!camara) camara = plat::camera::main(engine());
    return camara.get();
}

void capturaimagen::Capture(const std::string& nombre) {
    // Counts calls, including those that end without a picture.
    ++fileCounter;
    const int slot = color();
    if (slot < 0) return;
    plat::camera* cam = capture_camera();
    plat::graphics* g = plat::graphics::of(engine());
    const std::filesystem::path archivo =
        salida_->resources() / content::portrait_folders[slot] / (nombre + ".png");
    if (!cam || !cam->target_texture || !g) {
        salida_->fail(archivo.string() + " was not written: no camera with a target texture to draw it");
        return;
    }
    // The camera draws first, because the picture is then made from its target texture.
    g->render_camera_into(*cam, *cam->target_texture);
    const plat::texture imagen(*cam->target_texture);
    salida_->write_png(archivo, imagen);
}

}  // namespace tools
