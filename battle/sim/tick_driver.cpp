/*
 * Runs the battle in fixed steps, each walking one third of the soldier indices, numbered by
 * contsupersegden. A tick ends with third 2, when tiempobucle goes up and end_of_tick follows. The
 * kind of tick, taken from tiempobucle, decides what a living soldier does in the walk, and a
 * division's soldiers are handled between an open and a close call. A refresh tick sets segres,
 * which sends the following tick to accion for its search before the ordinary walk resumes.
 */
#include "battle/sim/fp_environment.h"
#include "battle/sim/soldados.h"

// Orders run before advance_third, so the new bounds use the playersize they leave behind.
// haciendobucle turns away a nested call until bucle clears it.
void soldados::fixed_step(float transcurrido) {
    if (!empezada || haciendobucle) return;
    sim::check_fp_environment();
    transcurrido_ = transcurrido;
    run_due_orders();
    advance_third();
    haciendobucle = true;
    const int tick = tiempobucle;
    bucle();
    // tiempobucle moves on in third 2, so this runs end_of_tick once a tick, not once a third.
    if (tiempobucle != tick) end_of_tick();
}

// Each third starts where the last one really ended, and its end stays at playersize until
// cortar_tercio pulls it in. A wrap of contadorbucle begins again at index 0.
void soldados::advance_third() {
    ++contadorbucle;
    if (contadorbucle >= maxcontadorbucle) {
        contadorbucle = 0;
        contsupersegden = 0;
        iniciosupersegden = 0;
        finalsupersegden = playersize;
        return;
    }
    iniciosupersegden = finalsupersegden;
    finalsupersegden = playersize;
    ++contsupersegden;
}

void soldados::bucle() {
    if (segres) {
        bucle_busqueda();
    } else {
        bucle_normal();
    }
    haciendobucle = false;
}

void soldados::bucle_busqueda() {
    const bool ultimo_tercio = contsupersegden == 2;
    // Without this the search would repeat and bucle_normal would not get its turn again.
    if (ultimo_tercio) segres = false;
    accion();
    if (ultimo_tercio) {
        ++tiempobucle;
        reseed_and_draw_digit();
    }
}

void soldados::reseed_and_draw_digit() {
    // The seed is the tick number just reached, so the draw depends on no earlier draw. A 7 gives
    // atacapar true and atacaalto false.
    azar.seed(tiempobucle);
    diezazar = azar.range(0, 10);
    atacapar = diezazar > 4;
    atacaalto = diezazar % 2 == 0;
}

// The order of the tests matters: with segundoreset2 at 50 and segundoreset at 10, tick 50 is a
// refresh though also a multiple of 10, 51 is a search, 60 a formation tick and 53 normal.
soldados::tipo_tick soldados::tipo_de_tick(int t) {
    if (t % segundoreset2 == 0) return tipo_tick::refresco;
    if (t % segundoreset2 == 1) return tipo_tick::busqueda;
    if (t % segundoreset == 0) return tipo_tick::formacion;
    return tipo_tick::normal;
}

void soldados::bucle_normal() {
    tick_actual = tipo_de_tick(tiempobucle);
    if (tick_actual == tipo_tick::normal) {
        if (frenard3 == 30000 && tiempo > 1000) frenard3 = 2000;
        if (contsupersegden == 0) ++tiempo;
    }
    if (tick_actual == tipo_tick::formacion && contsupersegden == 0) {
        if (hacerentrada) {
            // At the limit the -1 pushes out the oldest entry: with room for 3, a b c becomes b c
            // -1.
            soldadosnoentrada.push_back(-1);
            if (soldadosnoentrada.size() > static_cast<std::size_t>(cansoldnoentrada)) {
                soldadosnoentrada.erase(soldadosnoentrada.begin());
            }
        }
        hacerentrada = true;
    }

    recorrido = recorrido_division{};
    // The bound is read again after every soldier: opening a division may cut the third.
    const int fin_soldiers = static_cast<int>(soldiers.size());
    for (int i = iniciosupersegden; i < finalsupersegden && i < fin_soldiers; ++i) {
        if (i + 2 < fin_soldiers && !body_gone(i + 2)) warm_cells(soldiers[i + 2]);
        // Without reading its record: the walk has nothing left to do with such a soldier.
        if (body_gone(i)) continue;
        walk_soldier(soldiers[i], i);
    }
    // A division is closed when the next one opens, so the last one of the third has to be closed
    // here.
    if (recorrido.division != -1) close_walk_division();

    if (contsupersegden == 2) end_of_third();
}

