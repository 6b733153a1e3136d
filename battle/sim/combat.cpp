// Fighting on normal ticks: reach, the start of a fight, blows with their area damage,
// archer hits and splashes, duels, and cavalry trampling during the contact scan.
#include <algorithm>

#include "battle/sim/contact_scan.h"
#include "battle/sim/detmath.h"
#include "battle/sim/soldados.h"

namespace {

using vec3 = soldados::vec3;
using soldado = soldados::soldado;

constexpr int alcance_extra = 100;          // reach beyond `distancia` against troops below 7
constexpr int alcance_extra_grandes = 400;  // and against dragons and giants
constexpr int pausa_a_distancia = 60;       // wizards and dragons strike every 60 ticks
constexpr int pausa_arquero = 40;           // archers: 40 ticks, 20 more per 30 m
constexpr int tramo_arquero = 30000;
constexpr int sitio_lancero = 5000;   // spearmen this near their slot hold it
constexpr float paso_linea = 800.0f;  // the spell line hits one contact cell per 800 mm
constexpr float borde_linea_min = 15000.0f;
constexpr float borde_linea_max = 585000.0f;

int tipo_of(const soldado& s) { return s.variable.fijo->tipo; }

using sim::is_archer_or_wizard;
using sim::is_ranged;
namespace troop = sim::troop;

// A hit never heals and never misses its mark: at least 1 point, whatever the king's
// death and the special-troop divisor left of the damage.
int at_least_one(int dano) { return dano < 1 ? 1 : dano; }

// The damage of an arrow: a quarter against troops strong against archers.
int arrow_damage(int ataquebueno, const soldado& blanco) {
    // The quarter is an integer division: 7 gives 1, and 3 gives 0, which at_least_one raises back
    // to 1.
    return at_least_one(blanco.variable.fijo->buenovs == troop::archers ? ataquebueno / 4
                                                                        : ataquebueno);
}

// Both parts are needed: a `soldrival` that still points at `otro` does not count once `combate`
// is false.
bool has_as_rival(const soldado& s, const soldado& otro) {
    return s.variable.combate && s.soldrival == &otro;
}

// Of two soldiers starting a duel, whether `a` strikes first: by their parity and the
// digit of the search period.
bool strikes_first(int a, int b, bool atacapar, bool atacaalto) {
    // With `atacapar` true, 4 strikes before 7; with `atacaalto` true, 8 strikes before 4. For two
    // different indexes, swapping `a` and `b` flips the answer, so it does not matter which of the
    // two soldiers opens the duel.
    const bool par_a = a % 2 == 0;
    if (par_a == (b % 2 == 0)) return atacaalto ? a > b : a < b;
    return atacapar ? par_a : !par_a;
}

}  // namespace

// Distance is measured between the two positions, and the extra depends on the rival's size, not
// the soldier's own: a `distancia` of 1000 reaches 1100 against ordinary troops and 1400 against
// large ones.
bool soldados::in_reach(const soldado& sold) const {
    if (!has_rival(sold) || sold.variable.fijo == nullptr) return false;
    const soldado& rival = *sold.soldrival;
    const int extra = sim::is_large(tipo_of(rival)) ? alcance_extra_grandes : alcance_extra;
    const float alcance = static_cast<float>(sold.variable.fijo->distancia + extra);
    return sim::distance(sold.variable.posiciones, rival.variable.posiciones) <= alcance;
}

// One tick of a soldier's fight. The first call sets the fight up and fixes a blow time; later
// calls wait until `tiempo` reaches it. A dead rival leaves everything as it was.
void soldados::fight(soldado& sold) {
    if (!has_rival(sold) || !sold.soldrival->variable.vivo) return;
    soldado& rival = *sold.soldrival;
    if (!sold.variable.luchando) {
        start_fighting(sold, rival);
    } else if (!is_ranged(tipo_of(sold))) {
        counter_engage_while_fighting(sold, rival);
    }
    // -1 is no tick but a mark: the soldier waits for its opponent to hand over the turn. It must
    // be tested first, since any `tiempo` from 0 up would pass the comparison below and strike at
    // once.
    if (sold.tiempoataque == -1) {
        wait_for_turn(sold, rival);
    } else if (tiempo >= sold.tiempoataque) {
        strike(sold, rival);
    }
}

