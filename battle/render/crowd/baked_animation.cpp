/*
 * Bakes posed crowd meshes on demand and draws them instanced, for single states and for blends of
 * two states. A draw that has instances goes through fixed stages: imprimir marks the record as
 * used, imprimir2 compares the wanted frame with the one held, actualizarmes re-bakes if they
 * differ, and imprimir3 draws. Divisions sharing a record share its mesh, frame number and release
 * counter, so the first draw of a new frame pays for the bake and later ones reuse it. A
 * transition record must be bound before anadir_animacion adds states to it, because their clips
 * connect to the mixer that bind creates.
 */
#include "battle/render/crowd/baked_animation.h"
#include "battle/render/battle_drawing.h"

#include "battle/render/crowd/baked_draw.h"
#include "battle/sim/detmath.h"
#include "platform/anim/skinning.h"
#include "platform/core/log.h"
#include "platform/render/graphics.h"

#include <algorithm>
#include <string>

namespace {

// Position in the cycle as a fraction from 0 up to but not including 1: counter 37 with 30 frames
// gives 7 / 30, about 0.23. The count must not be zero.
float phase_of(int contframe, int frames) {
    return static_cast<float>(contframe % frames) / static_cast<float>(frames);
}

}  // namespace

int baked_frame_count(float seconds, int velfot) {
    const int frames = sim::round_to_int(seconds * static_cast<float>(velfot));
    // A very short clip still gets one frame: 0.04 s at 10 frames a second rounds to 0 and becomes
    // 1, which keeps the later modulo and division valid.
    return frames < 1 ? 1 : frames;
}

// ---------------------------------------------------------------- state record

void animacion_estado::imprimir(plat::graphics& g, std::span<const plat::mat4> list,
                                          int contframe, const plat::render_params& rp,
                                          const plat::render_params* rpb, bool noborrar) {
    // An empty list neither bakes nor marks the record as used, which is what lets the release
    // check free the mesh later.
    if (!list.empty()) {
        haytransform = true;
        imprimir2(g, list, contframe, rp, rpb);
    }
    if (!noborrar) release_check();
}

void animacion_estado::imprimir2(plat::graphics& g, std::span<const plat::mat4> list,
                                           int contframe, const plat::render_params& rp,
                                           const plat::render_params* rpb) {
    // After a release frameactual is -1, which no remainder of a non-negative counter equals, so
    // the next draw is sure to bake.
    if (contframe % frames != frameactual) actualizarmes(contframe);
    imprimir3(g, list, rp, rpb);
}

void animacion_estado::actualizarmes(int contframe) {
    plat::animator* a = anim.get();
    plat::skinned_mesh_renderer* s = skin.get();
    // Leaving before frameactual changes means a missing instance does not count as a bake, and
    // the next draw tries again.
    if (!a || !s) return;
    if (!mes) mes = std::make_shared<plat::mesh>(hash);
    frameactual = contframe % frames;
    a->play(hash, phase_of(contframe, frames));
    // A zero step applies the pose just selected without advancing time; the bake reads the skin,
    // so it has to come after this.
    a->update(0.0f);
    plat::bake_mesh(*s, *mes);
}

void animacion_estado::imprimir3(plat::graphics& g, std::span<const plat::mat4> list,
                                           const plat::render_params& rp,
                                           const plat::render_params* rpb) const {
    if (mes) draw_baked(g, *mes, materialauxiliar, list, rp, rpb);
}

void animacion_estado::release_check() {
    // With copias at 2, the first two calls only count up and the third goes on to the check and
    // restarts the count at 0.
    if (copiashechas != copias) {
        ++copiashechas;
        return;
    }
    // The mark is cleared here and set again by any draw with instances, so the mesh is freed only
    // after a full round of calls in which every list was empty. The mesh and frameactual are
    // reset together, since a stale frame number would suppress the next bake.
    if (haytransform) {
        haytransform = false;
    } else if (mes) {
        mes.reset();
        frameactual = -1;
    }
    copiashechas = 0;
}

// ---------------------------------------------------------------- transition record

animacion_estado_trans::animacion_estado_trans(float duracion_, int frames_)
    : duracion(duracion_), frames(frames_ < 1 ? 1 : frames_), playableGraph("transitions") {}

void animacion_estado_trans::bind(plat::animator& target,
                                            plat::skinned_mesh_renderer& baked) {
    skin = baked;
    const plat::animation_output output = playableGraph.create_output("Animation", target);
    mixerPlayable = playableGraph.create_mixer(sim::estadosbase);
    playableGraph.set_source(output, mixerPlayable);
}

void animacion_estado_trans::clear_weights() {
    for (int i = 0; i < sim::estadosbase; ++i) playableGraph.set_input_weight(mixerPlayable, i, 0.0f);
}

void animacion_estado_trans::imprimir(plat::graphics& g,
                                                std::span<const plat::mat4> list, int contframe,
                                                const plat::render_params& rp,
                                                const plat::render_params* rpb, int pos,
                                                int ani1, int ani2) {
    // frameactual grows as states are added, so this also turns away slots whose states have not
    // been registered yet.
    if (pos < 0 || pos >= static_cast<int>(frameactual.size())) return;
    if (!list.empty()) {
        haytransform[pos] = true;
        imprimir2(g, list, contframe, rp, rpb, pos, ani1, ani2);
    }
    release_check(pos);
}

