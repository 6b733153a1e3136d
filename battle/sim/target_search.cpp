// `accion`, the work of search ticks: rivals that died or strayed are dropped, soldiers
// without a rival look through the target grid for the nearest suitable enemy (or take
// one from their division's target), engage it and re-plan.
#include <algorithm>
#include <limits>

#include "battle/sim/detmath.h"
#include "battle/sim/division_run.h"
#include "battle/sim/target_cells.h"
#include "battle/sim/soldados.h"

namespace {

using vec3 = soldados::vec3;
using soldado = soldados::soldado;

constexpr float lejos_del_destino = 15000.0f;  // farther from its slot a soldier neither
                                               // keeps a rival nor searches
constexpr float cerca_del_rival = 3000.0f;
// Compared with truncated distances, so an enemy at 2999.9 still counts as 2999 and is within the
// limit.
constexpr int cerca_arquero = 3000;  // archers ignore busy enemies beyond this
// The window search refuses a distant enemy that already has 3 attackers, while
// `choose_from_target` leaves the shared archer target only when it has more than 3.
constexpr int atacantes_arquero = 3;
constexpr int alcance_lancero = 1600;  // spearmen without a target take nothing farther
constexpr int sin_mejor = std::numeric_limits<int>::max();

int whole_distance(vec3 a, vec3 b) { return sim::to_int(sim::distance(a, b)); }

namespace troop = sim::troop;

}  // namespace

// What one `accion` pass keeps about the division it is in.
struct soldados::paso_accion {
    int division = -1;             // -1 before the first soldier
    bool recoloca_alguno = false;  // a live soldier walked had its own `recolocar` set
    vec3 centro;                   // C
    vec3 destino;                  // D
    bool con_objetivo = false;     // the division was ordered to attack a division
    vec3 caja_min;                 // the search box around D (x, z), borders included
    vec3 caja_max;
    bool destino_muerto = false;  // its target soldier was dead at the division change
    bool enfrentado = false;      // one of its soldiers engaged in this pass
    int cercano_a_destino = -1;   // distance to D of the new target soldier found, -1 none
};

// The running best of one soldier's window search.
struct soldados::busqueda {
    vec3 referencia;  // distances are measured from here
    bool bloque;      // the division advances as a block toward its target division
    int mejor;        // truncated distance of the best enemy so far
    int elegido;      // its soldier index, -1 none
};

// A rival dropped by the rival check, remembered for the centre of the search.
struct soldados::rival_soltado {
    bool soltado = false;
    bool muerto = false;
    vec3 posicion;
};

// Soldiers are taken in index order and a change of division number closes one division and opens
// the next, so the per-division state holds only if a division's soldiers lie side by side. Dead
// soldiers can still open a division but take no step.
void soldados::accion() {
    paso_accion paso;
    const int fin = static_cast<int>(soldiers.size());
    // The bound is read again after every soldier: opening a division may cut the third.
    for (int i = iniciosupersegden; i < finalsupersegden && i < fin; ++i) {
        soldado& sold = soldiers[i];
        if (sim::division_of(*this, sold) == nullptr) continue;
        const int division = sold.variable.fijo->division;
        if (division != paso.division) {
            // Closing must come first, because opening overwrites `paso`, including the
            // `recoloca_alguno` result that closing reads.
            if (paso.division != -1) close_search_division(paso);
            open_search_division(paso, division, i);
        }
        if (sold.variable.vivo) search_step(paso, sold);
    }
    if (paso.division != -1) close_search_division(paso);
}

void soldados::open_search_division(paso_accion& paso, int division, int i) {
    tipo_division& d = divisioneslista[division];
    paso = paso_accion{};
    paso.division = division;
    // This can change `finalsupersegden`, which is why the loop in `accion` does not keep a copy
    // of that bound.
    cortar_tercio(i, d);
    paso.centro = d.puntomedio;
    paso.con_objetivo = d.divisione >= 0 && d.divisione < static_cast<int>(divisioneslista.size());
    const bool destino_valido = sim::valid_soldier(*this, d.solddestino);
    // D is the target soldier's position, even if that soldier is dead; without a target division
    // or a valid target soldier it is the division's own `punto`, scaled by `milfloat`.
    paso.destino = paso.con_objetivo && destino_valido ? soldiers[d.solddestino].variable.posiciones
                                                       : d.punto * milfloat;
    // Without a target division the box stays unset, so `in_search_box` may be asked only when
    // `con_objetivo` is true.
    if (!paso.con_objetivo) return;
    paso.destino_muerto = !destino_valido || !soldiers[d.solddestino].variable.vivo;
    const int u = sim::slot_spacing(soldiers[i].variable.fijo->tipo);
    // Half the formation's width plus a margin, using the spacing of the soldier that opened the
    // division. Columns 0 to 9 with a spacing of 1000 give (9 + 5) * 1000 * 0.5 = 7000 to each
    // side of D.
    const float medio_x = static_cast<float>((d.columnamaxima - d.columnaminima + 5) * u) * 0.5f;
    const float medio_z = static_cast<float>((d.filamaxima - d.filaminima + 5) * u) * 0.5f;
    paso.caja_min = {paso.destino.x - medio_x, 0.0f, paso.destino.z - medio_z};
    paso.caja_max = {paso.destino.x + medio_x, 0.0f, paso.destino.z + medio_z};
}

