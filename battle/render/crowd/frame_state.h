#pragma once

#include "battle/render/crowd/camera_refresh.h"
#include "battle/render/crowd/frame_counters.h"
#include "battle/render/crowd/instance_lists.h"
#include "platform/core/math.h"
#include "platform/render/bounds.h"
#include "platform/render/frustum.h"

#include <array>

#include <vector>

// What the frame step keeps from one frame to the next (`battle_drawing::frame`).
namespace crowd {

struct estado_frame {
    refresco_camara refresco;
    int contadorframe = 0;   // frames since the battle began
    int contadorframe2 = 0;  // 0 to 2: the cadence of visible soldiers' ground heights
    int contadorframe3 = 0;  // 0 to 10: the cadence of turns and of hidden soldiers
    bool cambiotiempo2 = false;  // the battle clock changed since the last frame
    int ulttiempo = 0;

    plat::frustum_planes planes{};
    plat::vec3 poscamaracentro{0.0f};  // the point the bands are measured from
    plat::bounds viewportBounds;       // the released selection box, viewport coordinates

    contadores_frame contadores;
    int fingirar = 5;
    contadores_listas posiciones;  // the lists' positional counters

    // At most one waiting soldier turns near a frame, the nearest: `mincerca` is the
    // smallest distance among those still waiting at the end of the last frame.
    float mincerca = 1000.0f;

    // Ambient step and hoof volumes wanted this refresh, and how many soldiers fed them.
    float volumenambiente = 0.0f;
    float volumenambiente1 = 0.0f;
    int contadorsonidos7 = 0;
    int contadorsonidos8 = 0;

    // Idle variety: the near soldier picked at the last formation tick, -1 none.
    int hacerentradasoldado = -1;

    // Arrows of this frame, drawn after the walk and emptied; at most `maxflechas`.
    static constexpr int maxflechas = 1000;
    matrix_list transformListFlechas;
};

}  // namespace crowd
