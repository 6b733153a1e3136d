#pragma once

#include "battle/render/crowd/detail_bands.h"

// How often the frame step refreshes visibility and bands: every 2 frames while the
// camera moves, every 7 at rest, and at once on the frame the camera starts or stops.
namespace crowd {

struct refresco_camara {
    int conframe = 13;        // refresh period, frames
    bool moverpanta = false;  // the camera-moving set-up is applied
    bool reducido = false;    // the camera-resting set-up is applied
    int distaplane = 0;       // how far outside a view plane a soldier still counts inside
    float mindista = 0.0f;    // how far outside a view plane a soldier may still turn near
};

// Applies the moving or resting set-up on the frame the camera starts or stops, and says
// whether this is a refresh frame. `posyc` is the camera height, `tiempo` the battle clock.
bool refresh_frame(refresco_camara& r, bool moviendo, float posyc, int tiempo,
                   int contadorframe);

// The visibility margin: wider while the camera moves, more so the higher it is.
int plane_margin(bool moviendo, float posyc);

// Refresh frames: the near distances shrink by 2 toward half their limits while the
// camera moves, and grow back by 0.5 at rest.
void adjust_near_distances(distancias_calidad& q, bool moviendo);

}  // namespace crowd
