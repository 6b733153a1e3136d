// Sound of the crowd: the marching of visible soldiers near the camera feeds the scene's
// looping step and hoof sources, and the sounds the tick asked for are played on its
// one-shot source while the battle's sounds are on.

#include "battle/render/crowd/frame_walk.h"
#include "battle/render/effects/one_shot_sound.h"
#include "content/content_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace crowd {

namespace {

constexpr float paso_volumen = 0.02f;  // a refresh moves a volume by this per frame of period

float toward(float actual, float meta, float paso) {
    return actual < meta ? std::min(actual + paso, meta) : std::max(actual - paso, meta);
}

// Each feeder raises its counter; the second one weighs twice the first.
void feed(float& volumen, int& contador, float a, int velocidad) {
    if (contador > 1) return;
    ++contador;
    volumen = std::max(volumen, a * static_cast<float>(contador * velocidad));
}

std::string_view clip_name(soldados::sonido s) {
    switch (s) {
        case soldados::sonido::soulSound: return "soulSound";
        case soldados::sonido::soulSound1: return "soulSound1";
        case soldados::sonido::soulSound2: return "soulSound2";
        case soldados::sonido::soulSound3: return "soulSound3";
        case soldados::sonido::choquecaballo: return "choquecaballo";
    }
    return "soulSound";
}

void settle(const plat::handle<plat::audio_source>& fuente, float meta, float paso) {
    if (plat::audio_source* f = fuente.get()) f->set_volume(toward(f->volume(), meta, paso));
}

}  // namespace

void feed_ambient_sound(paso_frame& p, const turno& t) {
    const soldados::soldado& s = t.s;
    if (!p.refresco || !p.d.sonidos || s.variable.tiempos <= 0 || !t.v.visibles) return;
    const float oido = p.b.vista.distanciasonido;
    const float distan = t.v.distan;
    if (!(distan > 0.0f) || !(distan < oido)) return;
    const float a = 2.0f * (oido - distan) / oido;
    if (sim::is_cavalry(s.variable.fijo->tipo) && s.velocidad > 1) {
        feed(p.e.volumenambiente1, p.e.contadorsonidos8, a, s.velocidad);
    } else {
        feed(p.e.volumenambiente, p.e.contadorsonidos7, a, s.velocidad);
    }
}

void settle_ambient_volumes(paso_frame& p) {
    estado_frame& e = p.e;
    const float paso = static_cast<float>(e.refresco.conframe) * paso_volumen;
    settle(p.d.source1, e.volumenambiente, paso);
    settle(p.d.source2, e.volumenambiente1, paso);
    e.volumenambiente = e.volumenambiente1 = 0.0f;
    e.contadorsonidos7 = e.contadorsonidos8 = 0;
}

void play_requested_sounds(paso_frame& p) {
    soldados& b = p.b;
    for (int i = 0; i < b.cantsonidospedidos; ++i) {
        const soldados::peticion_sonido& pedido = b.sonidospedidos[static_cast<std::size_t>(i)];
        p.d.play_one_shot(clip_name(pedido.clip), pedido.volumen);
    }
    b.cantsonidospedidos = 0;
}

}  // namespace crowd
