/*
 * Turns a division's troop type and the quality setting's distances into the limits and values it
 * is drawn with. The functions keep no state; `band_distances` supplies the limits that `band_at`
 * compares a soldier's distance against.
 */
#include "battle/render/crowd/detail_bands.h"

#include "battle/sim/game_codes.h"

namespace crowd {

namespace {

// The very far band begins this far beyond the far band, and the far band of cavalry and
// ordinary troops this far beyond their largest near distance.
constexpr float margen_muylejos = 30.0f;
constexpr int margen_lejos = 10;
constexpr int margen_lejos_gigante = 30;
constexpr int pool_maximo = 20;
constexpr int vivos_pool_maximo = 84;

}  // namespace

distancias_banda band_distances(int tipobueno, const distancias_calidad& q) {
    distancias_banda d;
    if (tipobueno == sim::troop::giant) {
        d.cerca = 2.0f * q.discercac;
        // The cast drops the fraction before the margin is added: with `discercac` at 15.3,
        // `cerca` is 30.6, `lejos` 60 and `muylejos` 90.
        d.lejos = static_cast<float>(static_cast<int>(d.cerca) + margen_lejos_gigante);
        d.toque = static_cast<float>(q.discerca2c);
    } else if (sim::is_heavy(tipobueno)) {
        d.cerca = q.discercac;
        d.lejos = static_cast<float>(q.discercacmax + margen_lejos);
        d.toque = static_cast<float>(q.discerca2c);
    } else {
        d.cerca = q.discerca;
        d.lejos = static_cast<float>(q.discercamax + margen_lejos);
        d.toque = static_cast<float>(q.discerca2);
    }
    d.muylejos = d.lejos + margen_muylejos;
    return d;
}

banda band_at(float distan, const distancias_banda& d) {
    // The limits belong to the nearer band, so a soldier exactly at `lejos` is still middle.
    if (distan > d.muylejos) return banda::muy_lejana;
    if (distan > d.lejos) return banda::lejana;
    return banda::media;
}

float model_tilt(int tipobueno, int fraccion) {
    const bool gigante_erguido =
        tipobueno == sim::troop::giant && (fraccion == 1 || fraccion == 4 || fraccion == 8);
    return gigante_erguido ? 0.0f : 90.0f;
}

// Division by 4 rounds down: 3 living soldiers get no pool, and 83 already get 20, so the cap at
// 84 causes no jump.
int pool_limit(int vivos) { return vivos < vivos_pool_maximo ? vivos / 4 : pool_maximo; }

float turn_blend(int tipobueno) { return sim::is_cavalry(tipobueno) ? 1.0f : 0.5f; }

}  // namespace crowd
