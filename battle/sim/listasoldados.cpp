/*
 * Builds the unit catalogue from the shipped rows and answers lookups with linear searches.
 * Soldier types are matched by troop type and faction together; factions and troop types are
 * matched by id, each through one private finder that the name, description and existence queries
 * share. A miss is logged and gives a default row, null or empty text.
 */
#include "battle/sim/listasoldados.h"

#include <cstddef>
#include <string>

#include "battle/sim/listasoldados_rows.h"
#include "platform/core/log.h"

listasoldados::listasoldados()
    : lista_fracciones(listasoldados_rows::fracciones()), lista_armas(listasoldados_rows::armas()) {
    // Filled in the body because the rows take names from `lista_fracciones`, which is declared
    // after `lista_soldados` and so is not yet built when that member is initialized.
    lista_soldados = listasoldados_rows::tipos_soldado(lista_fracciones);
}

const listasoldados::tiposoldado& listasoldados::devolver_soldado(int tipo,
                                                                  int fraccion) const {
    for (auto it = lista_soldados.rbegin(); it != lista_soldados.rend(); ++it) {
        if (it->tipo == tipo && it->fraccion == fraccion) return *it;
    }
    plat::log_warning("catalogue: no soldier type for troop type " + std::to_string(tipo) +
                      " of faction " + std::to_string(fraccion) + "; using the default row");
    // A member rather than a local, so the returned reference lives as long as the catalogue.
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
