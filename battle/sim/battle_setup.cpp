/*
 * Builds the starting state of a battle in two stages. `preparar_batalla` resets the slots, adds
 * the usable divisions one by one while summing soldiers and life, adjusts the life totals, and
 * sizes the soldier arrays from the final count. `desplegar_batalla` must follow it: it seeds the
 * random numbers, creates the army and gives each division its placing order.
 */
#include "battle/sim/battle_setup.h"

#include <string>

#include <cmath>

#include "battle/sim/detmath.h"
#include "battle/sim/order_encoder.h"
#include "platform/core/log.h"

namespace sim {

namespace {

// Maps a slot to one of four separate fields. There is no bounds check: `player` must be 0 to 3,
// which `preparar_batalla` ensures.
vec3* army_sum(soldados& b, int player) {
    vec3* sums[4] = {&b.puntmediop0, &b.puntmediop1, &b.puntmediop2, &b.puntmediop3};
    return sums[player];
}

int* army_count(soldados& b, int player) {
    int* counts[4] = {&b.cantddivp0, &b.cantddivp1, &b.cantddivp2, &b.cantddivp3};
    return counts[player];
}

// The life a division brings to its side, counted as the army decoding does. The king
// division carries troop type 4 in the battle but its life is the king row's.
int division_life(soldados& b, const division_inicial& inicial) {
    const int tipo_fila = inicial.soyrey ? troop::king : inicial.tipo;
    const listasoldados::tiposoldado fila =
        b.listasoldado != nullptr ? b.listasoldado->devolver_soldado(tipo_fila, inicial.fraccion)
                                  : listasoldados::tiposoldado{};
    // Taken from the division's battle type, not from the row type chosen above for the king.
    const int contador = special_troop_counter(inicial.tipo);
    if (contador < 0) return fila.vida;
    // Each further special division of the same kind in a slot brings less: with a row life of 90
    // the first counts 90 a soldier, the second 45, the third 30. The call raises the counter, so
    // it must run exactly once per division.
    return fila.vida / ++b.especialescant[inicial.player][contador];
}

void add_division(soldados& b, const division_inicial& inicial) {
    const int indice = b.divisioncont;
    soldados::tipo_division& d = b.divisioneslista[indice];
    // A division has at least one soldier, which keeps `ultimo` from falling below `primero`.
    const int n = inicial.soldados < 1 ? 1 : inicial.soldados;
    d.player = inicial.player;
    d.fraccion = inicial.fraccion;
    d.tipo = inicial.tipo;
    d.tipobueno = inicial.tipo;
    d.modo = inicial.modo;
    d.soyrey = inicial.soyrey;
    d.soldados = n;
    d.girar = inicial.player >= 2;
    // Height is dropped, which is why the set-up tests only x and z for being finite.
    d.punto = {inicial.punto.x, 0.0f, inicial.punto.z};
    d.punto2 = d.punto;
    // Soldiers are numbered in one run across all divisions, so this must read `Size` before it
    // grows below. With `Size` at 40 and five soldiers the division holds 40 to 44, its leader is
    // 44 and `soldado2` is 42.
    d.primero = b.Size;
    d.ultimo = b.Size + n - 1;
    d.soldado = d.ultimo;
    d.soldado2 = n >= 2 ? b.Size + n / 2 : d.soldado;
    d.ultenemigo = -1;
    // Successive divisions get 0, 1, 2 and then 0 again.
    d.mover = indice % 3;
    // Re-forming refills the free slots with every slot of a new shape.
    d.casillaslibres.reserve(static_cast<std::size_t>(4 * n + 16));
    d.divisionemuertos.reserve(static_cast<std::size_t>(b.divisioneslista.size()));

    const int vida = division_life(b, inicial);
    b.vidasplayers[inicial.player] += n * vida;
    b.vidasplayersinicio[inicial.player] += n * vida;
    b.vidatotal += n * vida;

    b.Size += n;
    b.Sizes[inicial.player] += n;
    *army_sum(b, inicial.player) += d.punto;
    // The sum of points and this count grow together, one step per division, and the sum is not
    // divided here.
    ++*army_count(b, inicial.player);
    ++b.divisioncont;
}

void share_out_life(soldados& b, int jugadores) {
    // Runs once, after the last division is added, because it rescales the sums in place.
    b.vidatotal = round_to_int(static_cast<float>(b.vidatotal) * 0.5f);
    if (jugadores == 2) {
        // Both sides give up a fifth of the smaller army's life, which keeps their difference:
        // 1000 and 800 become 840 and 640.
        const int menor = b.vidasplayersinicio[0] < b.vidasplayersinicio[1]
                              ? b.vidasplayersinicio[0]
                              : b.vidasplayersinicio[1];
        for (int p = 0; p < 4; ++p) {
            b.vidasplayersinicio[p] -= menor / 5;
            b.vidasplayers[p] = b.vidasplayersinicio[p];
        }
    } else {
        // Three slots are scaled down, so 900 becomes 600. Four keep their sums.
        const float divisor = jugadores == 3 ? 1.5f : 1.0f;
        for (int p = 0; p < 4; ++p) {
            b.vidasplayersinicio[p] =
                round_to_int(static_cast<float>(b.vidasplayersinicio[p]) / divisor);
            b.vidasplayers[p] = b.vidasplayersinicio[p];
        }
    }
    // Every slot gets the same figure, half the life of all armies together.
    b.vidastotalplayers.fill(b.vidatotal);
}

}  // namespace

int soldier_count(int cantdivision, float factor) {
    const int n = to_int(static_cast<float>(cantdivision) * factor);
    // Even a factor of 0 leaves one soldier.
    return n <= 1 ? 1 : n;
}

void preparar_batalla(soldados& b, int jugadores, std::span<const division_inicial> divisiones,
                      const listasoldados* catalogo) {
    if (jugadores < 2) jugadores = 2;
    if (jugadores > 4) jugadores = 4;
    b.Playerss = jugadores;
    b.listasoldado = catalogo;
    // Sized for every slot's full allowance. The per-slot limit below therefore keeps
    // `divisioncont` within the list.
    b.divisioneslista.assign(static_cast<std::size_t>(jugadores * soldados::cantidaddivisiones),
                             soldados::tipo_division{});
    b.divisioncont = 0;
    b.Size = 0;
    b.Sizes.assign(static_cast<std::size_t>(jugadores), 0);

    int grandes = 0;
    std::array<int, 4> por_jugador{};
    for (const division_inicial& inicial : divisiones) {
        if (inicial.player < 0 || inicial.player >= jugadores) {
            plat::log_error("battle set-up: division of player slot " +
                            std::to_string(inicial.player) + " left out");
            continue;
        }
        if (por_jugador[inicial.player] >= soldados::cantidaddivisiones) {
            plat::log_error("battle set-up: player slot " + std::to_string(inicial.player) +
                            " has no division slot left, division left out");
            continue;
        }
        if (!std::isfinite(inicial.punto.x) || !std::isfinite(inicial.punto.z)) {
            plat::log_error("battle set-up: a division's point is not a finite number, left out");
            continue;
        }
        ++por_jugador[inicial.player];
        add_division(b, inicial);
        // Counts soldiers, not divisions, with the same minimum of one that `add_division`
        // applies, since `especiales` is sized from it.
        if (is_large(inicial.tipo)) grandes += inicial.soldados < 1 ? 1 : inicial.soldados;
    }
    share_out_life(b, jugadores);

    // From here the soldier count is final, so the arrays can be sized. `soldadosmuertos` starts
    // at each slot's full headcount, not at zero.
    b.playersize = b.Size;
    b.soldiers.assign(static_cast<std::size_t>(b.playersize), soldados::soldado{});
    b.soldier_tags.assign(static_cast<std::size_t>(b.playersize), 0);
    b.soldadosmuertos = b.Sizes;
    b.playersvivos.assign(static_cast<std::size_t>(jugadores), true);
    b.totalplayersvivos = jugadores;
    b.especiales.assign(static_cast<std::size_t>(grandes > soldados::tamanoespeciales
                                                     ? grandes
                                                     : soldados::tamanoespeciales),
                        0);
    b.limpos2 = soldados::limpos2cargado;
    b.soldadosnoentrada.reserve(soldados::cansoldnoentrada + 1);
    // Armies on the move spread over about two cells a soldier; three keep a tick of a
    // four-army battle from ever having to allocate one.
    b.prepare_occupant_arrays(3 * b.playersize + soldados::tamanobuffer2);
}

void desplegar_batalla(soldados& b) {
    // The fixed seed makes every battle start from the same random sequence. It is set before the
    // army is created, so nothing in the deployment can draw from an earlier state.
    b.azar.seed(115);
    b.crearejercito();
    // Set only while the placing orders run, and cleared after the loop.
    b.empezarmov = true;
    for (int i = 0; i < b.divisioncont; ++i) {
        soldados::tipo_division& d = b.divisioneslista[i];
        // Until now `tipo` held the troop type; from here it holds the formation. The troop type
        // remains in `tipobueno`, set by `add_division`.
        d.tipo = d.modo;
        d.anteriortipo = d.modo;
        // The placing order: the division's point, its formation code in the origin's x.
        const order_fields orden{d.punto, d.soldado, {static_cast<float>(d.modo), 0.0f, 0.0f}, true};
        // A division whose order is not finite gets no placing order, and the others go on.
        if (!finite_order(orden, 0.0f)) continue;
        b.movesoldiers(orden.touch, orden.touch2, 2, orden.tocado, orden.division);
    }
    b.empezarmov = false;
}

}  // namespace sim
