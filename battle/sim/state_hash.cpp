#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "battle/soldados.h"

namespace {

// FNV-1a over 32-bit words; floats enter by their bit patterns.
class hasher {
public:
    void add(std::uint32_t palabra) {
        for (int b = 0; b < 4; ++b) {
            h_ ^= (palabra >> (8 * b)) & 0xffu;
            h_ *= 1099511628211ull;
        }
    }
    void add(int v) { add(static_cast<std::uint32_t>(v)); }
    void add(bool v) { add(v ? 1u : 0u); }
    void add(float v) { add(std::bit_cast<std::uint32_t>(v)); }
    void add(sim::vec3 v) {
        add(v.x);
        add(v.y);
        add(v.z);
    }
    std::uint64_t value() const { return h_; }

    hasher() = default;
    // Goes on from an earlier hash, as if its words had been added here.
    explicit hasher(std::uint64_t start) : h_(start) {}

private:
    std::uint64_t h_ = 14695981039346656037ull;
};

void add_core(hasher& h, const soldados::soldadovar& v) {
    h.add(v.destinos2);
    h.add(v.soy);
    h.add(v.carga);
    h.add(v.posiciones);
    h.add(v.tipomov);
    h.add(v.tiempos);
    h.add(v.parado);
    h.add(v.luchando);
    h.add(v.combate);
    h.add(v.rivales);
    h.add(v.vivo);
    h.add(v.posiciones2);
    h.add(v.posiciones3);
    h.add(v.posiciones2pos.n);
    for (int f = 0; f < v.posiciones2pos.n; ++f) {
        for (int c = 0; c < v.posiciones2pos.n; ++c) h.add(v.posiciones2pos.at(f, c));
    }
}

void add_soldier(hasher& h, const soldados::soldado& s) {
    add_core(h, s.variable);
    h.add(s.fila);
    h.add(s.columna);
    h.add(s.aum);
    h.add(s.posbase);
    h.add(s.destinos);
    h.add(s.destinos3);
    h.add(s.salidas);
    h.add(s.puntomedio);
    h.add(s.targetdir);
    h.add(s.normal);
    h.add(s.girando);
    h.add(s.fvel);
    h.add(s.fvelreal);
    h.add(s.velocidad);
    h.add(s.sumavelocidad);
    h.add(s.distadis);
    h.add(s.llegaralfin);
    h.add(s.recolocar);
    h.add(s.fincarga);
    h.add(s.paradoestado);
    h.add(s.tiempomover);
    h.add(s.dispersion);
    h.add(s.rival);
    h.add(s.soldrival != nullptr ? s.soldrival->variable.soy : -1);
    h.add(s.vida);
    h.add(s.ataquebueno);
    h.add(s.distataque);
    h.add(s.tiempoataque);
    h.add(s.tiempomuerto);
    h.add(s.cf);
    h.add(s.parreal);
    h.add(s.recalcular);
    h.add(s.soldp2);
    h.add(s.contadort);
}

void add_fijo(hasher& h, const soldados::soldadofijo& f) {
    h.add(f.colision);
    h.add(f.colision2);
    h.add(f.tipoarma);
    h.add(f.player);
    h.add(f.tipo);
    h.add(f.division);
    h.add(f.distancia);
    h.add(f.ataque);
    h.add(f.speed);
    h.add(f.totaldivision);
    h.add(f.buenovs);
}

void add_division(hasher& h, const soldados::tipo_division& d) {
    h.add(d.player);
    h.add(d.fraccion);
    h.add(d.tipo);
    h.add(d.anteriortipo);
    h.add(d.modo);
    h.add(d.tipobueno);
    h.add(d.soyrey);
    h.add(d.primero);
    h.add(d.ultimo);
    h.add(d.soldados);
    h.add(d.soldado);
    h.add(d.soldado2);
    h.add(d.vida);
    h.add(d.totalvida);
    h.add(d.totalmatado);
    h.add(d.punto);
    h.add(d.puntomedio);
    h.add(d.divisione);
    h.add(d.divisionefutura);
    h.add(d.ultenemigo);
    h.add(d.solddestino);
    h.add(d.moviendo);
    h.add(d.recolocar);
    h.add(d.moverrecolocar);
    h.add(d.mododivision);
    h.add(d.girar);
    h.add(d.separacion);
    h.add(d.filas);
    h.add(d.columnas);
    h.add(d.filamaxima);
    h.add(d.filaminima);
    h.add(d.columnamaxima);
    h.add(d.columnaminima);
    h.add(static_cast<int>(d.casillaslibres.size()));
    for (const auto& c : d.casillaslibres) {
        h.add(c.fila);
        h.add(c.columna);
    }
    h.add(static_cast<int>(d.divisionemuertos.size()));
    for (const auto& m : d.divisionemuertos) {
        h.add(m.division);
        h.add(m.muerto);
        h.add(m.cercano);
    }
}

void add_order(hasher& h, const soldados::tipo_mover& m) {
    h.add(m.tiempo);
    h.add(m.tocado);
    h.add(m.touch);
    h.add(m.touch2);
    h.add(m.division);
}

// Waiting orders in the order they will run. Peers that queued the same orders in the
// same order may hold them in other slots, so slot numbers must not enter the hash.
void add_waiting_orders(hasher& h, const soldados& b) {
    std::array<int, soldados::total_movs> slots{};
    int n = 0;
    for (int s = 0; s < soldados::total_movs; ++s) {
        if (b.movimientos[s].activo) slots[n++] = s;
    }
    std::stable_sort(slots.begin(), slots.begin() + n,
                     [&](int a, int c) { return b.secuenciamovs[a] < b.secuenciamovs[c]; });
    h.add(n);
    for (int k = 0; k < n; ++k) add_order(h, b.movimientos[slots[k]]);
    h.add(b.proxaccion);
}

// Occupants enter by soldier index; an empty cell adds nothing but its absence.
int occupant_code(const soldados::soldadovar* v) { return v != nullptr ? v->soy : -1; }

}  // namespace

