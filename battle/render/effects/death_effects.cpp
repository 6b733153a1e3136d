// The death of a soldier drawn with an animated object of its own: the object plays its
// death, cries, and sinks into the ground before it goes. The routine owns the object
// from the death on; the frame step no longer touches the soldier.

#include "battle/render/battle_drawing.h"
#include "battle/render/crowd/frame_counters.h"
#include "battle/render/effects/one_shot_sound.h"
#include "battle/sim/game_codes.h"
#include "battle/sim/soldados.h"
#include "platform/core/engine.h"
#include "platform/core/waits.h"

#include <algorithm>
#include <string_view>

namespace {

using soldado = soldados::soldado;

constexpr double espera_golpe = 0.3;   // a standing soldier is struck down after this
constexpr double espera_grito = 1.0;   // it cries this long after it falls, then lies as long
constexpr double espera_grande = 7.0;  // a large body lies this long
constexpr float hundimiento = 0.5f;    // how far a body sinks before it goes
constexpr float hundimiento_grande = 3.0f;  // seconds a large body sinks

std::string_view cry_of(int tipo) {
    if (tipo == sim::troop::heavy_infantry) return "deadSound1";
    if (tipo == sim::troop::cavalry || tipo == sim::troop::dragon) return "deadSound";
    return "deadSound2";
}

// A frame's sinking step, never 0 so a body always reaches the end of its sinking.
float sink_step(const battle_drawing& d, float factor) {
    const float dt = crowd::capped_frame_time(factor * d.engine().time().delta_time());
    return std::max(dt, static_cast<float>(plat::minimum_delta_time));
}

// The object plays the death: the attack and the previous state's triggers let go, then
// "death2" for odd soldier numbers and "death" for even ones (dragons always "death").
void play_death(soldado& s, soldier_drawing& sd, bool cerca) {
    plat::animator* anim = sd.anim.get();
    const bool dragon = s.variable.fijo->tipo == sim::troop::dragon;
    const int muerte = s.variable.soy % 2 == 1 && !dragon ? soldados::death2 : soldados::death;
    if (anim != nullptr) {
        anim->set_speed(1.0f);
        if (cerca && (s.estados == soldados::attack || s.estados == soldados::attackb)) {
            anim->reset_trigger(s.estados);
        }
        if (sd.estadosant != -1) anim->reset_trigger(sd.estadosant);
        anim->set_trigger(muerte);
    }
    s.estados = muerte;
}

// A soldier that was in view when it fell cries a second later, when near enough to hear.
void cry(const battle_drawing& d, const soldado& s, const soldier_drawing& sd, const sim::vista_soldado& v) {
    soldados& b = d.b;
    const float oido = b.vista.distanciasonido;
    if (!d.sonidos || !sd.visto_al_morir || !(v.distan > 0.0f) || !(v.distan < oido)) return;
    if (b.contadorsonidos3 > 1) return;
    d.play_one_shot(cry_of(s.variable.fijo->tipo), crowd::heard_volume(oido, v.distan));
    ++b.contadorsonidos3;
}

void sink(plat::scene_object& o, float paso) {
    plat::vec3 p = o.transform().local_position();
    p.y -= paso;
    o.transform().set_local_position(p);
}

void destroy_body(const battle_drawing& d, soldier_drawing& sd) {
    if (plat::scene_object* o = sd.objeto.get()) d.engine().destroy(*o);
    sd.objeto = {};
    sd.anim = {};
}

}  // namespace

plat::routine battle_drawing::LateCall(int sold, float tiempom) {
    if (tiempom > 0.0f) co_await plat::wait_seconds(espera_golpe);
    const auto i = static_cast<std::size_t>(sold);
    soldado& s = b.soldiers[i];
    play_death(s, soldiers[i], vistas[i].cerca);
    co_await plat::wait_seconds(espera_grito);
    cry(*this, s, soldiers[i], vistas[i]);
    start_routine(LateCallso(sold));
}

plat::routine battle_drawing::LateCallso(int sold) {
    co_await plat::wait_seconds(espera_grito);
    start_routine(LateCall2(sold));
}

plat::routine battle_drawing::LateCall2(int sold) {
    soldier_drawing& sd = soldiers[static_cast<std::size_t>(sold)];
    const float paso = sink_step(*this, 1.0f);
    for (float hundido = 0.0f; hundido < hundimiento; hundido += paso) {
        plat::scene_object* o = sd.objeto.get();
        if (o == nullptr) break;
        sink(*o, paso);
        co_await plat::next_frame{};
    }
    destroy_body(*this, sd);
}

plat::routine battle_drawing::LateCallespecial(int sold) {
    co_await plat::wait_seconds(espera_golpe);
    const auto i = static_cast<std::size_t>(sold);
    play_death(b.soldiers[i], soldiers[i], vistas[i].cerca);
    co_await plat::wait_seconds(espera_grande);
    start_routine(LateCall2especial(sold));
}

plat::routine battle_drawing::LateCall2especial(int sold) {
    soldier_drawing& sd = soldiers[static_cast<std::size_t>(sold)];
    const float paso = sink_step(*this, 2.0f);
    const float fin = engine().time().time() + hundimiento_grande;
    while (engine().time().time() < fin) {
        plat::scene_object* o = sd.objeto.get();
        if (o == nullptr) break;
        sink(*o, paso);
        co_await plat::next_frame{};
    }
    destroy_body(*this, sd);
}
