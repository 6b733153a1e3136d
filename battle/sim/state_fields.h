#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "battle/sim/soldados.h"

// The simulation's state, field by field, in one named list: the state hash, the readable
// dump and the digests of the pinned battles all walk it, so none of them can leave out a
// field the others have. Fields only drawing reads, and those the frame step will write
// (`targetdir`, the turn requests, drawn positions, animation state, visibility), are not
// in it: peers that draw differently must still agree.
//
// A visitor takes `record(kind, index)` at the start of each record, then one call per
// field: `operator()(name, value)` with an int, bool, float, vec3, slot table, free-slot
// list, dead-target list or span of ints; grid cells come as `cell(x, z, occupants)`.
namespace sim {

enum class record_kind { soldier, division, division_stats, target_grid, contact_grid, battle,
                         orders };

template <class V>
void visit_core_fields(V& v, const soldados& b, const soldados::soldadovar& c) {
    v("variable.destinos2", c.destinos2);
    v("variable.soy", c.soy);
    v("variable.carga", c.carga);
    v("variable.posiciones", c.posiciones);
    v("variable.tipomov", c.tipomov);
    v("variable.tiempos", c.tiempos);
    v("variable.parado", c.parado);
    v("variable.luchando", c.luchando);
    v("variable.combate", c.combate);
    v("variable.rivales", c.rivales);
    v("variable.vivo", c.vivo);
    v("variable.posiciones2", c.posiciones2);
    v("variable.posiciones3", c.posiciones3);
    v("variable.posiciones2pos", b.posiciones2pos(c));
}

template <class V>
void visit_soldier_fields(V& v, const soldados& b, const soldados::soldado& s) {
    visit_core_fields(v, b, s.variable);
    v("fila", s.fila);
    v("columna", s.columna);
    v("aum", s.aum);
    v("posbase", s.posbase);
    v("destinos", s.destinos);
    v("destinos3", s.destinos3);
    v("salidas", s.salidas);
    v("puntomedio", s.puntomedio);
    v("normal", s.normal);
    v("girando", s.girando);
    v("fvel", s.fvel);
    v("fvelreal", s.fvelreal);
    v("velocidad", s.velocidad);
    v("sumavelocidad", s.sumavelocidad);
    v("distadis", s.distadis);
    v("llegaralfin", s.llegaralfin);
    v("recolocar", s.recolocar);
    v("fincarga", s.fincarga);
    v("paradoestado", s.paradoestado);
    v("tiempomover", s.tiempomover);
    v("dispersion", s.dispersion);
    v("rival", s.rival);
    v("soldrival", s.soldrival != nullptr ? s.soldrival->variable.soy : -1);
    v("vida", s.vida);
    v("ataquebueno", s.ataquebueno);
    v("distataque", s.distataque);
    v("tiempoataque", s.tiempoataque);
    v("tiempomuerto", s.tiempomuerto);
    v("cf", s.cf);
    v("parreal", s.parreal);
    v("recalcular", s.recalcular);
    v("soldp2", s.soldp2);
    v("contadort", s.contadort);
}

template <class V>
void visit_stats_fields(V& v, const soldados::soldadofijo& f) {
    v("colision", f.colision);
    v("colision2", f.colision2);
    v("tipoarma", f.tipoarma);
    v("player", f.player);
    v("tipo", f.tipo);
    v("division", f.division);
    v("distancia", f.distancia);
    v("ataque", f.ataque);
    v("speed", f.speed);
    v("totaldivision", f.totaldivision);
    v("buenovs", f.buenovs);
}

template <class V>
void visit_division_fields(V& v, const soldados::tipo_division& d) {
    v("player", d.player);
    v("fraccion", d.fraccion);
    v("tipo", d.tipo);
    v("anteriortipo", d.anteriortipo);
    v("modo", d.modo);
    v("tipobueno", d.tipobueno);
    v("soyrey", d.soyrey);
    v("primero", d.primero);
    v("ultimo", d.ultimo);
    v("soldados", d.soldados);
    v("soldado", d.soldado);
    v("soldado2", d.soldado2);
    v("vida", d.vida);
    v("totalvida", d.totalvida);
    v("totalmatado", d.totalmatado);
    v("punto", d.punto);
    v("puntomedio", d.puntomedio);
    v("divisione", d.divisione);
    v("divisionefutura", d.divisionefutura);
    v("ultenemigo", d.ultenemigo);
    v("solddestino", d.solddestino);
    v("moviendo", d.moviendo);
    v("recolocar", d.recolocar);
    v("moverrecolocar", d.moverrecolocar);
    v("mododivision", d.mododivision);
    v("girar", d.girar);
    v("separacion", d.separacion);
    v("filas", d.filas);
    v("columnas", d.columnas);
    v("filamaxima", d.filamaxima);
    v("filaminima", d.filaminima);
    v("columnamaxima", d.columnamaxima);
    v("columnaminima", d.columnaminima);
    v("casillaslibres", d.casillaslibres);
    v("divisionemuertos", d.divisionemuertos);
}

// An occupant of a target grid cell by soldier index; a contact grid cell holds codes.
inline int occupant_code(const soldados::soldadovar* v) { return v != nullptr ? v->soy : -1; }

template <class V>
void visit_target_grid(V& v, const soldados& b) {
    for (int x = 0; x < soldados::limitpos; ++x) {
        for (int z = 0; z < soldados::limitpos; ++z) {
            const soldados::soldadovar* ocupante = b.posiciones[x][z];
            if (ocupante == nullptr) continue;
            const std::array<int, 1> codigo{occupant_code(ocupante)};
            v.cell(x, z, std::span<const int>(codigo));
        }
    }
}

template <class V>
void visit_contact_grid(V& v, const soldados& b) {
    for (int x = 0; x < soldados::celdasposiciones2; ++x) {
        for (int z = 0; z < soldados::celdasposiciones2; ++z) {
            const soldados::celdaocupantes* celda = b.posiciones2[x][z];
            if (celda == nullptr) continue;
            v.cell(x, z, std::span<const int>(*celda));
        }
    }
    v("contadorbufferposiciones2", b.contadorbufferposiciones2);
}

template <class V>
void visit_battle_fields(V& v, const soldados& b) {
    v("divisioncont", b.divisioncont);
    v("Playerss", b.Playerss);
    v("playersize", b.playersize);
    v("tiempobucle", b.tiempobucle);
    v("tiempo", b.tiempo);
    v("contadorbucle", b.contadorbucle);
    v("iniciosupersegden", b.iniciosupersegden);
    v("finalsupersegden", b.finalsupersegden);
    v("contsupersegden", b.contsupersegden);
    v("segres", b.segres);
    v("diezazar", b.diezazar);
    v("parsegundo", b.parsegundo);
    v("atacapar", b.atacapar);
    v("atacaalto", b.atacaalto);
    v("limc", b.limc);
    v("limf", b.limf);
    v("limpos2", b.limpos2);
    for (const auto& contadores : b.especialescant) v("especialescant", std::span<const int>(contadores));
    v("contespeciales", b.contespeciales);
    v("especiales", std::span<const int>(b.especiales.data(),
                                         static_cast<std::size_t>(b.contespeciales)));
    v("frenard3", b.frenard3);
    v("soldadosmuertos", std::span<const int>(b.soldadosmuertos));
    v("vidasplayers", std::span<const int>(b.vidasplayers));
    v("vidastotalplayers", std::span<const int>(b.vidastotalplayers));
    v("sumarey1", b.sumarey1);
    v("sumarey2", b.sumarey2);
    v("sumarey3", b.sumarey3);
    v("sumarey4", b.sumarey4);
    v("empezarmov", b.empezarmov);
    // The generator's state, read through a copy so looking draws nothing.
    plat::random copia = b.azar;
    const std::array<int, 2> azar{static_cast<int>(copia.next_u32()),
                                  static_cast<int>(copia.next_u32())};
    v("azar", std::span<const int>(azar));
}

template <class V>
void visit_order_fields(V& v, const soldados::tipo_mover& m) {
    v("tiempo", m.tiempo);
    v("tocado", m.tocado);
    v("touch", m.touch);
    v("touch2", m.touch2);
    v("division", m.division);
}

// Waiting orders in the order they will run. Peers that queued the same orders in the
// same order may hold them in other slots, so slot numbers must not enter.
template <class V>
void visit_waiting_orders(V& v, const soldados& b) {
    std::array<int, soldados::total_movs> slots{};
    int n = 0;
    for (int s = 0; s < soldados::total_movs; ++s) {
        if (b.movimientos[s].activo) slots[n++] = s;
    }
    std::stable_sort(slots.begin(), slots.begin() + n,
                     [&](int a, int c) { return b.secuenciamovs[a] < b.secuenciamovs[c]; });
    v("waiting", n);
    for (int k = 0; k < n; ++k) visit_order_fields(v, b.movimientos[slots[k]]);
    v("proxaccion", b.proxaccion);
}

// The whole state, record by record. Soldiers and divisions are preceded by their counts.
template <class V>
void visit_state(V& v, const soldados& b, bool con_ordenes) {
    v.count(static_cast<int>(b.soldiers.size()));
    for (std::size_t i = 0; i < b.soldiers.size(); ++i) {
        v.record(record_kind::soldier, static_cast<int>(i));
        visit_soldier_fields(v, b, b.soldiers[i]);
    }
    v.count(static_cast<int>(b.divisioneslista.size()));
    for (std::size_t i = 0; i < b.divisioneslista.size(); ++i) {
        v.record(record_kind::division, static_cast<int>(i));
        visit_division_fields(v, b.divisioneslista[i]);
    }
    for (std::size_t i = 0; i < b.fijos.size(); ++i) {
        v.record(record_kind::division_stats, static_cast<int>(i));
        visit_stats_fields(v, b.fijos[i]);
    }
    v.record(record_kind::target_grid, 0);
    visit_target_grid(v, b);
    v.record(record_kind::contact_grid, 0);
    visit_contact_grid(v, b);
    v.record(record_kind::battle, 0);
    visit_battle_fields(v, b);
    if (!con_ordenes) return;
    v.record(record_kind::orders, 0);
    visit_waiting_orders(v, b);
}

// A visitor that turns every field into 32-bit words (floats by their bits, a bool as 0
// or 1, a list as its length and then its entries) for a sink that takes `count(n)`,
// `record(kind, index)`, `field(name)` and `word(w)`: the hash and the digests share it,
// so both read a field's value the same way.
template <class Sink>
class field_words {
public:
    explicit field_words(Sink& sink) : sink_(sink) {}
    void count(int n) { sink_.count(n); }
    void record(record_kind kind, int index) { sink_.record(kind, index); }
    void cell(int x, int z, std::span<const int> ocupantes) {
        sink_.field("cell");
        add(x);
        add(z);
        for (int o : ocupantes) add(o);
    }
    void operator()(std::string_view name, int v) { start(name), add(v); }
    void operator()(std::string_view name, bool v) { start(name), add(v ? 1 : 0); }
    void operator()(std::string_view name, float v) { start(name), add(v); }
    void operator()(std::string_view name, vec3 v) {
        start(name);
        add(v.x);
        add(v.y);
        add(v.z);
    }
    void operator()(std::string_view name, const soldados::tablahuella& t) {
        start(name);
        add(t.n);
        for (int f = 0; f < t.n; ++f) {
            for (int c = 0; c < t.n; ++c) add(t.at(f, c));
        }
    }
    void operator()(std::string_view name, const std::vector<soldados::casilla>& libres) {
        start(name);
        add(static_cast<int>(libres.size()));
        for (const soldados::casilla& c : libres) {
            add(c.fila);
            add(c.columna);
        }
    }
    void operator()(std::string_view name, const std::vector<soldados::muertoobjetivo>& muertos) {
        start(name);
        add(static_cast<int>(muertos.size()));
        for (const soldados::muertoobjetivo& m : muertos) {
            add(m.division);
            add(m.muerto);
            add(m.cercano);
        }
    }
    void operator()(std::string_view name, std::span<const int> valores) {
        start(name);
        for (int v : valores) add(v);
    }

private:
    void start(std::string_view name) { sink_.field(name); }
    void add(int v) { sink_.word(static_cast<std::uint32_t>(v)); }
    void add(float v) { sink_.word(std::bit_cast<std::uint32_t>(v)); }
    Sink& sink_;
};

}  // namespace sim