// Ends the charge and the movement state, then settles when the first blow falls and how hard it
// is.
void soldados::start_fighting(soldado& sold, soldado& rival) {
    soldadovar& v = sold.variable;
    v.carga = false;
    sold.fincarga = false;
    v.parado = false;
    sold.tiempomover = -1;
    v.luchando = true;
    sold.soldp2 = -1;
    v.tipomov = soldados::mov_plain;
    sold.enemigovida = 0.0f;
    sold.contadort = maxcontadort;
    set_turn_request(sold);

    const int tipo = tipo_of(sold);
    if (is_ranged(tipo)) {
        set_ranged_blow_time(sold, rival);
    } else if (sold.tiempoataque > tiempo) {
        // A blow still pending is put a full interval from now, without settling a duel order: at
        // tick 100 with an interval of 20, a blow due at 103 moves to 120.
        sold.tiempoataque = tiempo + tiemposumaatque;
    } else {
        start_duel(sold, rival);
    }
    // Worked out here once; strike, area_hit and splash reuse the stored value for every blow, so
    // the spearmen's bonus depends on where they stood when the fight began.
    sold.ataquebueno = blow_damage(sold);
    if (is_ranged(tipo)) show_ranged_attack(sold);
    if (!is_ranged(tipo)) counter_engage_on_start(sold, rival);
}

// Player slots 0 to 3 map to the four counters; any other slot gives 0, meaning no reduction.
int soldados::sumarey_of(int player) const {
    switch (player) {
        case 0:
            return sumarey1;
        case 1:
            return sumarey2;
        case 2:
            return sumarey3;
        case 3:
            return sumarey4;
        default:
            return 0;
    }
}

// Archers lose the player's reduction once, others ten times. With `ataque` 50 and a reduction of
// 2, an archer deals 48, others 30, and a spearman near its slot 90, as the tripling comes after
// the subtraction. A negative result ends as 1.
int soldados::blow_damage(const soldado& sold) const {
    const soldadofijo& f = *sold.variable.fijo;
    const int s = sumarey_of(f.player);
    if (f.tipo == troop::archers) return at_least_one(f.ataque - s);
    int dano = f.ataque - 10 * s;
    const bool en_su_sitio = sim::distance(sold.variable.posiciones, sold.destinos3) <=
                             static_cast<float>(sitio_lancero);
    if (f.tipo == troop::spearmen && en_su_sitio) dano *= 3;
    return at_least_one(dano);
}

// Whole stretches only: an archer 65000 mm away counts 65000 / 30000 = 2 of them and shoots after
// 2 * 20 + 40 = 80 ticks. It runs again after each blow the rival survives, so the pause follows
// the current distance.
void soldados::set_ranged_blow_time(soldado& sold, const soldado& rival) {
    if (tipo_of(sold) == troop::archers) {
        const int d =
            sim::to_int(sim::distance(sold.variable.posiciones, rival.variable.posiciones));
        sold.tiempoataque = tiempo + (d / tramo_arquero) * tiemposumaatque + pausa_arquero;
    } else {
        sold.tiempoataque = tiempo + pausa_a_distancia;
    }
    sold.disparo = 0;
}

// Alternating blows need two hand-to-hand soldiers who are each other's rival; otherwise this one
// keeps its own rhythm. If the rival's blow is already pending, this soldier waits for it.
// Otherwise both times are written here, so exactly one holds a tick and the other -1.
void soldados::start_duel(soldado& sold, soldado& rival) {
    const bool duelo = has_as_rival(rival, sold) && !is_ranged(tipo_of(rival));
    if (!duelo) {
        sold.tiempoataque = tiempo + tiemposumaatque;
        return;
    }
    if (rival.tiempoataque > tiempo) {
        sold.tiempoataque = -1;
        return;
    }
    const int t = tiempo + tiemposumaatque;
    const bool primero = strikes_first(sold.variable.soy, rival.variable.soy, atacapar, atacaalto);
    sold.tiempoataque = primero ? t : -1;
    rival.tiempoataque = primero ? -1 : t;
}

