#pragma once

#include <bit>
#include <cstdint>

#include "battle/sim/division_run.h"
#include "battle/sim/soldados.h"

// The contact scan of a moving soldier over the occupants of its own contact cell, and
// the occupant lookups the movement step shares with it.
namespace sim {

// What the scan found. The push and the blocker are dropped when the soldier engaged an
// enemy at stand-off distance, so it does not steer in that tick.
struct resultado_contacto {
    vec3 empuje;                 // away from the friends and trees it overlaps
    bool empujado = false;
    int bloqueo = -1;            // nearest overlap ahead: soldier index or obstacle code
    float huecobloqueo = 0.0f;   // its gap (negative: overlapping)
    vec3 posbloqueo;
    bool bloqueoenemigo = false;
    bool debeparar = false;      // stuck friends on both sides, or closing in this tick
    bool puedellegar = true;     // nothing crowds it from behind or head-on for its spot
};

// What the steps of one soldier's move ask for more than once: the unit direction to its
// `destinos2` and the distance to its rival, each worked out again only when the point or
// the rival moved (compared bit for bit). The soldier itself does not move before its
// step, which ends the memo's use.
class step_memo {
public:
    vec3 direction(const soldados::soldado& s) {
        const vec3 destino = s.variable.destinos2;
        if (!con_dir_ || !same_bits(destino, hacia_)) {
            dir_ = unit(destino - s.variable.posiciones);
            hacia_ = destino;
            con_dir_ = true;
        }
        return dir_;
    }
    // The soldier has a rival (`has_rival`).
    float rival_distance(const soldados& b, const soldados::soldado& s) {
        const vec3 r = b.soldiers[static_cast<std::size_t>(s.rival)].variable.posiciones;
        if (rival_ != s.rival || !same_bits(r, rival_en_)) {
            distancia_ = distance(r, s.variable.posiciones);
            rival_ = s.rival;
            rival_en_ = r;
        }
        return distancia_;
    }

private:
    static bool same_bits(vec3 a, vec3 b) {
        return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
               std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
               std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
    }
    vec3 hacia_;
    vec3 dir_;
    bool con_dir_ = false;
    int rival_ = -1;
    vec3 rival_en_;
    float distancia_ = 0.0f;
};

// `llegada` is the final approach flag this tick's closing on the rival set.
resultado_contacto contact_scan(soldados& batalla, soldados::soldado& sold, bool llegada,
                                step_memo& memo);
inline resultado_contacto contact_scan(soldados& batalla, soldados::soldado& sold, bool llegada) {
    step_memo memo;
    return contact_scan(batalla, sold, llegada, memo);
}

// The soldier an occupant code stands for; null for obstacles (and for a code that names
// no soldier), so no soldier field is ever read from a tree. Inline with the two below:
// the scans call them for every occupant.
inline soldados::soldado* occupant_soldier(soldados& batalla, std::int32_t codigo) {
    if (!valid_soldier(batalla, codigo)) return nullptr;
    return &batalla.soldiers[static_cast<std::size_t>(codigo)];
}

// The soldier is engaged and its `rival` names a soldier (alive or a body).
inline bool has_rival(const soldados& batalla, const soldados::soldado& sold) {
    return sold.variable.combate && valid_soldier(batalla, sold.rival);
}

// The occupant array of contact cell (cx, cz) when both indexes are usable, else null.
inline const soldados::celdaocupantes* usable_cell(const soldados& batalla, int cx, int cz) {
    if (!batalla.usable_contact_cell(cx) || !batalla.usable_contact_cell(cz)) return nullptr;
    return batalla.posiciones2[cx][cz];
}

}  // namespace sim
