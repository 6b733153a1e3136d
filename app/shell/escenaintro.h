#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/image.h"

namespace plat {
class prefs_store;
}

class tienda;

// The intro of the start scene, once the app manager's start-up has ended: the maker's
// logo fades in, the black cover lifts, two soldiers slide in and zoom slowly for about
// 20 seconds, and the tap text shows. A tap then starts the first scene change, to the
// main menu; a tap before the intro has begun counts for nothing.
class escenaintro final : public plat::component {
public:
    // Set in the scene.
    plat::handle<plat::image> logo;
    plat::handle<plat::image> fondonegro;
    plat::handle<plat::scene_object> imagencarga;
    plat::handle<plat::image> soldado1;
    plat::handle<plat::image> soldado2;
    plat::handle<plat::scene_object> objetotxt;
    tienda* tiendaa = nullptr;
    plat::prefs_store* prefs = nullptr;

    float auypm2 = 1.0f;  // the intro's layout factor
    plat::vec3 soldado1escala{1.0f};
    plat::vec3 soldado2escala{1.0f};
    float aumdist = 50.0f;  // the soldiers' slide distance in layout units
    int proceso = 0;        // 1 once the logo has faded in
    bool cargahecha = false;  // the tap has been taken
    bool empezada = false;    // the intro has begun

    static constexpr float factorzoom = 1.2f;
    static constexpr float movx = 50.0f;
    static constexpr float sumacontador = 0.1f;

    void empezar();
    // The tap.
    void cargar();

private:
    plat::routine fundido(plat::handle<plat::image> img, bool oscurecer);
    plat::routine aparecer_objeto1(plat::handle<plat::image> objeto, float val);
    plat::routine zoom_objeto1(plat::handle<plat::image> objeto, plat::vec3 escala, float desplazamiento);
    float clamped_frame_time() const;
};