// Keeps a soldier from waiting forever: if the rival has turned elsewhere, is waiting too, or is
// ranged and so hands over no turn, the soldier gives itself a blow time.
void soldados::wait_for_turn(soldado& sold, const soldado& rival) {
    if (!has_as_rival(rival, sold) || rival.tiempoataque == -1 || is_ranged(tipo_of(rival))) {
        sold.tiempoataque = tiempo + tiemposumaatque;
    }
}

// Area damage comes first and leaves out the rival, who then takes the direct blow. The rival's
// death is not handled here: its `vida` only drops below 1, and after_blow acts on that.
void soldados::strike(soldado& sold, soldado& rival) {
    const int tipo = tipo_of(sold);
    if (sim::breathes_fire(tipo)) spell_line(sold, rival);
    if (tipo == troop::giant) {
        const vec3 r = rival.variable.posiciones;
        area_hit(sold, rival, contact_cell(r.x), contact_cell(r.z));
    }
    if (kills_outright(sold, rival)) {
        // Heavy troops take an ordinary blow where others would die outright.
        if (sim::is_heavy(tipo_of(rival))) {
            wound(sold, rival, sold.ataquebueno);
        } else {
            // Only the life actually left is credited, and nothing if it was already below zero.
            add_damage(sold, rival.vida > 0 ? rival.vida : 0);
            rival.vida = -1;
        }
    } else if (tipo == troop::archers) {
        archer_shot(sold, rival);
    } else {
        const bool fuerte = sold.variable.fijo->buenovs == tipo_of(rival);
        wound(sold, rival, fuerte ? 3 * sold.ataquebueno : sold.ataquebueno);
    }
    after_blow(sold, rival);
}

// Two cases: anyone but an archer or wizard striking one of those, or a rival busy fighting
// someone else within twice the striker's `colision`, so within 800 for a `colision` of 400. A
// rival fighting back is spared the second case.
bool soldados::kills_outright(const soldado& sold, const soldado& rival) const {
    if (!is_archer_or_wizard(tipo_of(sold)) && is_archer_or_wizard(tipo_of(rival))) return true;
    if (!rival.variable.luchando || has_as_rival(rival, sold)) return false;
    const float cerca = static_cast<float>(2 * sold.variable.fijo->colision);
    return sim::distance(sold.variable.posiciones, rival.variable.posiciones) <= cerca;
}

// Only lowers `vida`; the caller must check for a value below 1 and call matar. Hitting a friend
// lowers the damage tally instead of raising it.
void soldados::wound(soldado& autor, soldado& victima, int dano) {
    const int golpe = at_least_one(dano);
    victima.vida -= golpe;
    const bool amigo = victima.variable.fijo->player == autor.variable.fijo->player;
    add_damage(autor, amigo ? -golpe : golpe);
}

// The tally covers a single division, the one `recorrido` names; blows by others leave it
// unchanged.
void soldados::add_damage(const soldado& autor, int dano) {
    if (autor.variable.fijo->division == recorrido.division) recorrido.danio += dano;
}

// Points start one step away from the caster: with `pasos` at 10 they lie 800 to 7200 mm out. The
// first point beyond the border ends the whole line.
void soldados::spell_line(soldado& sold, soldado& rival) {
    const vec3 p = sold.variable.posiciones;
    const vec3 u = sim::unit(rival.variable.posiciones - p);
    const int pasos = sold.variable.fijo->distancia / mil;
    for (int l = 1; l < pasos; ++l) {
        const vec3 punto = p + u * (paso_linea * static_cast<float>(l));
        const bool dentro = punto.x > borde_linea_min && punto.x < borde_linea_max &&
                            punto.z > borde_linea_min && punto.z < borde_linea_max;
        if (!dentro) return;
        area_hit(sold, rival, contact_cell(punto.x), contact_cell(punto.z));
    }
}

// Occupants are packed from the front, so the first free slot ends the list. The rival is skipped
// because strike wounds it separately.
void soldados::area_hit(soldado& sold, const soldado& rival, int cx, int cz) {
    const celdaocupantes* celda = sim::usable_cell(*this, cx, cz);
    if (celda == nullptr) return;
    const int player = sold.variable.fijo->player;
    for (const std::int32_t codigo : *celda) {
        if (codigo == libre) break;
        // Friends are passed over by their tag alone.
        if (!sim::valid_soldier(*this, codigo) || tagged_friend(codigo, player)) continue;
        soldado* victima = &soldiers[static_cast<std::size_t>(codigo)];
        if (victima == &rival || !is_live_enemy(sold, *victima)) continue;
        wound(sold, *victima, sold.ataquebueno);
        if (victima->vida < 1) matar(*victima, tipo_of(sold), player);
    }
}