void soldados::close_search_division(const paso_accion& paso) {
    tipo_division& d = divisioneslista[paso.division];
    // The two flags fall in separate passes. The pass that finds no soldier still with `recolocar`
    // clears only the division's `recolocar`; `moverrecolocar` stays up for the next one, where
    // `replan` uses it to move soldiers with a rival out of turn.
    if (!d.recolocar) {
        d.moverrecolocar = false;
    } else if (!paso.recoloca_alguno) {
        d.recolocar = false;
    }
}

bool soldados::in_search_box(const paso_accion& paso, vec3 p) {
    return p.x >= paso.caja_min.x && p.x <= paso.caja_max.x && p.z >= paso.caja_min.z &&
           p.z <= paso.caja_max.z;
}

void soldados::search_step(paso_accion& paso, soldado& sold) {
    tipo_division& d = divisioneslista[paso.division];
    if (sold.recolocar) paso.recoloca_alguno = true;
    // Done before the search so that a soldier losing its rival here can look for another in the
    // same step, using the place where the old one was. A division with `recolocar` set skips the
    // search but still checks rivals and re-plans.
    const rival_soltado soltado = check_rival(paso, sold);
    if (!d.recolocar && !sold.variable.combate) {
        int elegido = searches(paso, d, sold) ? search_window(paso, d, sold, soltado) : -1;
        // This fallback also serves soldiers that `searches` turned down, such as one in the
        // middle of a leg, so in an ordered attack they can still get a rival.
        if (elegido == -1 && paso.con_objetivo) elegido = choose_from_target(d, sold);
        engage_chosen(paso, d, sold, elegido);
    }
    replan(paso, d, sold);
}

// A charging or backing-off soldier keeps its rival whatever happens to it. Apart from that, a
// living rival is dropped only while the soldier is moving: without a target division for being
// too far from its own slot, with one because the rival left the search box and is not waiting for
// it.
soldados::rival_soltado soldados::check_rival(const paso_accion& paso, soldado& sold) {
    soldadovar& v = sold.variable;
    if (!has_rival(sold) || v.carga || v.tipomov == soldados::mov_backing_off) return {};
    const soldado& rival = *sold.soldrival;
    const vec3 p = v.posiciones;
    const vec3 r = rival.variable.posiciones;
    const bool moviendo = v.tiempos >= 1;
    bool soltar;
    if (!rival.variable.vivo) {
        // A body still on the field stays the rival; one already cleared away is dropped.
        soltar = rival.tiempomuerto == -1;
    } else if (!paso.con_objetivo) {
        soltar = moviendo && sim::distance(p, sold.destinos3) > lejos_del_destino;
    } else {
        // The rival is near and either stands still or heads for a point closer to the soldier
        // than to itself. At 2500 away, with its leg ending 1000 from the soldier and 1500 from
        // where it is now, it is kept even outside the box.
        const bool le_espera =
            sim::distance(r, p) <= cerca_del_rival &&
            (rival.variable.tiempos == 0 || sim::distance(rival.variable.destinos2, p) <=
                                                sim::distance(rival.variable.destinos2, r));
        soltar = moviendo && !in_search_box(paso, r) && !le_espera;
    }
    if (!soltar) return {};
    const rival_soltado soltado{true, !rival.variable.vivo, r};
    drop_rival(sold);
    return soltado;
}

void soldados::drop_rival(soldado& sold) {
    // Must run while `soldrival` is still set; the caller guarantees it is not null. `recalcular`,
    // set at the end, makes the search in the same step use the small window and `replan` act on
    // the loss.
    release_attacker(*sold.soldrival);
    sold.variable.combate = false;
    sold.rival = -1;
    sold.soldrival = nullptr;
    sold.recalcular = true;
}

bool soldados::searches(const paso_accion& paso, const tipo_division& d,
                        const soldado& sold) const {
    const soldadovar& v = sold.variable;
    const int tipo = v.fijo->tipo;
    if (d.soyrey || v.combate || v.tiempos != 0) return false;
    // Archers and wizards look for targets while they fight.
    if (v.luchando && !sim::is_archer_or_wizard(tipo)) return false;
    return paso.con_objetivo || sim::distance(v.posiciones, sold.destinos3) <= lejos_del_destino;
}

