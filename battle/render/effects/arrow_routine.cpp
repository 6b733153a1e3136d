// An archer's arrow in flight: each frame its matrix joins the frame's arrow list, which
// the frame step draws and empties, up to the list's cap; arrows beyond it fly on undrawn.
// Its aim's scatter comes from the app's generator: what one peer's camera sees must
// never move the battle's own.

#include "battle/render/effects/arrow_flight.h"
#include "battle/render/battle_drawing.h"
#include "battle/render/crowd/frame_counters.h"
#include "battle/render/effects/one_shot_sound.h"
#include "battle/sim/soldados.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/waits.h"


namespace {

constexpr float bajo_suelo = 0.035f;  // a landed arrow sticks this deep
constexpr float pecho = 0.5f;         // a short shot flies at the target's body

plat::vec3 scattered_aim(const soldados::soldado& objetivo, const soldier_drawing& dibujo) {
    plat::random& azar = plat::random::app();
    const float r1 = azar.range(-1.0f, 1.0f);
    const float r2 = azar.range(-1.0f, 1.0f);
    const soldados::vec3 b = objetivo.posicionesimpbuena;
    return {b.x + r1, dibujo.altura - bajo_suelo, b.z + r2};
}

void list_arrow(crowd::matrix_list& flechas, const plat::mat4& m) {
    if (static_cast<int>(flechas.size()) < crowd::estado_frame::maxflechas) flechas.push_back(m);
}

void sound_landing(const battle_drawing& d, const sim::vista_soldado& objetivo) {
    if (!d.sonidos || d.b.contadorsonidos5 > 1 || !objetivo.cerca) return;
    d.play_one_shot("arrowSound1", crowd::heard_volume(d.calidad.discerca, objetivo.distan));
    ++d.b.contadorsonidos5;
}

}  // namespace

plat::routine battle_drawing::flechacall(plat::mat4 flecha, int soldi) {
    const auto i = static_cast<std::size_t>(soldi);
    const soldados::soldado& objetivo = b.soldiers[i];
    const soldier_drawing& dibujo = soldiers[i];
    const soldados::vec3 hacia = objetivo.posicionesimpbuena;
    crowd::vuelo_flecha vuelo = crowd::start_flight(flecha, scattered_aim(objetivo, dibujo),
                                                    {hacia.x, dibujo.altura + pecho, hacia.z}, soldi % 3);
    for (;;) {
        const float dt = crowd::capped_frame_time(engine().time().delta_time());
        if (!crowd::fly(vuelo, dt)) break;
        list_arrow(frame.transformListFlechas, vuelo.matriz);
        co_await plat::next_frame{};
    }
    sound_landing(*this, vistas[i]);
}
