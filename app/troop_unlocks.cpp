/*
 * Keeps the catalogue's rows in step with the stored unlock flags and builds the lists and counts
 * the menus show. Listings mark each row through bloqueo, overwrite its name and description and
 * return pointers into the catalogue, so no row is copied. Counting reads rows and flags without
 * marking rows. Buying and the migration write flags and save the store.
 */
#include "app/troop_unlocks.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "platform/prefs/prefs_store.h"
#include "profile/preference_keys.h"

namespace {

using tiposoldado = listasoldados::tiposoldado;

// Both sources count, since a stored flag may not have been copied into its row yet; the row is
// left unchanged.
bool desbloqueado_o_marcado(const tiposoldado& t, const plat::prefs_store& prefs) {
    return t.desbloqueado || pref::read(prefs, pref::unlock_flag(t.iddesbloqueo)) == 1;
}

struct recuento {
    int total = 0;
    int desbloqueados = 0;
    int asequibles = 0;  // locked rows whose price the stored money covers
};

// One pass over all rows, keeping those the filter accepts. An unlocked row never counts as
// affordable, so asequibles is at most total minus desbloqueados.
template <class Filtro>
recuento contar_filas(const std::array<tiposoldado, listasoldados::cantidad_soldados>& filas,
                      const plat::prefs_store& prefs, long long dinero, Filtro pertenece) {
    recuento r;
    for (const tiposoldado& t : filas) {
        if (!pertenece(t)) continue;
        ++r.total;
        if (desbloqueado_o_marcado(t, prefs)) {
            ++r.desbloqueados;
        } else if (t.precio <= dinero) {
            ++r.asequibles;
        }
    }
    return r;
}

template <class Fila>
void poner_textos_bloqueo(Fila& fila, const recuento& r) {
    // With 4 of 10 rows unlocked and 2 affordable, the texts are "4/10" and "2".
    fila.txtbloqueo = std::to_string(r.desbloqueados) + "/" + std::to_string(r.total);
    fila.txtcompraroro = std::to_string(r.asequibles);
}

void desbloqueados_primero(std::vector<tiposoldado*>& filas) {
    std::stable_partition(filas.begin(), filas.end(),
                          [](const tiposoldado* t) { return t->desbloqueado; });
}

}  // namespace

troop_unlocks::troop_unlocks(listasoldados& catalogo, plat::prefs_store& prefs) : catalogo_(catalogo), prefs_(prefs) {}

void troop_unlocks::bloqueo(tiposoldado& t) const {
    if (desbloqueado_o_marcado(t, prefs_)) t.desbloqueado = true;
}

// An unknown faction gives an empty list. The name and description come from the troop type here
// but from the faction in devolver_tipo, and both write the same row, so the texts hold only until
// the next listing.
std::vector<listasoldados::tiposoldado*> troop_unlocks::devolver_fraccion(int fraccion) {
    std::vector<tiposoldado*> filas;
    if (!catalogo_.has_fraccion(fraccion)) return filas;
    for (tiposoldado& t : catalogo_.lista_soldados) {
        if (t.fraccion != fraccion) continue;
        // Must come before the partition, which looks only at the row's own mark.
        bloqueo(t);
        t.nombre = catalogo_.devolver_nombre_arma(t.tipo);
        t.descripcion = catalogo_.devolver_descripcion_arma(t.tipo);
        filas.push_back(&t);
    }
    desbloqueados_primero(filas);
    return filas;
}

std::vector<listasoldados::tiposoldado*> troop_unlocks::devolver_tipo(int tipo) {
    std::vector<tiposoldado*> filas;
    if (!catalogo_.has_arma(tipo)) return filas;
    for (tiposoldado& t : catalogo_.lista_soldados) {
        if (t.tipo != tipo) continue;
        bloqueo(t);
        t.nombre = catalogo_.devolver_nombre_fraccion(t.fraccion);
        t.descripcion = catalogo_.devolver_descripcion_fraccion(t.fraccion);
        filas.push_back(&t);
    }
    desbloqueados_primero(filas);
    return filas;
}