std::uint64_t soldados::state_hash_without_orders() const {
    hasher h;
    h.add(static_cast<int>(soldiers.size()));
    for (const soldado& s : soldiers) add_soldier(h, s);
    h.add(static_cast<int>(divisioneslista.size()));
    for (const tipo_division& d : divisioneslista) add_division(h, d);
    for (const soldadofijo& f : fijos) add_fijo(h, f);

    for (int x = 0; x < limitpos; ++x) {
        for (int z = 0; z < limitpos; ++z) {
            if (posiciones[x][z] == nullptr) continue;
            h.add(x);
            h.add(z);
            h.add(occupant_code(posiciones[x][z]));
        }
    }
    for (int x = 0; x < celdasposiciones2; ++x) {
        for (int z = 0; z < celdasposiciones2; ++z) {
            const celdaocupantes* celda = posiciones2[x][z];
            if (celda == nullptr) continue;
            h.add(x);
            h.add(z);
            for (const soldadovar* v : *celda) h.add(occupant_code(v));
        }
    }
    h.add(contadorbufferposiciones2);

    h.add(divisioncont);
    h.add(Playerss);
    h.add(playersize);
    h.add(tiempobucle);
    h.add(tiempo);
    h.add(contadorbucle);
    h.add(iniciosupersegden);
    h.add(finalsupersegden);
    h.add(contsupersegden);
    h.add(segres);
    h.add(diezazar);
    h.add(parsegundo);
    h.add(atacapar);
    h.add(atacaalto);
    h.add(limc);
    h.add(limf);
    h.add(limpos2);
    for (const auto& contadores : especialescant) {
        for (int c : contadores) h.add(c);
    }
    h.add(contespeciales);
    for (int e = 0; e < contespeciales; ++e) h.add(especiales[e]);
    h.add(frenard3);
    for (int m : soldadosmuertos) h.add(m);
    for (int v : vidasplayers) h.add(v);
    for (int v : vidastotalplayers) h.add(v);
    h.add(sumarey1);
    h.add(sumarey2);
    h.add(sumarey3);
    h.add(sumarey4);
    h.add(empezarmov);

    // The generator's state, read through a copy so hashing draws nothing.
    plat::random copia = azar;
    h.add(copia.next_u32());
    h.add(copia.next_u32());
    return h.value();
}

std::uint64_t soldados::state_hash() const {
    hasher h(state_hash_without_orders());
    add_waiting_orders(h, *this);
    return h.value();
}