// A moving soldier reads the occupant arrays of its own cell and of the two cells ahead
// of it; they lie scattered in memory, so their loading is started two soldiers early.
// Its leg's direction serves to guess the cells ahead: a wrong guess costs only the hint.
void soldados::warm_cells(const soldado& sold) const {
    const soldadovar& v = sold.variable;
    if (tick_actual != tipo_tick::normal || !v.vivo || v.tiempos == 0) return;
    const vec3 p = v.posiciones;
    for (const float adelante : {0.0f, 800.0f, 2400.0f}) {
        const vec3 q = p + sold.normal * adelante;
        const int cx = contact_cell(q.x);
        const int cz = contact_cell(q.z);
        if (!usable_contact_cell(cx) || !usable_contact_cell(cz)) continue;
        const celdaocupantes* celda = posiciones2[cx][cz];
        if (celda == nullptr) continue;
        __builtin_prefetch(celda->data());
        __builtin_prefetch(celda->data() + 16);  // the next line: cells often hold more than 16
    }
}

void soldados::walk_soldier(soldado& sold, int i) {
    if (sold.variable.fijo == nullptr) return;
    if (!sold.variable.vivo) {
        walk_dead_soldier(sold);
        return;
    }
    // The dead have already returned, so a division opens at its first living soldier in the
    // third.
    const int division = sold.variable.fijo->division;
    if (division != recorrido.division) {
        if (recorrido.division != -1) close_walk_division();
        open_walk_division(division, i);
    }
    walk_live_soldier(sold);
}

void soldados::open_walk_division(int division, int i) {
    tipo_division& d = divisioneslista[division];
    const int tipo = soldiers[i].variable.fijo->tipo;
    const int mitad = sim::footprint_half(tipo);
    limc = mitad + 1;
    limf = -mitad;
    recorrido = recorrido_division{division, sim::slot_spacing(tipo), sim::acceleration_step(tipo), 0};
    open_division(d);
    cortar_tercio(i, d);
}

void soldados::close_walk_division() {
    tipo_division& d = divisioneslista[recorrido.division];
    close_division(d);
    hand_over_dead_targets(d);
}

void soldados::cortar_tercio(int i, const tipo_division& division) {
    const int k = contsupersegden;
    if (k >= 2) return;
    // The division's whole index run, so a division is never split between thirds even
    // after deaths.
    const int n = division.ultimo >= i ? division.ultimo + 1 : i + 1;
    // With playersize 9000, third 0 aims at 3000: a division whose last index is 3119 sets the end
    // to 3120, where third 1 then starts. Third 2 is not cut and takes the rest.
    const int limite = (playersize / 3) * (k + 1);
    if (n >= limite) finalsupersegden = n < playersize ? n : playersize;
}

bool soldados::rival_vivo(const soldado& sold) {
    return sold.rival >= 0 && sold.soldrival != nullptr && sold.soldrival->variable.vivo;
}

void soldados::walk_live_soldier(soldado& sold) {
    switch (tick_actual) {
        case tipo_tick::normal:
            leader_step(sold);
            if (sold.variable.tiempos == 0) {
                if (rival_vivo(sold)) {
                    if (in_reach(sold)) {
                        fight(sold);
                    } else {
                        out_of_reach_step(sold);
                    }
                }
            } else {
                move_step(sold);
            }
            break;
        case tipo_tick::formacion:
            formation_upkeep(sold);
            break;
        case tipo_tick::refresco:
            leader_step_refresh(sold);
            note_dead_target_nearest(sold);
            refresh_target_grid(sold);
            break;
        case tipo_tick::busqueda:
            break;  // `accion` walks search ticks
    }
}

void soldados::walk_dead_soldier(soldado& sold) {
    // tiempo counts normal ticks only. A death at 100 keeps the body through 111 and lets it go
    // from 112 on; -1 marks one already removed.
    if (sold.tiempomuerto == -1 || sold.tiempomuerto + 11 >= tiempo) return;
    remove_body(sold);
    free_body_slot(sold);
    sold.tiempomuerto = -1;
    soldier_tags[static_cast<std::size_t>(sold.variable.soy)] |= tag_body_gone;
}

void soldados::end_of_third() {
    if (tick_actual == tipo_tick::refresco) {
        segres = true;
        // Wraps to 0 on reaching parrealfin: with 4 it runs 0, 1, 2, 3, 0.
        parsegundo = parsegundo + 1 == parrealfin ? 0 : parsegundo + 1;
        check_time_limit();
    } else if (tick_actual == tipo_tick::formacion) {
        contadorsonidos = contadorsonidos2 = contadorsonidos3 = 0;
        contadorsonidos4 = contadorsonidos5 = contadorsonidos6 = 0;
    }
    ++tiempobucle;
}

void soldados::check_time_limit() {
    if (transcurrido_ > tiempopartida) tiempo_agotado_ = true;
}
