#include "battle/control/orders/selection_sounds.h"

#include <array>
#include <memory>

#include "battle/control/orders/battle_controls.h"
#include "battle/sim/soldados.h"
#include "platform/core/random.h"

namespace {

constexpr float selection_volume = 1.0f;
constexpr float order_volume = 0.2f;

using clip = std::shared_ptr<const plat::audio_clip>;

void play(soldados& b, const clip& sonido, float volumen) {
    const control::battle_controls& c = b.controls();
    if (c.source && sonido) c.source->play_one_shot(sonido, volumen);
}

// Presentation draws come from the app's generator, never the battle's.
void play_one_of(soldados& b, const std::array<clip, control::sound_clip_count>& clips,
                 int& anterior) {
    anterior = control::clip_after(plat::random::app().range(0, control::sound_clip_count), anterior);
    play(b, clips[static_cast<std::size_t>(anterior)], order_volume);
}

}  // namespace

namespace control {

int clip_after(int sorteo, int anterior) {
    if (sorteo != anterior) return sorteo;
    return sorteo == sound_clip_count - 1 ? sorteo - 1 : sorteo + 1;
}

}  // namespace control

void soldados::sonidoseleccion() {
    if (sonidos) play(*this, controls().yesSound, selection_volume);
}

void soldados::sonidomover() {
    if (!sonidos) return;
    const control::battle_controls& c = controls();
    play_one_of(*this, {c.arrowSound, c.deadSound4, c.deadSound3, c.soulSound4}, anteriorsonidomov);
}

void soldados::sonidoatacar() {
    const control::battle_controls& c = controls();
    play_one_of(*this, {c.stepSound, c.stepSound1, c.stepSound2, c.onitSound}, anteriorsonidoatac);
}