int soldados::search_window(paso_accion& paso, tipo_division& d, soldado& sold,
                            const rival_soltado& soltado) {
    const soldadovar& v = sold.variable;
    const int tipo = v.fijo->tipo;
    const int w = tipo == troop::archers || tipo == troop::dragon ? 12 : 4;
    const bool bloque = paso.con_objetivo && d.mododivision;
    const vec3 en_bloque = paso.destino + sold.posbase;

    vec3 centro = v.posiciones;
    // The centre decides which cells are read, `referencia` which enemy in them counts as nearest,
    // and the two can differ: a block archer with `recalcular` looks around its slot at D but
    // measures from itself.
    if (bloque) {
        centro = {sim::round_half_even(en_bloque.x), 0.0f, sim::round_half_even(en_bloque.z)};
    } else if (sold.recalcular && soltado.muerto && !paso.con_objetivo) {
        centro = soltado.posicion;
    }
    // An archer re-planning measures from where it stands, so it takes the enemy nearest to it.
    const bool desde_bloque = bloque && !(tipo == troop::archers && sold.recalcular);
    const vec3 referencia = desde_bloque ? en_bloque : v.posiciones;

    int fila_desde = -1;
    int fila_hasta = 1;
    int columna_desde = -1;
    int columna_hasta = 1;
    if (!sold.recalcular) {
        // Each search reads a strip of two rows and `cf` remembers where it began. With `w` 4 the
        // strips start at -3, -1, 1 and 3, the last cut to one row, then return to -3, so four
        // searches cover rows -3 to 3. With `recalcular` set, the nine cells around the centre are
        // read at once and `cf` stays put.
        const int inicio = sold.cf + 2 < w ? sold.cf + 2 : 1 - w;
        sold.cf = inicio;
        fila_desde = inicio;
        fila_hasta = std::min(inicio + 2, w) - 1;
        columna_desde = 1 - w;
        columna_hasta = w - 1;
    }

    // The starting `mejor` acts as a range limit, since only a smaller distance replaces it: a
    // spearman without a target division takes an enemy at 1599 but not at 1600.
    busqueda b{referencia, bloque,
               tipo == troop::spearmen && !paso.con_objetivo ? alcance_lancero : sin_mejor, -1};
    const int cx = sim::target_cell(centro.x);
    const int cz = sim::target_cell(centro.z);
    for (int fx = fila_desde; fx <= fila_hasta; ++fx) {
        if (!sim::target_cell_usable(cx + fx)) continue;
        for (int fz = columna_desde; fz <= columna_hasta; ++fz) {
            if (!sim::target_cell_usable(cz + fz)) continue;
            // A cell holds a single soldier, so others standing in the same square are not seen by
            // this search.
            const soldadovar* ocupante = posiciones[cx + fx][cz + fz];
            if (ocupante == nullptr || is_obstacle(*ocupante)) continue;
            if (!sim::valid_soldier(*this, ocupante->soy)) continue;
            consider_occupant(paso, d, sold, b, soldiers[ocupante->soy]);
        }
    }
    return b.elegido;
}

void soldados::consider_occupant(paso_accion& paso, tipo_division& d, const soldado& sold,
                                 busqueda& b, const soldado& otro) {
    const soldadovar& v = sold.variable;
    if (!is_live_enemy(sold, otro)) return;
    const vec3 o = otro.variable.posiciones;
    const int distancia = whole_distance(b.referencia, o);
    // Besides judging the enemy for this soldier, this repairs the division's lost target: the
    // member of the target division nearest to D becomes `solddestino`, even if this soldier then
    // rejects it. It therefore has to come before the archer's early return.
    if (paso.destino_muerto && otro.variable.fijo->division == d.divisione) {
        const int a_destino = whole_distance(o, paso.destino);
        if (paso.cercano_a_destino == -1 || a_destino < paso.cercano_a_destino) {
            paso.cercano_a_destino = a_destino;
            d.solddestino = otro.variable.soy;
        }
    }
    const bool arquero = v.fijo->tipo == troop::archers;
    if (arquero && otro.variable.rivales >= atacantes_arquero && distancia >= cerca_arquero) return;
    bool vale;
    if (!paso.con_objetivo) {
        // What counts is where the enemy is heading, its `destinos`, measured from this soldier's
        // slot, not where it stands now.
        vale = sim::distance(otro.destinos, sold.destinos3) <= static_cast<float>(sold.distataque);
    } else {
        // A block accepts enemies of other divisions too, as long as they stand inside the box.
        vale = (b.bloque || otro.variable.fijo->division == d.divisione) && in_search_box(paso, o);
    }
    // A stopped soldier outside a block also takes an enemy closer than 3000 that failed the tests
    // above.
    if (!vale && v.parado && !sold.recalcular && !b.bloque && distancia < cerca_arquero)
        vale = true;
    if (vale && distancia < b.mejor) {
        b.mejor = distancia;
        b.elegido = otro.variable.soy;
    }
}