void animacion_estado_trans::imprimir2(plat::graphics& g,
                                                 std::span<const plat::mat4> list, int contframe,
                                                 const plat::render_params& rp,
                                                 const plat::render_params* rpb, int pos,
                                                 int ani1, int ani2) {
    if (contframe % frames != frameactual[pos]) actualizarmes(contframe, pos, ani1, ani2);
    imprimir3(g, list, rp, rpb, pos);
}

void animacion_estado_trans::actualizarmes(int contframe, int pos, int ani1, int ani2) {
    plat::skinned_mesh_renderer* s = skin.get();
    const int clips = static_cast<int>(clipPlayable.size());
    // A state index is used for clipPlayable, framesclip, tiempoclip and the mixer input alike, so
    // both indices are checked before anything is written.
    if (!s || ani1 < 0 || ani2 < 0 || ani1 >= clips || ani2 >= clips) return;
    auto& m = mes[static_cast<std::size_t>(pos)];
    if (!m) m = std::make_shared<plat::mesh>("transition");
    frameactual[pos] = contframe % frames;
    for (const int ani : {ani1, ani2}) {
        // Each clip is placed by its own cycle length, using the frame count its state record was
        // given, so the blend stays in phase with the plain states. For a 1 s clip of 30 frames,
        // counter 45 gives phase 0.5 and time 0.5 s.
        const float fase = phase_of(contframe, framesclip[ani]);
        playableGraph.set_time(clipPlayable[ani], fase * tiempoclip[ani]);
    }
    // The share of the target state grows with the slot's frame: at frame 3 of 9 the weights are
    // 2/3 and 1/3. The last frame, 8, gives 8/9, so the full target pose comes only from the
    // target state's own record.
    const float w = std::clamp(static_cast<float>(frameactual[pos]) / static_cast<float>(frames),
                               0.0f, 1.0f);
    playableGraph.set_input_weight(mixerPlayable, ani1, 1.0f - w);
    playableGraph.set_input_weight(mixerPlayable, ani2, w);
    playableGraph.evaluate(0.0f);
    plat::bake_mesh(*s, *m);
    // All slots share one mixer, so weights left behind would mix this pair into the next slot's
    // blend.
    playableGraph.set_input_weight(mixerPlayable, ani1, 0.0f);
    playableGraph.set_input_weight(mixerPlayable, ani2, 0.0f);
}

void animacion_estado_trans::imprimir3(plat::graphics& g,
                                                 std::span<const plat::mat4> list,
                                                 const plat::render_params& rp,
                                                 const plat::render_params* rpb, int pos) const {
    if (const auto& m = mes[static_cast<std::size_t>(pos)]) {
        draw_baked(g, *m, materialauxiliar, list, rp, rpb);
    }
}

// Same counting as the state record's check, but kept per slot, so one transition's mesh can be
// freed while others stay in use.
void animacion_estado_trans::release_check(int pos) {
    if (copiashechas[pos] != copias) {
        ++copiashechas[pos];
        return;
    }
    if (haytransform[pos]) {
        haytransform[pos] = false;
    } else if (mes[static_cast<std::size_t>(pos)]) {
        mes[static_cast<std::size_t>(pos)].reset();
        frameactual[pos] = -1;
    }
    copiashechas[pos] = 0;
}

// ---------------------------------------------------------------- making a state record

animacion_estado battle_drawing::anadir_animacion(plat::animator& anims,
                                                      std::string_view nanim,
                                                      plat::skinned_mesh_renderer& skin,
                                                      int velfot, bool materialauxiliar,
                                                      animacion_estado_trans* anitrans) {
    // The state has to be playing before the length and the current clip are read, or they would
    // describe whatever played before.
    anims.play(nanim, 0.0f);
    anims.update(0.0f);
    const float length = anims.current_clip_length();
    animacion_estado estado;
    estado.duracion = length;
    estado.frames = baked_frame_count(length, velfot);
    estado.anim = anims;
    estado.hash = std::string(nanim);
    estado.materialauxiliar = materialauxiliar;
    estado.skin = skin;
    if (anitrans) {
        // Each state adds a slot for every other state it can blend into, so ten states make the
        // 90 entries that pos indexes.
        for (int i = 0; i < sim::estadosbase - 1; ++i) {
            anitrans->frameactual.push_back(-1);
            anitrans->copiashechas.push_back(0);
            anitrans->haytransform.push_back(false);
        }
        anitrans->tiempoclip.push_back(length);
        anitrans->framesclip.push_back(estado.frames);
        const plat::clip_playable clip = anitrans->playableGraph.create_clip(anims.current_clip());
        // Paused, the clip moves only when actualizarmes sets its time.
        anitrans->playableGraph.pause(clip);
        anitrans->clipPlayable.push_back(clip);
        // The mixer input is the clip's place in clipPlayable, so states must be added in the
        // order of their indices for ani1 and ani2 to reach the right clips.
        anitrans->playableGraph.connect(clip, anitrans->mixerPlayable,
                                        static_cast<int>(anitrans->clipPlayable.size()) - 1);
        anitrans->materialauxiliar = materialauxiliar;
    }
    return estado;
}
