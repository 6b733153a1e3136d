#include "battle/sim/listasoldados.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "battle/sim/listasoldados_rows.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs_store.h"
#include "profile/preference_keys.h"

namespace {

using tiposoldado = listasoldados::tiposoldado;

bool desbloqueado_o_marcado(const tiposoldado& t, const plat::prefs_store& prefs) {
    return t.desbloqueado || pref::read(prefs, pref::unlock_flag(t.iddesbloqueo)) == 1;
}

struct recuento {
    int total = 0;
    int desbloqueados = 0;
    int asequibles = 0;  // locked rows whose price the stored money covers
};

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
    fila.txtbloqueo = std::to_string(r.desbloqueados) + "/" + std::to_string(r.total);
    fila.txtcompraroro = std::to_string(r.asequibles);
}

void desbloqueados_primero(std::vector<tiposoldado*>& filas) {
    std::stable_partition(filas.begin(), filas.end(),
                          [](const tiposoldado* t) { return t->desbloqueado; });
}

}  // namespace

void listasoldados::tiposoldado::bloqueo(const plat::prefs_store& prefs) {
    if (desbloqueado_o_marcado(*this, prefs)) desbloqueado = true;
}

listasoldados::listasoldados(plat::prefs_store& prefs)
    : lista_fracciones(listasoldados_rows::fracciones()),
      lista_armas(listasoldados_rows::armas()),
      prefs_(&prefs) {
    lista_soldados = listasoldados_rows::tipos_soldado(lista_fracciones);
}

const listasoldados::tiposoldado& listasoldados::devolver_soldado(int tipo,
                                                                  int fraccion) const {
    for (auto it = lista_soldados.rbegin(); it != lista_soldados.rend(); ++it) {
        if (it->tipo == tipo && it->fraccion == fraccion) return *it;
    }
    plat::log_warning("catalogue: no soldier type for troop type " + std::to_string(tipo) +
                      " of faction " + std::to_string(fraccion) + "; using the default row");
    return fila_por_defecto_;
}

std::string listasoldados::devolver_nombre_arma(int arma) const {
    const armas* a = find_arma(arma);
    return a ? a->nombre : std::string();
}

std::string listasoldados::devolver_descripcion_arma(int arma) const {
    const armas* a = find_arma(arma);
    return a ? a->descripcion : std::string();
}

std::string listasoldados::devolver_nombre_fraccion(int fraccion) const {
    const fracciones* f = find_fraccion(fraccion);
    return f ? f->nombre : std::string();
}

std::string listasoldados::devolver_descripcion_fraccion(int fraccion) const {
    const fracciones* f = find_fraccion(fraccion);
    return f ? f->descripcion : std::string();
}

std::vector<listasoldados::tiposoldado*> listasoldados::devolver_fraccion(int fraccion) {
    std::vector<tiposoldado*> filas;
    if (!find_fraccion(fraccion)) return filas;
    for (tiposoldado& t : lista_soldados) {
        if (t.fraccion != fraccion) continue;
        t.bloqueo(*prefs_);
        t.nombre = devolver_nombre_arma(t.tipo);
        t.descripcion = devolver_descripcion_arma(t.tipo);
        filas.push_back(&t);
    }
    desbloqueados_primero(filas);
    return filas;
}

std::vector<listasoldados::tiposoldado*> listasoldados::devolver_tipo(int tipo) {
    std::vector<tiposoldado*> filas;
    if (!find_arma(tipo)) return filas;
    for (tiposoldado& t : lista_soldados) {
        if (t.tipo != tipo) continue;
        t.bloqueo(*prefs_);
        t.nombre = devolver_nombre_fraccion(t.fraccion);
        t.descripcion = devolver_descripcion_fraccion(t.fraccion);
        filas.push_back(&t);
    }
    desbloqueados_primero(filas);
    return filas;
}

std::vector<listasoldados::tiposoldado*> listasoldados::devolver_gratis() {
    std::vector<tiposoldado*> filas;
    for (int i = 0; i < filas_con_precio; ++i) {
        tiposoldado& t = lista_soldados[static_cast<std::size_t>(i)];
        t.bloqueo(*prefs_);
        if (t.desbloqueado) continue;
        t.nombre = devolver_nombre_arma(t.tipo);
        t.descripcion = devolver_descripcion_fraccion(t.fraccion);
        filas.push_back(&t);
    }
    const long long dinero = stored_money();
    std::stable_partition(filas.begin(), filas.end(),
                          [dinero](const tiposoldado* t) { return t->precio <= dinero; });
    return filas;
}

std::vector<listasoldados::tiposoldado*> listasoldados::devolver_gratis_desbloqueados() {
    std::vector<tiposoldado*> filas;
    for (int i = 0; i < filas_con_precio; ++i) {
        tiposoldado& t = lista_soldados[static_cast<std::size_t>(i)];
        t.bloqueo(*prefs_);
        if (!t.desbloqueado) continue;
        t.nombre = devolver_nombre_arma(t.tipo);
        t.descripcion = devolver_descripcion_fraccion(t.fraccion);
        filas.push_back(&t);
    }
    return filas;
}

void listasoldados::contador_bloqueados() {
    totalbloqueados = 0;
    totalcompraoro = 0;
    const long long dinero = stored_money();
    for (fracciones& f : lista_fracciones) {
        const recuento r = contar_filas(lista_soldados, *prefs_, dinero,
                                        [&f](const tiposoldado& t) { return t.fraccion == f.id; });
        poner_textos_bloqueo(f, r);
        totalbloqueados += r.total - r.desbloqueados;
        totalcompraoro += r.asequibles;
    }
    for (armas& a : lista_armas) {
        const recuento r = contar_filas(lista_soldados, *prefs_, dinero,
                                        [&a](const tiposoldado& t) { return t.tipo == a.id; });
        poner_textos_bloqueo(a, r);
    }
}

void listasoldados::actualizardatos() {
    const int victorias = pref::read(*prefs_, pref::fraccion);
    for (const tiposoldado& t : lista_soldados) {
        const bool faccion_migrada = t.fraccion >= 1 && t.fraccion <= 4;
        if (faccion_migrada && t.tipo != 0 && !t.desbloqueado && victorias >= t.desbloqueo) {
            pref::write(*prefs_, pref::unlock_flag(t.iddesbloqueo), 1);
        }
    }
    pref::write(*prefs_, pref::actualizardatos, 0);
    prefs_->save();
}

const listasoldados::fracciones* listasoldados::find_fraccion(int fraccion) const {
    for (const fracciones& f : lista_fracciones) {
        if (f.id == fraccion) return &f;
    }
    plat::log_warning("catalogue: no faction with id " + std::to_string(fraccion));
    return nullptr;
}

const listasoldados::armas* listasoldados::find_arma(int arma) const {
    for (const armas& a : lista_armas) {
        if (a.id == arma) return &a;
    }
    plat::log_warning("catalogue: no troop type with id " + std::to_string(arma));
    return nullptr;
}

long long listasoldados::stored_money() const {
    return static_cast<long long>(pref::read(*prefs_, pref::gold)) +
           pref::read(*prefs_, pref::anadiroro);
}
