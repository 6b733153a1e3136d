#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace plat {
class prefs_store;
}

class tienda;

// What the two battle menus share: the pieces their scene start lays out for the screen
// (made for 1920 x 1080 and scaled by screen height / 1080), the settings copies behind
// every button's click and vibration, the black cover that slides away, and the way back
// to the main menu.
struct battle_menu_frame {
    using object_ref = plat::handle<plat::scene_object>;
    using rect_ref = plat::handle<plat::rect_transform>;

    plat::prefs_store* prefs = nullptr;
    object_ref imagenfondo;
    object_ref salir;
    rect_ref menu;
    rect_ref separador;
    rect_ref contenido;
    rect_ref objescalar1;
    object_ref fondonegro;
    bool sonidos = true;
    bool vibracion = true;
    plat::handle<plat::audio_source> source;
    std::shared_ptr<const plat::audio_clip> yesSound;

    // The layout both menus share; returns k, the content's scale of objescalar1.
    float lay_out(float& c);
    // The settings copies and the cover's slide, on `dueno`.
    void start(plat::component& dueno);
    // A button's click and vibration, as the settings say.
    void sonvib() const;
    // Back to the main menu.
    void salir_escena(plat::component& dueno) const;
    // Stored victory count.
    int victorias() const;
};

// The app manager of the engine the component runs in; null without one.
tienda* app_manager_of(const plat::component& c);
