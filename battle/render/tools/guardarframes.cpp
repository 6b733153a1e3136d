/*
 * Plays the animation states of troop models one after another and stores the vertex positions of
 * their poses as text. empezar waits and hands over to crearframes, which walks the catalogue by
 * contadorsoldados; crear_fila makes one model, sorts its clips into states, has bake_state sample
 * each state and writes the result through the tool output. crearframes has no wait inside, so
 * once it begins, the remaining rows are baked in a single step of the routine, and terminado
 * turns true at its end.
 */
#include "battle/render/tools/guardarframes.h"

#include "battle/render/tools/clip_states.h"
#include "battle/render/tools/frame_file.h"
#include "battle/render/tools/tool_output.h"
#include "content/content_keys.h"
#include "platform/anim/animator.h"
#include "platform/anim/skinning.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object_template.h"
#include "platform/core/waits.h"
#include "platform/render/skinned_mesh_renderer.h"

#include <set>
#include <string>

namespace tools {

namespace {

std::string row_name(const listasoldados::tiposoldado& fila) {
    return std::to_string(fila.tipo) + "-" + std::to_string(fila.fraccion);
}

// The poses of the state at normalized times k / 30 of its clip, each baked from the
// animator's model as it stands.
std::vector<std::vector<plat::vec3>> bake_state(plat::animator& anim, const plat::skinned_mesh_renderer& skin,
                                                int hash) {
    std::vector<std::vector<plat::vec3>> poses;
    // Dividing by the pose count makes the times run from 0 to 29/30, so the clip's end at 1.0 is
    // not sampled; in a looping clip it would repeat the first pose.
    for (int k = 0; k < guardarframes::velfot; ++k) {
        anim.play(hash, static_cast<float>(k) / static_cast<float>(guardarframes::velfot));
        // A step of zero time puts the pose just chosen onto the model without moving past it,
        // ready for bake_mesh to read.
        anim.update(0.0f);
        const auto baked = plat::bake_mesh(skin);
        poses.emplace_back(baked->positions().begin(), baked->positions().end());
    }
    return poses;
}

}  // namespace

plat::routine guardarframes::empezar() {
    co_await plat::wait_seconds(2.0);
    crearframes();
}

void guardarframes::crearframes() {
    plat::log_info("crearframes");
    // The counter is a member and is not reset here, so a start row set beforehand is kept.
    for (; contadorsoldados <= ultima_fila; ++contadorsoldados) {
        const auto& fila = listasoldado->lista_soldados[static_cast<std::size_t>(contadorsoldados)];
        if (pasa_de_largo(fila)) {
            plat::log_info(std::to_string(contadorsoldados + 1));
            continue;
        }
        crear_fila(fila);
    }
}

void guardarframes::crear_fila(const listasoldados::tiposoldado& fila) {
    const std::string nombre = content::builtin_model_name(fila.modelo);
    const auto plantilla = engine().content().builtin<plat::object_template>(nombre);
    if (!plantilla) {
        salida_->fail("row " + std::to_string(contadorsoldados) + " (" + row_name(fila) + "): no model \"" + nombre + "\"");
        return;
    }
    plat::scene_object& modelo = engine().instantiate(plantilla->root());
    modelo.set_active(true);
    objeto = modelo;
    auto* anim = modelo.get_component<plat::animator>();
    const auto* skin = modelo.get_component_in_children<plat::skinned_mesh_renderer>();
    if (!anim || !skin || !skin->shared_mesh()) {
        salida_->fail("row " + std::to_string(contadorsoldados) + " (" + row_name(fila) + "): the model \"" + nombre +
                      "\" has no animator or skinned mesh");
        // The instance is already in the scene, so this exit has to remove it, as the normal end
        // does.
        engine().destroy(modelo);
        return;
    }
    anim->set_speed(0.0f);
    std::set<int> escritos;
    for (const auto& clip : anim->clips()) {
        const int estado = clip_state(clip->name);
        if (estado < 0) continue;
        const std::string_view nombre_estado = state_name(estado);
        plat::log_info(nombre_estado);
        const int hash = estado == 1 ? run : estado == 0 ? walk : plat::string_hash(nombre_estado);
        const auto archivo = frame_file_path(salida_->data_dir(), fila.tipo, fila.fraccion, estado);
        if (escritos.contains(estado)) {
            plat::log_info("clip " + clip->name + " passed over: " + archivo.filename().string() +
                           " is already written from an earlier clip");
            continue;
        }
        // A state the animator lacks is not entered in escritos, so a later clip of the same state
        // still gets its turn.
        if (!anim->has_state(hash)) {
            plat::log_warning("clip " + clip->name + " passed over: the model \"" + nombre + "\" has no state " +
                              std::string(nombre_estado));
            continue;
        }
        // The first clip of a state has its file, written or not.
        escritos.insert(estado);
        // Bakes the animator's state, not the clip that led here; the clip only decides which
        // states the model gets.
        animaciones = bake_state(*anim, *skin, hash);
        salida_->write(archivo, frame_text(animaciones));
    }
    engine().destroy(modelo);
}

}  // namespace tools