// Takes the locked rows among the first filas_con_precio and puts those the player can pay in
// front. With 500 stored, prices 800, 300, 500 come out as 300, 500, 800: each group keeps its row
// order.
std::vector<listasoldados::tiposoldado*> troop_unlocks::devolver_gratis() {
    std::vector<tiposoldado*> filas;
    for (int i = 0; i < listasoldados::filas_con_precio; ++i) {
        tiposoldado& t = catalogo_.lista_soldados[static_cast<std::size_t>(i)];
        bloqueo(t);
        if (t.desbloqueado) continue;
        t.nombre = catalogo_.devolver_nombre_arma(t.tipo);
        t.descripcion = catalogo_.devolver_descripcion_fraccion(t.fraccion);
        filas.push_back(&t);
    }
    const long long dinero = stored_money();
    std::stable_partition(filas.begin(), filas.end(),
                          [dinero](const tiposoldado* t) { return t->precio <= dinero; });
    return filas;
}

std::vector<listasoldados::tiposoldado*> troop_unlocks::devolver_gratis_desbloqueados() {
    std::vector<tiposoldado*> filas;
    for (int i = 0; i < listasoldados::filas_con_precio; ++i) {
        tiposoldado& t = catalogo_.lista_soldados[static_cast<std::size_t>(i)];
        bloqueo(t);
        if (!t.desbloqueado) continue;
        t.nombre = catalogo_.devolver_nombre_arma(t.tipo);
        t.descripcion = catalogo_.devolver_descripcion_fraccion(t.fraccion);
        filas.push_back(&t);
    }
    return filas;
}

void troop_unlocks::contador_bloqueados() {
    // Reset first, as the faction loop adds to them and the method may run again.
    totalbloqueados = 0;
    totalcompraoro = 0;
    const long long dinero = stored_money();
    for (listasoldados::fracciones& f : catalogo_.lista_fracciones) {
        const recuento r = contar_filas(catalogo_.lista_soldados, prefs_, dinero,
                                        [&f](const tiposoldado& t) { return t.fraccion == f.id; });
        poner_textos_bloqueo(f, r);
        totalbloqueados += r.total - r.desbloqueados;
        totalcompraoro += r.asequibles;
    }
    for (listasoldados::armas& a : catalogo_.lista_armas) {
        const recuento r = contar_filas(catalogo_.lista_soldados, prefs_, dinero,
                                        [&a](const tiposoldado& t) { return t.tipo == a.id; });
        // Not added to the totals, which are taken by faction; adding here would count rows twice.
        poner_textos_bloqueo(a, r);
    }
}

void troop_unlocks::actualizardatos() {
    const int victorias = pref::read(prefs_, pref::fraccion);
    for (const tiposoldado& t : catalogo_.lista_soldados) {
        const bool faccion_migrada = t.fraccion >= 1 && t.fraccion <= 4;
        // With 12 victories a row asking for 12 gets its flag and one asking for 13 does not. The
        // row itself stays unmarked until bloqueo reads the flag.
        if (faccion_migrada && t.tipo != 0 && !t.desbloqueado && victorias >= t.desbloqueo) {
            pref::write(prefs_, pref::unlock_flag(t.iddesbloqueo), 1);
        }
    }
    pref::write(prefs_, pref::actualizardatos, 0);
    prefs_.save();
}

bool troop_unlocks::affordable(const tiposoldado& t) const { return t.precio <= stored_money(); }

bool troop_unlocks::buy(tiposoldado& t) {
    // Picks up a flag stored earlier, so a row already owned is refused and not paid for twice.
    bloqueo(t);
    if (t.desbloqueado || !affordable(t)) return false;
    const int oro = pref::read(prefs_, pref::gold);
    // Gold pays first and pending gold the rest: price 100, gold 70, pending 50 leaves 0 and 20.
    // Negative gold pays nothing. precio must not be negative, as std::clamp needs its lower bound
    // no higher than the upper.
    const int pagado = std::clamp(oro, 0, t.precio);
    pref::write(prefs_, pref::gold, oro - pagado);
    pref::write(prefs_, pref::anadiroro, pref::read(prefs_, pref::anadiroro) - (t.precio - pagado));
    pref::write(prefs_, pref::unlock_flag(t.iddesbloqueo), 1);
    prefs_.save();
    t.desbloqueado = true;
    return true;
}

long long troop_unlocks::stored_money() const {
    // The cast comes before the addition; two values of 2,000,000,000 would overflow a 32-bit int.
    return static_cast<long long>(pref::read(prefs_, pref::gold)) +
           pref::read(prefs_, pref::anadiroro);
}