// Call only with a valid `divisione`, which is used as an index without a check. The soldier
// returned may be dead, so `engage_chosen` tests it again.
int soldados::choose_from_target(tipo_division& d, const soldado& sold) {
    const int tipo = sold.variable.fijo->tipo;
    const bool destino_vivo =
        sim::valid_soldier(*this, d.solddestino) && soldiers[d.solddestino].variable.vivo;
    if (sim::is_archer_or_wizard(tipo) && (sold.variable.tiempos == 0 || sold.recalcular)) {
        // Archers and wizards of a division share `ultenemigo`, so they stay on one enemy until it
        // dies or has too many attackers, then move on together.
        int u = d.ultenemigo;
        if (sim::valid_soldier(*this, u) &&
            (!soldiers[u].variable.vivo || soldiers[u].variable.rivales > atacantes_arquero)) {
            u = next_archer_target(d.divisione, u);
        }
        d.ultenemigo = u;
        if (!sim::valid_soldier(*this, u)) return -1;
        if (!destino_vivo) d.solddestino = u;
        return u;
    }
    if (destino_vivo) return d.solddestino;
    d.solddestino = divisioneslista[d.divisione].soldado2;
    return sim::valid_soldier(*this, d.solddestino) ? d.solddestino : -1;
}

// Takes the first living neighbour after `u`, then before it, relying on a division's soldiers
// being adjacent. For a division at 10 to 14 and `u` 12, with 13 and 14 dead, it gives 11. With no
// other alive it returns `u`, even if `u` is dead.
int soldados::next_archer_target(int objetivo, int u) const {
    const int fin = static_cast<int>(soldiers.size());
    for (int j = u + 1; j < fin && in_division(soldiers[j], objetivo); ++j) {
        if (soldiers[j].variable.vivo) return j;
    }
    for (int j = u - 1; j >= 0 && in_division(soldiers[j], objetivo); --j) {
        if (soldiers[j].variable.vivo) return j;
    }
    return u;
}

bool soldados::in_division(const soldado& sold, int division) {
    return sold.variable.fijo != nullptr && sold.variable.fijo->division == division;
}

void soldados::engage_chosen(paso_accion& paso, const tipo_division& d, soldado& sold,
                             int elegido) {
    if (!sim::valid_soldier(*this, elegido)) return;
    soldado& enemigo = soldiers[elegido];
    if (!is_live_enemy(sold, enemigo)) return;
    // Once per pass, at the first engagement, D moves to the replacement target soldier, so later
    // plans in this pass head there. The search box is not moved with it.
    if (paso.destino_muerto && !paso.enfrentado && sim::valid_soldier(*this, d.solddestino)) {
        paso.destino = soldiers[d.solddestino].variable.posiciones;
    }
    paso.enfrentado = true;
    if (!sold.variable.carga) ataca(sold, enemigo, elegido, false);
}

void soldados::replan(const paso_accion& paso, const tipo_division& d, soldado& sold) {
    soldadovar& v = sold.variable;
    // Without a rival, the request is used up here: a soldier with `luchando` set moves at once,
    // any other gets a delay in `tiempomover`. With a rival, a `recalcular` still set ends the
    // step at the next test.
    if (!v.combate && sold.recalcular) {
        sold.recalcular = false;
        sold.velocidad = 1;
        if (v.luchando) {
            movesoldado(sold, d.mododivision, d.recolocar, paso.centro, paso.destino, d.divisione);
        } else {
            sold.tiempomover =
                calctiempomover(d.soldados, paso.destino, paso.centro, v.posiciones) + 3;
        }
        return;
    }
    if (sold.tiempomover != -1 || v.carga || sold.recalcular || d.recolocar || v.tiempos != 0)
        return;
    bool mover;
    if (v.combate) {
        // `parreal` spreads the moves over passes: a soldier with a rival moves when its value
        // matches `parsegundo`, or at once while `moverrecolocar` is up.
        mover = !v.luchando && (sold.parreal == parsegundo || d.moverrecolocar);
    } else {
        const bool en_su_sitio = v.posiciones == sold.destinos3;
        // Away from its slot a soldier always moves. Exactly on it, it does so only if stopped and
        // its `parreal` matches `parsegundo`.
        mover = !(en_su_sitio && (!v.parado || sold.parreal != parsegundo));
    }
    if (mover)
        movesoldado(sold, d.mododivision, d.recolocar, paso.centro, paso.destino, d.divisione);
}
