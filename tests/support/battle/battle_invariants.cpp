/*
 * Compares a battle's stored counts, links and grid entries with values recomputed from the
 * soldiers themselves. The entry point runs five checks in turn over the same const battle, and
 * what they share is a report that gathers their lines and stops growing at its limit. The two
 * grid checks go from cell to occupant, so they judge what a cell holds and do not look for
 * soldiers absent from the grids. An entry that cannot be followed further is reported and
 * skipped, and the check goes on with the next.
 */
#include "support/battle/battle_invariants.h"

#include <cstdint>
#include <string>
#include <utility>

#include "battle/sim/detmath.h"

namespace battle_test {

namespace {

using soldado = soldados::soldado;
using soldadovar = soldados::soldadovar;

class report {
public:
    report(const soldados& b, std::size_t max) : b_(b), max_(max) {}
    void add(const std::string& text) {
        // Lines past the limit are dropped silently while the checks run on, so a full report may
        // stand for more violations than it lists.
        if (lines_.size() < max_) {
            lines_.push_back("tick " + std::to_string(b_.tiempobucle) + ": " + text);
        }
    }
    // Moves the lines out, so it is called once, after the last check.
    std::vector<std::string> take() { return std::move(lines_); }

private:
    const soldados& b_;
    std::size_t max_;
    std::vector<std::string> lines_;
};

std::string who(int i) { return "soldier " + std::to_string(i); }

// `fijo` is null for a soldier that was not deployed, so this test comes before code that reads
// through `fijo`.
bool deployed(const soldado& s) { return s.variable.fijo != nullptr; }

// A soldier's footprint stays in the contact grid while it lives and, once dead, until
// its body is removed (`tiempomuerto` back to -1).
bool in_contact_grid(const soldado& s) {
    return deployed(s) && (s.variable.vivo || s.tiempomuerto != -1);
}

void check_rivales(const soldados& b, report& r) {
    const int n = static_cast<int>(b.soldiers.size());
    // Entry i counts the live soldiers engaged with soldier i. If soldiers 4 and 7 both have rival
    // 2, entry 2 ends at 2 and soldier 2 must have `rivales` 2.
    std::vector<int> enganchados(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        const soldado& s = b.soldiers[i];
        if (!deployed(s) || !s.variable.vivo || !s.variable.combate) continue;
        if (s.rival < 0 || s.rival >= n) {
            r.add(who(i) + " is engaged with rival index " + std::to_string(s.rival));
            // An index out of range must not reach the lookup or the counter below.
            continue;
        }
        if (s.soldrival != &b.soldiers[s.rival]) {
            r.add(who(i) + " is engaged with " + std::to_string(s.rival) +
                  " but its soldrival is another soldier");
        }
        // The count follows the `rival` index even when the pointer disagrees, so one bad pointer
        // does not also produce a wrong-count line.
        ++enganchados[s.rival];
    }
    // Needs a second pass, because a soldier's count is final only after every other soldier has
    // been seen.
    for (int i = 0; i < n; ++i) {
        const soldado& s = b.soldiers[i];
        if (!deployed(s) || !s.variable.vivo) continue;
        if (s.variable.rivales != enganchados[i]) {
            r.add(who(i) + " has rivales " + std::to_string(s.variable.rivales) + " but " +
                  std::to_string(enganchados[i]) + " live soldiers are engaged with it");
        }
    }
}

// What each occupant of a cell must be: an obstacle, or a soldier still in the grid whose
// footprint covers the cell, there once.
void check_cell(const soldados& b, int x, int z, report& r) {
    // The cell's array must exist; the caller skips null cells.
    const soldados::celdaocupantes& celda = *b.posiciones2[x][z];
    const std::string donde = "cell (" + std::to_string(x) + ", " + std::to_string(z) + ")";
    const int n = static_cast<int>(b.soldiers.size());
    bool hueco = false;
    for (int k = 0; k < soldados::maxposiciones2; ++k) {
        const std::int32_t codigo = celda[k];
        if (codigo == soldados::libre) {
            hueco = true;
            continue;
        }
        // With slots 5, `libre`, 9 the gap at slot 1 makes the occupant at slot 2 a violation.
        if (hueco) r.add(donde + " has an occupant at slot " + std::to_string(k) + " after a gap");
        if (k >= soldados::slotsusables2) r.add(donde + " uses its last slot");
        // Obstacles obey the packing rules above but have no soldier to look up.
        if (soldados::is_obstacle_code(codigo)) continue;
        if (codigo >= n || !deployed(b.soldiers[codigo])) {
            r.add(donde + " holds a code that is no soldier of the battle");
            continue;
        }
        // Looks only at earlier slots, so a code held twice is reported once, at its second slot.
        for (int j = 0; j < k; ++j) {
            if (celda[j] == codigo) r.add(donde + " holds " + who(codigo) + " twice");
        }
        const soldado& s = b.soldiers[codigo];
        if (!in_contact_grid(s)) {
            r.add(donde + " still holds " + who(codigo) + ", whose body was removed");
            continue;
        }
        const soldadovar& v = s.variable;
        const int h = sim::footprint_half(v.fijo->tipo);
        const int dx = x - soldados::contact_cell(v.posiciones3.x);
        const int dz = z - soldados::contact_cell(v.posiciones3.z);
        // The footprint is a square of 2h + 1 cells a side centred on the cell of `posiciones3`.
        // With h = 1 and centre (10, 10), x and z may each run from 9 to 11.
        if (dx < -h || dx > h || dz < -h || dz > h) {
            r.add(donde + " holds " + who(codigo) + " outside its footprint");
        }
    }
}

void check_contact_grid(const soldados& b, report& r) {
    for (int x = 0; x < soldados::celdasposiciones2; ++x) {
        for (int z = 0; z < soldados::celdasposiciones2; ++z) {
            if (b.posiciones2[x][z] != nullptr) check_cell(b, x, z, r);
        }
    }
    // The counter is the index of the top array, hence the + 1 when the message gives a quantity.
    if (b.contadorbufferposiciones2 > soldados::maxbuffer2) {
        r.add("the spare stack holds " + std::to_string(b.contadorbufferposiciones2 + 1) +
              " arrays");
    }
}

void check_target_grid(const soldados& b, report& r) {
    for (int x = 0; x < soldados::limitpos; ++x) {
        for (int z = 0; z < soldados::limitpos; ++z) {
            const soldadovar* v = b.posiciones[x][z];
            if (v == nullptr) continue;
            const std::string donde =
                "target cell (" + std::to_string(x) + ", " + std::to_string(z) + ")";
            if (v->fijo == nullptr || !v->vivo) {
                r.add(donde + " holds a core that is not a live soldier (" +
                      std::to_string(v->soy) + ")");
                continue;
            }
            // A target cell is 2000 position units wide, so a `posiciones2.x` of 6000 belongs to
            // column 3.
            const int px = sim::to_int(v->posiciones2.x / 2000.0f);
            const int pz = sim::to_int(v->posiciones2.z / 2000.0f);
            if (px != x || pz != z) {
                r.add(donde + " holds " + who(v->soy) + " entered under cell (" +
                      std::to_string(px) + ", " + std::to_string(pz) + ")");
            }
        }
    }
}

void check_counts(const soldados& b, report& r) {
    std::vector<int> por_jugador(static_cast<std::size_t>(b.Playerss), 0);
    // The player number indexes the tally directly, so it must lie in 0 to `Playerss` - 1.
    for (const soldado& s : b.soldiers) {
        if (deployed(s) && s.variable.vivo) ++por_jugador[s.variable.fijo->player];
    }
    for (int p = 0; p < b.Playerss; ++p) {
        // Despite its name, `soldadosmuertos` is compared here with the number of live soldiers.
        // Players beyond its size are not compared.
        if (p < static_cast<int>(b.soldadosmuertos.size()) &&
            b.soldadosmuertos[p] != por_jugador[p]) {
            r.add("player " + std::to_string(p) + " counts " +
                  std::to_string(b.soldadosmuertos[p]) + " live soldiers but has " +
                  std::to_string(por_jugador[p]));
        }
    }
    for (int d = 0; d < b.divisioncont; ++d) {
        const soldados::tipo_division& div = b.divisioneslista[d];
        int vivos = 0;
        // `ultimo` is included in the range.
        for (int i = div.primero; i <= div.ultimo; ++i)
            vivos += b.soldiers[i].variable.vivo ? 1 : 0;
        if (div.soldados != vivos) {
            r.add("division " + std::to_string(d) + " counts " + std::to_string(div.soldados) +
                  " live soldiers but has " + std::to_string(vivos));
        }
    }
}

void check_slots(const soldados& b, report& r) {
    for (int d = 0; d < b.divisioncont; ++d) {
        const soldados::tipo_division& div = b.divisioneslista[d];
        // Holds the soldier found in each formation slot, row by row, with -1 for a free one. With
        // 3 columns, row 2 and column 1 give entry 2 * 3 + 1 = 7.
        std::vector<int> dueno(static_cast<std::size_t>(div.filas * div.columnas), -1);
        for (int i = div.primero; i <= div.ultimo; ++i) {
            const soldado& s = b.soldiers[i];
            if (!s.variable.vivo) continue;
            if (s.fila < 0 || s.fila >= div.filas || s.columna < 0 || s.columna >= div.columnas) {
                r.add(who(i) + " holds slot (" + std::to_string(s.fila) + ", " +
                      std::to_string(s.columna) + ") outside the " + std::to_string(div.filas) +
                      " x " + std::to_string(div.columnas) + " formation of division " +
                      std::to_string(d));
                continue;
            }
            int& casilla = dueno[static_cast<std::size_t>(s.fila * div.columnas + s.columna)];
            if (casilla != -1) {
                r.add(who(i) + " and " + who(casilla) + " share slot (" + std::to_string(s.fila) +
                      ", " + std::to_string(s.columna) + ") of division " + std::to_string(d));
            }
            // The latest holder replaces the earlier one, so a third soldier in the same slot is
            // reported against the second.
            casilla = i;
        }
    }
}

}  // namespace

// The order of the checks decides what survives the limit: if the rival check alone fills the
// report, nothing from the later checks appears.
std::vector<std::string> check_invariants(const soldados& batalla, std::size_t max_report) {
    report r(batalla, max_report);
    check_rivales(batalla, r);
    check_contact_grid(batalla, r);
    check_target_grid(batalla, r);
    check_counts(batalla, r);
    check_slots(batalla, r);
    return r.take();
}

}  // namespace battle_test
