/*
 * Plays the one-shot sounds for selecting, moving and attacking. Move and attack each keep their
 * own last clip index in the battle flow, so a move sound does not affect which attack clip may
 * follow.
 */
#include "battle/control/orders/selection_sounds.h"

#include <array>
#include <memory>

#include "battle/control/orders/battle_controls.h"
#include "battle/control/flow/battle_flow.h"
#include "platform/core/random.h"

namespace {

constexpr float selection_volume = 1.0f;
constexpr float order_volume = 0.2f;

using clip = std::shared_ptr<const plat::audio_clip>;

void play(control::battle_flow& f, const clip& sonido, float volumen) {
    // A missing source or clip means silence, though play_one_of has already stored the new index.
    if (f.d.source && sonido) f.d.source->play_one_shot(sonido, volumen);
}

// Presentation draws come from the app's generator, never the battle's.
void play_one_of(control::battle_flow& f, const std::array<clip, control::sound_clip_count>& clips,
                 int& anterior) {
    anterior = control::clip_after(plat::random::app().range(0, control::sound_clip_count), anterior);
    play(f, clips[static_cast<std::size_t>(anterior)], order_volume);
}

}  // namespace

namespace control {

int clip_after(int sorteo, int anterior) {
    if (sorteo != anterior) return sorteo;
    // Drawing 1 after 1 gives 2, and 3 after 3 gives 2, so the neighbour of a repeated clip comes
    // up on two draws out of four.
    return sorteo == sound_clip_count - 1 ? sorteo - 1 : sorteo + 1;
}

}  // namespace control

void control::battle_flow::sonidoseleccion() {
    if (d.sonidos) play(*this, controls().yesSound, selection_volume);
}

void control::battle_flow::sonidomover() {
    if (!d.sonidos) return;
    const control::battle_controls& c = controls();
    play_one_of(*this, {c.arrowSound, c.deadSound4, c.deadSound3, c.soulSound4}, anteriorsonidomov);
}

// Does not test d.sonidos itself; the soldier pick does so before calling.
void control::battle_flow::sonidoatacar() {
    const control::battle_controls& c = controls();
    play_one_of(*this, {c.stepSound, c.stepSound1, c.stepSound2, c.onitSound}, anteriorsonidoatac);
}
