#pragma once

// The baked animation records of a troop model. Outside the near band a soldier is drawn
// as an instance of one mesh holding the whole posed body at the current frame of its
// state; each record keeps one mesh and re-bakes it from a posed, stopped model instance
// whenever the shared frame counter reaches a new frame, so all soldiers of a division in
// one state share one mesh per frame and one instanced draw.
//
// A record's mesh exists only while its draw list is used: made on the first draw after
// the list fills, released by the release check once a frame finds every sharer's list
// empty. `copias` counts the divisions sharing the record besides the first, so with
// each sharer drawing once a frame the check runs once a frame.

#include "battle/sim/animation_states.h"
#include "platform/anim/animation_graph.h"
#include "platform/anim/animator.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/render/mesh.h"
#include "platform/render/render_params.h"
#include "platform/render/skinned_mesh_renderer.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace plat {
class graphics;
}

// Seconds a baked transition between two states lasts.
inline constexpr float tiempotransiciones = 0.3f;

// One baked state: the clip of `hash` posed at `frameactual` / `frames` of a cycle.
struct animacion_estado {
    float duracion = 0.0f;  // seconds of the state's clip
    int frames = 1;         // baked frames of one cycle, never 0
    int frameactual = -1;   // the frame `mes` holds; -1: no mesh
    std::shared_ptr<plat::mesh> mes;
    bool materialauxiliar = false;  // two materials: sub-mesh 1 with `rp`, 0 with `rpb`
    plat::handle<plat::animator> anim;
    plat::handle<plat::skinned_mesh_renderer> skin;
    std::string hash;  // the state's name, played on `anim`
    bool haytransform = false;
    int copiashechas = 0;
    int copias = 0;

    // Draws `list` at `contframe` when it holds instances; then, unless `noborrar`, the
    // release check.
    void imprimir(plat::graphics& g, std::span<const plat::mat4> list, int contframe,
                  const plat::render_params& rp, const plat::render_params* rpb, bool noborrar);
    // Re-bakes when the wanted frame differs from the one the mesh holds, then draws.
    void imprimir2(plat::graphics& g, std::span<const plat::mat4> list, int contframe,
                   const plat::render_params& rp, const plat::render_params* rpb);
    void actualizarmes(int contframe);
    void imprimir3(plat::graphics& g, std::span<const plat::mat4> list,
                   const plat::render_params& rp, const plat::render_params* rpb) const;

private:
    void release_check();
};

// The 90 baked transitions between the ten states at one rate: slot `pos` is transition
// index 10 + pos, the blend of state a into state b over `frames` frames. A hand-updated
// clip-mixing graph drives the baking instance: one paused clip node per state on the
// mixer input of its index.
struct animacion_estado_trans {
    static constexpr int slots = sim::cantestados - sim::estadosbase;

    animacion_estado_trans(float duracion, int frames);

    float duracion = tiempotransiciones;
    int frames = 9;  // 9 at 30 frames a second, 3 at 10
    std::array<std::shared_ptr<plat::mesh>, slots> mes;
    std::vector<int> frameactual;
    std::vector<bool> haytransform;
    std::vector<int> copiashechas;
    int copias = 0;
    bool materialauxiliar = false;
    plat::handle<plat::skinned_mesh_renderer> skin;
    plat::animation_graph playableGraph;
    plat::animation_mixer mixerPlayable;
    std::vector<plat::clip_playable> clipPlayable;
    std::vector<int> framesclip;
    std::vector<float> tiempoclip;

    // The graph's output "Animation" drives `target`, from a mixer of one input a state.
    void bind(plat::animator& target, plat::skinned_mesh_renderer& baked);
    // Zeroes every mixer weight, so the baking instance shows its own state again.
    void clear_weights();

    // As the state record's, for slot `pos` blending states `ani1` into `ani2`; the
    // release check always runs.
    void imprimir(plat::graphics& g, std::span<const plat::mat4> list, int contframe,
                  const plat::render_params& rp, const plat::render_params* rpb, int pos,
                  int ani1, int ani2);
    void imprimir2(plat::graphics& g, std::span<const plat::mat4> list, int contframe,
                   const plat::render_params& rp, const plat::render_params* rpb, int pos,
                   int ani1, int ani2);
    void actualizarmes(int contframe, int pos, int ani1, int ani2);
    void imprimir3(plat::graphics& g, std::span<const plat::mat4> list,
                   const plat::render_params& rp, const plat::render_params* rpb,
                   int pos) const;

private:
    void release_check(int pos);
};

// Frames of one cycle of a clip of `seconds` at `velfot` frames a second: rounded half to
// even, at least 1, so a frame index is always taken modulo a positive count.
int baked_frame_count(float seconds, int velfot);
