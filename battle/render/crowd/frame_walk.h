#pragma once

#include "battle/render/battle_drawing.h"
#include "battle/render/crowd/detail_bands.h"
#include "battle/render/crowd/drawn_position.h"
#include "battle/sim/soldados.h"
#include "battle/sim/view_hints.h"

namespace plat {
class camera;
class graphics;
}

// The frame step's walk over the soldiers, shared by the files of its steps: one frame,
// the division being walked, and one soldier's turn.
namespace crowd {

struct paso_frame {
    paso_frame(soldados& batalla, battle_drawing& dibujo, estado_frame& estado)
        : b(batalla), d(dibujo), e(estado) {}

    soldados& b;
    battle_drawing& d;
    estado_frame& e;
    plat::graphics* g = nullptr;  // null where nothing is drawn
    const plat::camera* vista = nullptr;
    bool refresco = false;        // visibility, bands and distances are worked out anew
    bool moviendo = false;        // the camera moves
    bool tiempo_cambio = false;   // the battle clock moved since the last frame
    bool variedad = false;        // a formation tick asked for idle variety
    bool aplicar_cuadro = false;  // a released selection box is applied this frame
    pasos_frame pasos;
    float cercano_esperando = 1000.0f;  // the nearest soldier still waiting to turn near
    bool uno_cerca = false;             // an eligible soldier turned near this frame
    int variedad_elegido = -1;          // idle variety: the nearest candidate so far
    float variedad_distancia = 0.0f;
};

struct division_en_curso {
    int indice = -1;
    soldados::tipo_division* td = nullptr;
    division_drawing* dd = nullptr;
    distancias_banda distancias;
    plat::quat inclinacion{1.0f, 0.0f, 0.0f, 0.0f};  // takes the model's tilt off
    int limite_pool = 0;
    float w0 = 0.5f;
    bool elegible = false;
    bool envuelta = false;  // its 30-per-second transition wrapped this frame
    bool ataque_envuelto = false;   // its "attack" clip began anew this frame
    bool ataque2_envuelto = false;  // and its "attack2" clip
    int frame_disparo = 0;          // ranged divisions: the frame of their "attack" clip
    float vida_viva = 0.0f;  // life of its living soldiers walked so far
    int vivos_vistos = 0;    // its living soldiers walked so far
};

struct turno {
    turno(soldados::soldado& soldado, soldier_drawing& dibujo, sim::vista_soldado& visto)
        : s(soldado), sd(dibujo), v(visto) {}

    soldados::soldado& s;
    soldier_drawing& sd;
    sim::vista_soldado& v;
    bool recien_visible = false;
    bool recien_cerca = false;
    float dmin = 0.0f;  // signed distance outside the nearest view plane, at most 0
    bool movido = false;
    bool girado = false;
    bool actualizar = false;  // its animation needs an update this frame
};

// Steps 8 to 11: visibility, touch pick, bands and the near band with its object.
void look_at(paso_frame& p, division_en_curso& dv, turno& t);
// The soldier leaves the touch-pick list, if it is in it.
void leave_touch_pick(battle_drawing& d, soldados::soldado& s);
// Step 12.
void vary_idle(paso_frame& p, const division_en_curso& dv, turno& t);
// Step 13: the value the soldier is listed and drawn under, and where.
lugar hand_over(paso_frame& p, const division_en_curso& dv, turno& t);
// The fight rules: the division's attack clips at its first soldier, then each
// fighting soldier's shown state, its shot and its hit sound.
void read_fight_clips(paso_frame& p, division_en_curso& dv);
void animate_fight(paso_frame& p, const division_en_curso& dv, turno& t);
// Step 14.
void feed_ambient_sound(paso_frame& p, const turno& t);
// Steps 15 to 18: ground height, drawn position, near controller, turning, matrices.
void move_drawn(paso_frame& p, const division_en_curso& dv, turno& t);

// Step 11: the near band's animated objects.
void take_near_object(paso_frame& p, division_en_curso& dv, turno& t);
void give_back_near_object(division_en_curso& dv, turno& t);
void drain_pool(division_drawing& dd);

// The division flush of the instanced drawing.
void flush_division(paso_frame& p, division_en_curso& dv);
void draw_arrows(paso_frame& p);
// The sounds the tick asked for, and the ambient volumes of a refresh frame.
void play_requested_sounds(paso_frame& p);
void settle_ambient_volumes(paso_frame& p);

// What a death changes of the drawing beyond the body: an emptied division's flags and
// pool go. The death is reported for the controls' counts, bars and markers.
void tally_death(paso_frame& p, division_en_curso& dv, const turno& t);
// Where a dead soldier's body goes, once; once the battle is decided its body is shown
// even out of view.
void hand_over_death(paso_frame& p, division_en_curso& dv, turno& t);

// The instance matrix of a soldier drawn at `pos` facing `rotacion`.
plat::mat4 instance_matrix(soldados::vec3 pos, soldados::vec3 rotacion, plat::quat inclinacion);
// The drawn state of a soldier deployment has just placed: where it is first shown,
// facing its slot, its shadow under it.
void place_deployed(const soldados& b, const soldados::soldado& s, soldier_drawing& sd);
inline plat::vec3 to_plat(soldados::vec3 v) { return {v.x, v.y, v.z}; }

}  // namespace crowd