// Only two of ten consecutive indexes have an effect per shot: with `diezazar` 3, soldier 13 hits
// its rival, soldier 12 splashes, and the others miss.
void soldados::archer_shot(soldado& sold, soldado& rival) {
    const int soy = sold.variable.soy;
    if (soy % 10 == diezazar) {
        wound(sold, rival, arrow_damage(sold.ataquebueno, rival));
    } else if ((soy + 1) % 10 == diezazar) {
        splash(sold, rival);
    }
}

// Looks at the first occupant of each cell in the 3 by 3 block around the rival and wounds at most
// one soldier. There is no enemy test, so a friend can be the victim.
void soldados::splash(soldado& sold, const soldado& rival) {
    const int cx = contact_cell(rival.variable.posiciones.x);
    const int cz = contact_cell(rival.variable.posiciones.z);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dz = -1; dz <= 1; ++dz) {
            const celdaocupantes* celda = sim::usable_cell(*this, cx + dx, cz + dz);
            if (celda == nullptr || (*celda)[0] == libre) continue;
            soldado* victima = sim::occupant_soldier(*this, (*celda)[0]);
            if (victima == nullptr || victima == &rival || !victima->variable.vivo) continue;
            wound(sold, *victima, arrow_damage(sold.ataquebueno, *victima));
            if (victima->vida < 1) matar(*victima, tipo_of(sold), sold.variable.fijo->player);
            return;
        }
    }
}

// Finishes a dead rival or schedules what comes next. In a mutual duel the striker goes back to -1
// and a waiting rival gets the next tick, which makes the blows alternate.
void soldados::after_blow(soldado& sold, soldado& rival) {
    const int tipo = tipo_of(sold);
    if (rival.vida < 1) {
        if (rival.variable.vivo) matar(rival, tipo, sold.variable.fijo->player);
        if (!is_ranged(tipo)) show_killing_blow(sold);
        return;
    }
    if (is_ranged(tipo)) {
        set_ranged_blow_time(sold, rival);
        return;
    }
    if (is_ranged(tipo_of(rival)) || !has_as_rival(rival, sold)) {
        sold.tiempoataque = tiempo + tiemposumaatque;
        return;
    }
    sold.tiempoataque = -1;
    if (rival.tiempoataque == -1) rival.tiempoataque = tiempo + tiemposumaatque;
}

// `hueco` is negative when the two overlap, and the trampling needs an overlap deeper than a third
// of `colision`: below -133 for 400. Heavy troops end the charge instead.
void soldados::charge_into(soldado& cargador, soldado& enemigo, float hueco, float h) {
    if (!is_live_enemy(cargador, enemigo)) return;
    const int te = tipo_of(enemigo);
    if (sim::is_heavy(te)) {
        cargador.variable.carga = false;
        return;
    }
    const soldadofijo& f = *cargador.variable.fijo;
    if (!(hueco < static_cast<float>(-(f.colision / 3)))) return;
    // Kept before `vida` is overwritten, so the tally gets the life the victim really had.
    const int vida = enemigo.vida;
    enemigo.vida = -1;
    play_trample_sound(cargador);
    matar(enemigo, f.tipo, f.player);
    add_damage(cargador, vida > 0 ? vida : 0);
    // A negative `h` means the headings oppose each other.
    const bool de_frente = h < 0.0f && (enemigo.variable.tiempos >= 1 || enemigo.variable.parado);
    const bool lancero = te == troop::spearmen;
    // For a `speed` of 300, a spearman costs 600 head-on and 300 otherwise; other troops cost 150
    // and 100. The charger's speed stops at 0.
    const int freno =
        de_frente ? (lancero ? 2 * f.speed : f.speed / 2) : (lancero ? f.speed : f.speed / 3);
    cargador.fvel = std::max(0, cargador.fvel - freno);
}
