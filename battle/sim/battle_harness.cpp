/*
 * Runs a battle without drawing or input. The constructor checks the configuration, completes the
 * division records, prepares and deploys the battle and marks it started. Orders wait in a list
 * sorted by tick; `run_tick` moves those that are due into the battle's order queue and then takes
 * fixed steps until the tick counter changes. `run` repeats this until one side is left or the
 * limit is reached, and the result is counted from the soldiers themselves.
 */
#include "battle/sim/battle_harness.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "battle/sim/battle_setup.h"
#include "battle/sim/detmath.h"
#include "platform/core/log.h"

namespace sim {

namespace {

// The king is always alone.
int division_size(const listasoldados& catalogo, const division_inicial& r, float factor) {
    // Expects the type as the record gives it, before `divisions_of` rewrites the king's to
    // `king_division`.
    if (r.tipo == troop::king) return 1;
    return soldier_count(catalogo.devolver_soldado(r.tipo, r.fraccion).cantdivision, factor);
}

// Divisions are appended slot by slot, in record order. `chosen_target` later relies on such an
// order when it counts a division's rank within its slot.
std::vector<division_inicial> divisions_of(const battle_config& config,
                                           const listasoldados& catalogo) {
    std::vector<division_inicial> divisiones;
    for (int p = 0; p < config.jugadores; ++p) {
        const float factor = p == 1 ? config.multcant2 : config.multcant;
        for (const division_inicial& r : config.ejercitos[p]) {
            division_inicial d = r;
            d.soyrey = r.tipo == troop::king;
            // A faction below the first one is raised to it, so a record that leaves the faction
            // unset still gets a real one.
            d.fraccion = r.fraccion < humans_faction ? humans_faction : r.fraccion;
            d.tipo = d.soyrey ? troop::king_division : r.tipo;
            d.player = p;
            d.soldados = division_size(catalogo, r, factor);
            divisiones.push_back(d);
        }
    }
    return divisiones;
}

int first_live(const soldados& b, const soldados::tipo_division& d) {
    // `primero` and `ultimo` are both inclusive. The bounds are clamped to the soldier array, so a
    // division with no valid range yields -1.
    for (int i = std::max(d.primero, 0); i <= d.ultimo && i < b.playersize; ++i) {
        if (b.soldiers[i].variable.vivo) return i;
    }
    return -1;
}

bool has_live_soldier(const soldados& b, const soldados::tipo_division& d) {
    return first_live(b, d) >= 0;
}

// The first live soldier of a division, its leader when none is left.
int aim_of(const soldados& b, const soldados::tipo_division& d) {
    const int vivo = first_live(b, d);
    return vivo >= 0 ? vivo : d.soldado;
}

bool valid_division(const soldados& b, int d) { return d >= 0 && d < b.divisioncont; }

// The computer opponent's moves carry 3 in the origin's x; the harness plays its part.
constexpr vec3 computer_move_origin{3.0f, 0.0f, 0.0f};

}  // namespace

std::optional<std::string> refusal(const battle_config& config) {
    // Comes first because the loop below indexes `ejercitos`, which has four entries, by player
    // slot.
    if (config.jugadores < 2 || config.jugadores > 4) {
        return "a battle has 2 to 4 player slots, not " + std::to_string(config.jugadores);
    }
    for (int p = 0; p < config.jugadores; ++p) {
        const std::vector<division_inicial>& ejercito = config.ejercitos[p];
        if (ejercito.size() > static_cast<std::size_t>(soldados::cantidaddivisiones)) {
            return "player slot " + std::to_string(p) + " has " + std::to_string(ejercito.size()) +
                   " divisions; a slot holds at most " +
                   std::to_string(soldados::cantidaddivisiones);
        }
        for (std::size_t k = 0; k < ejercito.size(); ++k) {
            if (!is_finite(ejercito[k].punto)) {
                return "division " + std::to_string(k) + " of player slot " + std::to_string(p) +
                       " has a placement point that is not a finite number";
            }
        }
    }
    return std::nullopt;
}

battle_harness::battle_harness(const battle_config& config)
    : catalogo_(std::make_unique<listasoldados>()), batalla_(std::make_unique<soldados>()) {
    // Refusing here, before `divisions_of` and the set-up, means a harness that exists holds a
    // battle with its whole configuration. `preparar_batalla` on its own would only log a bad
    // division and leave it out.
    if (const std::optional<std::string> razon = refusal(config)) {
        throw std::invalid_argument("battle refused: " + *razon);
    }
    const std::vector<division_inicial> divisiones = divisions_of(config, *catalogo_);
    // The battle keeps the bare catalogue pointer. `catalogo_` is declared before `batalla_`, so
    // it is destroyed after it and the pointer stays valid for the battle's whole life.
    preparar_batalla(*batalla_, config.jugadores, divisiones, catalogo_.get());
    desplegar_batalla(*batalla_);
    batalla_->empezada = true;
}

void battle_harness::add_pending(const pendiente& p) {
    // `upper_bound` finds the place after any order of the same tick, so orders for one tick are
    // queued as they were given. With ticks 5, 10, 10 and 20 waiting, another 10 goes in just
    // before the 20.
    const auto despues =
        std::upper_bound(pendientes_.begin(), pendientes_.end(), p.orden.tick,
                         [](int tick, const pendiente& o) { return tick < o.orden.tick; });
    pendientes_.insert(despues, p);
}

void battle_harness::give(const scripted_order& orden) { add_pending({orden, false}); }

void battle_harness::give(std::span<const scripted_order> ordenes) {
    for (const scripted_order& o : ordenes) give(o);
}

void battle_harness::attack_each_other(int tick) {
    for (int d = 0; d < batalla_->divisioncont; ++d) {
        scripted_order o;
        o.tick = tick;
        o.kind = order_kind::attack;
        o.division = d;
        // The target is left open until the tick comes, since the fighting before then may kill
        // divisions or give them targets.
        add_pending({o, true});
    }
}

int battle_harness::chosen_target(int division) const {
    const soldados& b = *batalla_;
    const soldados::tipo_division& d = b.divisioneslista[division];
    if (!has_live_soldier(b, d)) return -1;
    // A living target is kept. Only a division whose target is unset or dead goes on to look for
    // one.
    if (valid_division(b, d.divisione) && has_live_soldier(b, b.divisioneslista[d.divisione])) {
        return -1;
    }
    int k = 0;
    // The rank k counts earlier divisions of the slot, dead ones included, so it does not shift as
    // its neighbours fall.
    for (int otra = 0; otra < division; ++otra) k += b.divisioneslista[otra].player == d.player;
    const auto live_enemy = [&](int e, int enemigo) {
        const soldados::tipo_division& de = b.divisioneslista[e];
        return de.player == enemigo && has_live_soldier(b, de);
    };
    for (int paso = 1; paso < b.Playerss; ++paso) {
        // Starts at the next slot and wraps: in a battle of four, slot 3 looks at 0, then 1, then
        // 2. A slot without live divisions is passed over.
        const int enemigo = (d.player + paso) % b.Playerss;
        int vivas = 0;
        for (int e = 0; e < b.divisioncont; ++e) vivas += live_enemy(e, enemigo);
        if (vivas == 0) continue;
        // With k at 4 and three live enemy divisions this gives 1, the second live one.
        int elegida = k % vivas;
        for (int e = 0; e < b.divisioncont; ++e) {
            // The countdown moves only on live enemies, because `&&` skips the decrement for the
            // others.
            if (live_enemy(e, enemigo) && elegida-- == 0) return e;
        }
    }
    return -1;
}

void battle_harness::queue(const pendiente& p) {
    soldados& b = *batalla_;
    const scripted_order& orden = p.orden;
    // Checked when the order falls due, not when it is given. An unknown division costs a log line
    // and that order alone.
    if (!valid_division(b, orden.division)) {
        plat::log_warning("scripted order of unknown division " + std::to_string(orden.division) +
                          " left out");
        return;
    }
    const soldados::tipo_division& d = b.divisioneslista[orden.division];
    typed_order o;
    o.kind = orden.kind;
    // Orders name soldiers rather than divisions, so both the ordered division and its target are
    // translated by `aim_of` into a soldier index.
    o.tocado = aim_of(b, d);
    o.punto = d.punto;
    switch (orden.kind) {
        case order_kind::move:
            o.punto = orden.punto;
            o.origen = computer_move_origin;
            break;
        case order_kind::attack: {
            const int objetivo =
                p.objetivo_al_llegar ? chosen_target(orden.division) : orden.objetivo;
            // A division that keeps its target, or has none to take, is not ordered.
            if (p.objetivo_al_llegar && objetivo < 0) return;
            // An unknown target is passed on as -1 and left to the encoder to judge.
            o.objetivo = valid_division(b, objetivo) ? aim_of(b, b.divisioneslista[objetivo]) : -1;
            break;
        }
        case order_kind::formation:
            o.formacion = orden.formacion;
            break;
    }
    queue_order(b, o, static_cast<float>(orden.tick), d.player);
}

void battle_harness::queue_due_orders() {
    const int ahora = batalla_->tiempobucle;
    // The list is sorted, so the due orders form a prefix. Using <= also takes in orders whose
    // tick has already passed.
    auto fin = pendientes_.begin();
    while (fin != pendientes_.end() && fin->orden.tick <= ahora) ++fin;
    for (auto p = pendientes_.begin(); p != fin; ++p) queue(*p);
    // Erased only after the loop, as erasing earlier would invalidate the iterators it walks with.
    pendientes_.erase(pendientes_.begin(), fin);
}

void battle_harness::run_tick(const std::function<void()>& between_steps) {
    if (!batalla_->empezada) return;
    queue_due_orders();
    const int tick = batalla_->tiempobucle;
    // The number of steps is not fixed here: the loop follows `tiempobucle`, which `fixed_step`
    // has to advance for it to end.
    while (batalla_->tiempobucle == tick) {
        if (between_steps) between_steps();
        batalla_->fixed_step();
    }
}

// The qualifier is needed, since this member hides the free function of the same name.
int battle_harness::live_soldiers(int player) const { return sim::live_soldiers(*batalla_, player); }

bool battle_harness::finished() const { return one_side_left(*batalla_); }

battle_result battle_harness::run(int tick_limit, const hash_observer& observer) {
    // Reports the starting state. A second `run` that begins on a multiple of the period reports
    // that tick once more.
    if (observer && batalla_->tiempobucle % hash_period == 0) {
        observer(batalla_->tiempobucle, batalla_->state_hash());
    }
    while (batalla_->tiempobucle < tick_limit && !finished()) {
        run_tick();
        if (observer && batalla_->tiempobucle % hash_period == 0) {
            observer(batalla_->tiempobucle, batalla_->state_hash());
        }
    }
    return result();
}

battle_result battle_harness::result() const { return result_of(*batalla_); }

int live_soldiers(const soldados& batalla, int player) {
    int vivos = 0;
    for (const soldados::soldado& s : batalla.soldiers) {
        // A soldier with no `fijo` belongs to no slot and is not counted.
        if (s.variable.fijo != nullptr && s.variable.fijo->player == player && s.variable.vivo)
            ++vivos;
    }
    return vivos;
}

bool one_side_left(const soldados& batalla) {
    int con_vivos = 0;
    for (int p = 0; p < batalla.Playerss; ++p) {
        if (live_soldiers(batalla, p) > 0) ++con_vivos;
    }
    // Zero counts as finished too, so a battle in which the last soldiers die together still ends.
    return con_vivos <= 1;
}

battle_result result_of(const soldados& batalla) {
    battle_result r;
    int con_vivos = 0;
    for (int p = 0; p < batalla.Playerss; ++p) {
        r.supervivientes[p] = live_soldiers(batalla, p);
        if (r.supervivientes[p] > 0) {
            ++con_vivos;
            r.superviviente = p;
        }
    }
    // The loop leaves the last slot that has survivors, which is the winner only when it is alone:
    // survivors of 5, 0, 3 leave slot 2, and this resets it to -1.
    if (con_vivos != 1) r.superviviente = -1;
    r.ticks = batalla.tiempobucle;
    r.hash = batalla.state_hash();
    return r;
}

}  // namespace sim
