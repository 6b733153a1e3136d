/*
 * Works out the army map's formations from the head count: a share of its root gives the number of
 * rows, and a rounded-up division gives the other side. posbase makes a footprint of that and
 * posbase2 one soldier's place, so the two must go on sharing these helpers or soldiers would
 * stand off their platform.
 */
#include "app/army/formation_geometry.h"

#include <cmath>

#include "battle/sim/game_codes.h"

namespace army_map {

namespace troop = sim::troop;

namespace {

constexpr int ancho = 3;
constexpr int alto = 4;
constexpr int largo = 5;
constexpr int largoancho = 6;

// Rounds up so that a part-filled last row still counts: 10 soldiers in rows of 3 take 4. d must
// be above 0.
int ceil_div(int n, int d) { return (n + d - 1) / d; }

float root_of(int totals) { return std::sqrt(static_cast<float>(totals)); }

// The rows of the wide and the long formations: k1 from half the root, k2 from a quarter
// of it rounded half to even; either is 1 below 2.
int k1_of(float s) {
    const int k = static_cast<int>(s / 2.0f);
    return k < 2 ? 1 : k;
}

int k2_of(float s) {
    const int k = static_cast<int>(std::nearbyint(s / 4.0f));
    return k < 2 ? 1 : k;
}

float spacing_factor(int tipo2) {
    if (tipo2 == troop::cavalry) return 1.5f;
    if (tipo2 == troop::dragon) return 5.0f;
    if (tipo2 == troop::giant) return 3.0f;
    return 1.0f;
}

// The steps for cavalry and giants match spacing_factor; changing one alone would part the
// soldiers from their footprint.
float soldier_spacing(int tipod) {
    if (tipod == troop::giant) return 3.0f;
    return tipod == troop::cavalry ? 1.5f : 1.0f;
}

}  // namespace

// For 100 infantry the root is 10: ancho gives 5 deep by 20 wide, largo 2 by 50, an unlisted tipo
// 10 by 10.
plat::vec2 posbase(int tipo, int tipo2, int totals) {
    const int n = totals;
    const float s = root_of(n);
    int depth = 0;
    int width = 0;
    switch (tipo) {
        case ancho: depth = k1_of(s); width = ceil_div(n, depth); break;
        case alto: width = k1_of(s); depth = ceil_div(n, width); break;
        case largo: depth = k2_of(s); width = ceil_div(n, depth); break;
        case largoancho: width = k2_of(s); depth = ceil_div(n, width); break;
        default:
            width = static_cast<int>(s);
            depth = width > 0 ? ceil_div(n, width) : 1;
            break;
    }
    const float f = spacing_factor(tipo2);
    return {static_cast<float>(depth < 1 ? 1 : depth) * f, static_cast<float>(width < 1 ? 1 : width) * f};
}

plat::vec3 posbase2(int cantidad, int tipo, int totals, int player, int tipod, plat::vec3 aum) {
    const int i = cantidad;
    const int n = totals;
    const float s = root_of(n);
    const float d = soldier_spacing(tipod);
    int r = 0;
    if (tipo == ancho || tipo == alto) {
        r = k1_of(s);
    } else if (tipo == largo || tipo == largoancho) {
        r = k2_of(s);
    } else {
        r = static_cast<int>(s);
        // ceil_div and the index split below divide by r, so it must not stay 0 when there are no
        // soldiers.
        if (r == 0) r = 1;
    }
    int c = ceil_div(n, r);
    if (c < 1) c = 1;
    // Across the rows and along them, each centred on `aum`.
    const float fila = static_cast<float>(i / r - c / 2);
    // Both divisions are whole-number ones: soldier 7 of 100 in ancho, with r 5 and c 20, gets
    // fila 1 - 10 = -9 and puesto 2 - 2 = 0.
    const float puesto = static_cast<float>(r / 2 - i % r);
    plat::vec3 p = aum;
    if (tipo == ancho || tipo == largo) {
        p.x += d * fila;
        p.z += d * puesto;
    } else {
        p.x += d * puesto;
        p.z -= d * fila;
    }
    if (player != 1) p.z = 2.0f * aum.z - p.z;
    return p;
}

// A v of 0.3 gives an archer +0.1 but cavalry -0.2, whose first threshold is 0.4.
float jitter(int tipo, float v) {
    float c = 0.1f;
    float p1 = 0.2f;
    float p2 = 0.4f;
    if (tipo == troop::cavalry || tipo == troop::infantry || tipo == troop::heavy_infantry) {
        c = tipo == troop::cavalry ? 0.2f : 0.1f;
        p1 = 0.4f;
        p2 = 0.8f;
    } else if (tipo == troop::giant) {
        c = 0.3f;
    }
    if (v < p1) return -c;
    return v < p2 ? c : 0.0f;
}

preview_look look_of(int tipo, plat::vec2 footprint) {
    const float width = footprint.y;
    const float depth = footprint.x;
    switch (tipo) {
        case troop::king: return {{4.0f, 1.0f, 4.0f}, 2.0f, 1.5f, "flagpole_02", false};
        case troop::cavalry: return {{width, 1.0f, depth}, 2.0f, 1.5f, "flagpole_01", true};
        case troop::dragon: return {{4.0f, 2.5f, 4.0f}, 2.0f, 4.0f, "flagpole_02", false};
        case troop::archers: return {{width, 0.6f, depth}, 1.0f, 1.0f, "flagpole_03", true};
        case troop::wizards: return {{width, 0.6f, depth}, 1.0f, 1.0f, "flagpole_03", false};
        case 8:
        case troop::giant: return {{width, 1.5f, depth}, 2.0f, 3.0f, "flagpole_02", false};
        default: return {{width, 0.6f, depth}, 1.0f, 1.0f, "flagpole_01", true};
    }
}

// These heights repeat the platform_scale y of look_of for the types that reform, so change both
// together.
float reformed_platform_height(int tipo) {
    if (tipo == troop::king || tipo == troop::cavalry) return 1.0f;
    if (tipo == 8 || tipo == troop::giant) return 1.5f;
    return 0.6f;
}

}  // namespace army_map
