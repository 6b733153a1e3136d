// An archer's arrow in flight: each frame its matrix joins the frame's arrow list, which
// the frame step draws and empties, up to the list's cap; arrows beyond it fly on undrawn.
// Its aim's scatter comes from the app's generator: what one peer's camera sees must
// never move the battle's own.

#include "battle/render/effects/arrow_flight.h"
#include "battle/render/battle_drawing.h"
#include "battle/render/crowd/frame_counters.h"
#include "battle/render/effects/one_shot_sound.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/waits.h"

#include <bit>

namespace {

constexpr float bajo_suelo = 0.035f;  // a landed arrow sticks this deep
constexpr float pecho = 0.5f;         // a short shot flies at the target's body

plat::vec3 scattered_aim(const soldados::soldado& objetivo) {
    plat::random& azar = plat::random::app();
    const float r1 = azar.range(-1.0f, 1.0f);
    const float r2 = azar.range(-1.0f, 1.0f);
    const soldados::vec3 b = objetivo.posicionesimpbuena;
    return {b.x + r1, objetivo.altura - bajo_suelo, b.z + r2};
}

void list_arrow(crowd::matrix_list& flechas, const plat::mat4& m) {
    if (static_cast<int>(flechas.size()) < crowd::estado_frame::maxflechas) flechas.push_back(m);
}

void sound_landing(soldados& b, const soldados::soldado& objetivo) {
    if (!b.sonidos || b.contadorsonidos5 > 1 || !objetivo.cerca) return;
    crowd::play_one_shot(b, "arrowSound1", crowd::heard_volume(b.discerca, objetivo.distan));
    ++b.contadorsonidos5;
}

}  // namespace

plat::routine soldados::flechacall(mat4 flecha, int soldi) {
    const soldado& objetivo = soldiers[static_cast<std::size_t>(soldi)];
    const soldados::vec3 b = objetivo.posicionesimpbuena;
    crowd::vuelo_flecha vuelo =
        crowd::start_flight(std::bit_cast<plat::mat4>(flecha), scattered_aim(objetivo),
                            {b.x, objetivo.altura + pecho, b.z}, soldi % 3);
    for (;;) {
        const float dt = crowd::capped_frame_time(engine().time().delta_time());
        if (!crowd::fly(vuelo, dt)) break;
        list_arrow(drawing().frame.transformListFlechas, vuelo.matriz);
        co_await plat::next_frame{};
    }
    sound_landing(*this, objetivo);
}
