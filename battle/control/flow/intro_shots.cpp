/*
 * Works out the intro's camera moves and captions as plain values, without touching the scene. The
 * shots share one pattern: an offset chosen by player slot is added to a soldier or army centre,
 * then the end pose is derived from the start. Ground height comes in through the caller's
 * function, except for the glide, whose heights stay relative.
 */
#include "battle/control/flow/intro_shots.h"

#include <charconv>

#include "battle/sim/game_codes.h"

namespace control {

namespace {

// The two offsets of a close-up: `lado` along the army's front (1.5 units, more for big
// troops, none for a soldier standing still) and `atras` toward its own side of the field.
struct close_up_offsets {
    float lado = 1.5f;
    float atras = -1.0f;
};

close_up_offsets offsets_for(int tipo, bool parado) {
    close_up_offsets o;
    if (tipo == sim::troop::dragon) {
        o = {1.5f * 3.0f, -3.0f};
    } else if (tipo == sim::troop::cavalry) {
        // Cavalry is tested before the range check below, so its wider offset holds wherever its
        // code lies relative to the dragon's.
        o = {1.5f * 4.0f, -2.0f};
    } else if (tipo > sim::troop::dragon) {
        o = {1.5f * 2.0f, -2.0f};
    }
    if (parado) o.lado = 0.0f;
    return o;
}

plat::vec3 on_ground(plat::vec3 p, float altura, const ground_at& suelo) {
    return {p.x, suelo(p.x, p.z) + altura, p.z};
}

}  // namespace

int next_intro_slot(int contplayers, int Playerss) {
    const int siguiente = contplayers + 1;
    // With four players slot 2 gives 3, and slot 3 wraps to 0.
    return siguiente >= Playerss ? 0 : siguiente;
}

intro_move close_up_shot(int player, plat::vec3 soldado, int tipo, bool parado,
                         const ground_at& suelo) {
    const close_up_offsets o = offsets_for(tipo, parado);
    intro_move m;
    plat::vec3 desde = soldado;
    if (player <= 1) {
        const bool primero = player == 0;
        // Slots 0 and 1 step back along x and sideways along z; the later slots swap the axes. A
        // walking dragon of slot 0 at x 100, z 50 is filmed from x 97, z 54.5.
        desde += plat::vec3(o.atras, 0.0f, primero ? o.lado : -o.lado);
        m.yaw_desde = primero ? 135.0f : 45.0f;
        m.yaw_hasta = 90.0f;
    } else {
        const bool tercero = player == 2;
        desde += plat::vec3(tercero ? o.lado : -o.lado, 0.0f, o.atras);
        m.yaw_desde = tercero ? -45.0f : 45.0f;
        m.yaw_hasta = 0.0f;
    }
    m.desde = on_ground(desde, 0.4f, suelo);
    // The climb starts from the grounded point, so the ground is sampled once and x and z stay
    // fixed.
    m.hasta = m.desde + plat::vec3(0.0f, 4.0f, 0.0f);
    m.pitch_desde = 0.0f;
    m.pitch_hasta = 20.0f;
    return m;
}

intro_move overview_shot(int player, plat::vec3 soldado, const ground_at& suelo) {
    const float atras = player == 1 ? 10.0f : -10.0f;
    intro_move m;
    m.desde = on_ground(soldado + plat::vec3(0.0f, 0.0f, atras), 8.0f, suelo);
    // The same signed offset is added again, so the camera ends 20 units behind the soldier, on
    // the side it started from.
    m.hasta = m.desde + plat::vec3(0.0f, 11.0f, atras);
    m.yaw_desde = m.yaw_hasta = player == 1 ? 180.0f : 0.0f;
    m.pitch_desde = 25.0f;
    m.pitch_hasta = 22.0f;
    return m;
}

intro_move army_glide(int player, plat::vec3 centro) {
    struct lado {
        plat::vec3 desplazamiento;
        float yaw;
        float posrcaux;
    };
    static constexpr lado lados[4] = {
        {{0.0f, 0.0f, 8.0f}, 180.0f, 0.0f},
        {{0.0f, 0.0f, -8.0f}, 0.0f, 180.0f},
        {{8.0f, 0.0f, 0.0f}, 270.0f, 90.0f},
        {{-8.0f, 0.0f, 0.0f}, 90.0f, 270.0f},
    };
    // A slot outside 0 to 3 falls back to the first row instead of reading past the table.
    const lado& l = lados[player >= 0 && player < 4 ? player : 0];
    intro_move m;
    const plat::vec3 suelo_centro{centro.x, 0.0f, centro.z};
    m.desde = suelo_centro + l.desplazamiento;
    m.hasta = m.desde + (suelo_centro - m.desde) * 0.5f;
    m.desde.y = 1.5f;
    m.hasta.y = 1.0f;
    m.yaw_desde = m.yaw_hasta = l.yaw;
    m.pitch_desde = 25.0f;
    m.pitch_hasta = 10.0f;
    m.posrcaux = l.posrcaux;
    return m;
}

std::string name_caption(std::string_view nombre, std::string_view victorias) {
    int n = 0;
    const char* fin = victorias.data() + victorias.size();
    const auto [donde, error] = std::from_chars(victorias.data(), fin, n);
    // The whole text must parse: "12a", an empty text or a number too large for int leaves the
    // name alone.
    const bool numero = !victorias.empty() && error == std::errc{} && donde == fin;
    std::string texto(nombre);
    if (numero && n > 0) texto += " " + std::string(victorias) + " WINS";
    return texto;
}

std::string soldiers_caption(int soldados) { return std::to_string(soldados) + " SOLDIERS"; }

}  // namespace control
