#pragma once

#include <array>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

// The battle scene's HUD as the battle's operations reach it: every HUD object they show,
// hide, move or write, the sound sources and their clips. The scene sets the references
// when it builds the HUD; the HUD operations of `soldados` (battle/sim/soldados.h) use them.
// It is a component of the HUD's canvas, so the slides, fades and intro shots it runs end
// with the HUD.
namespace control {

using object_ref = plat::handle<plat::scene_object>;
using rect_ref = plat::handle<plat::rect_transform>;

// The time bar is this long in its track's units: the battle's time limit slides it this
// far to the left, out of its track.
inline constexpr float time_bar_length = 1556.0f;

// A panel that slides in from the left edge and back out.
struct sliding_panel {
    rect_ref rect;
    bool seve = false;  // shown or sliding in
    plat::routine_handle mostrar_cor;
    plat::routine_handle quitar_cor;
};

class battle_hud : public plat::component {
public:
    // ---------------------------------------------------------------- sliding panels
    sliding_panel botondesel;         // the deselect button
    sliding_panel controldivision;    // the formation buttons
    sliding_panel controldivisiones;  // the arrangement buttons
    // Highlights of the formation buttons for codes 2 to 6, and of the two arrangement
    // buttons (2 and 3).
    std::array<object_ref, 5> controldivisionbanselec;
    std::array<object_ref, 5> controldivisionbanimg;
    std::array<object_ref, 2> controldivisionesbanselec;
    std::array<object_ref, 2> controldivisionesbanimg;

    // ---------------------------------------------------------------- panels and dialogs
    rect_ref dialogo;        // the unlock dialog
    rect_ref configuracion;  // the settings panel
    rect_ref onlinebattle;   // the hourly ranking panel
    rect_ref pestadisticas;  // the statistics panel
    rect_ref ayuda1;         // the help box
    plat::handle<plat::text> ayudatext;
    object_ref salirpanel;
    object_ref tutorial;

    // ---------------------------------------------------------------- settings
    object_ref bconfig;  // opens the small settings menu
    object_ref imagenfmenu;
    object_ref botvolumen;
    object_ref botvibrar;
    object_ref botsalir;
    object_ref botajustes;  // opens the settings panel
    plat::handle<plat::slider> calidad;
    plat::handle<plat::toggle> sonidoconf;
    plat::handle<plat::toggle> vibracionconf;
    // What the small menu's sound and vibration buttons say.
    plat::handle<plat::text> textovolumen;
    plat::handle<plat::text> textovibrar;

    // ---------------------------------------------------------------- play
    object_ref barras;  // the division markers' bar
    object_ref bocultarbarra;
    object_ref mostrarbarra;
    object_ref bhacercuadro;
    object_ref infointro;  // the centre banner
    plat::handle<plat::text> infovs;
    std::array<plat::handle<plat::text>, 4> nombrev;  // name bars of slots 0 to 3
    // The portraits by the name bars: image8 (slot 1), image9 (slot 0), image10, image11.
    object_ref image8, image9, image10, image11;
    rect_ref barratiempo;  // the time left, inside its masked track

    // ---------------------------------------------------------------- loading and intro
    rect_ref imageninicio;  // the start picture
    plat::handle<plat::image> imagenfondo;
    plat::handle<plat::image> negroimg;  // the black cover of the intro's cuts
    plat::handle<plat::image> fondonegro;
    object_ref imagencarga;  // the loading panel
    object_ref barra;        // the loading bar, "Barra"
    object_ref cinema;       // the letterbox
    rect_ref cinema1, cinema2;
    plat::handle<plat::text> cinematext;

    // ---------------------------------------------------------------- results
    object_ref salirbuenoo;
    object_ref bestadistica;
    object_ref branking;
    object_ref bodialogo;
    bool apretesalir = false;  // the exit has been pressed

    // ---------------------------------------------------------------- sound
    // The one-shot source and the ambience and battle noise loops are the drawing's
    // (battle_drawing::source, source1, source2).
    plat::handle<plat::audio_source> source3;  // battle music loop
    std::shared_ptr<const plat::audio_clip> stepSound3;
    std::shared_ptr<const plat::audio_clip> stepSound4;
    std::shared_ptr<const plat::audio_clip> attack1;
    std::shared_ptr<const plat::audio_clip> music2;
    std::shared_ptr<const plat::audio_clip> music4;
};

// Shows or hides the object a reference names, or the object of a component, when it is
// still there.
void set_shown(const object_ref& o, bool shown);
template <class C>
void set_shown(const plat::handle<C>& c, bool shown) {
    if (C* componente = c.get()) componente->object().set_active(shown);
}
bool shown(const object_ref& o);
template <class C>
bool shown(const plat::handle<C>& c) {
    const C* componente = c.get();
    return componente != nullptr && componente->object().active_self();
}

}  // namespace control
