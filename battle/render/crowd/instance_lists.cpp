/*
 * Edits one division's matrix lists in place as the walk reaches each soldier. Both entry points
 * compare where the soldier was listed with where it belongs now, then overwrite, insert or erase
 * at that list's counter. They depend on the counters starting at zero and on soldiers arriving in
 * the same order as last frame, since an entry is found by position alone.
 */
#include "battle/render/crowd/instance_lists.h"

namespace crowd {

namespace {

struct lista_y_contador {
    matrix_list* lista = nullptr;
    int* contador = nullptr;
};

lista_y_contador list_of(listas_division& l, contadores_listas& c, lugar donde) {
    switch (donde.en) {
        case banda::media:
            return {&l.transformListCerca[donde.indice], &c.ctransformListCerca[donde.indice]};
        case banda::lejana:
            return {&l.transformListCerca2[donde.indice], &c.ctransformListCerca2[donde.indice]};
        case banda::muy_lejana:
            return donde.combate
                       ? lista_y_contador{&l.transformListMuyLejoscombate,
                                          &c.ctransformListMuyLejoscombate}
                       : lista_y_contador{&l.transformListMuyLejos, &c.ctransformListMuyLejos};
        case banda::ninguna: break;
    }
    return {};
}

// The counter advances even when nothing is written; otherwise the next soldier would take this
// entry for its own.
void stay(matrix_list& lista, int& contador, bool cambio, const plat::mat4& matriz) {
    if (cambio) lista[static_cast<std::size_t>(contador)] = matriz;
    ++contador;
}

void enter(matrix_list& lista, int& contador, const plat::mat4& matriz) {
    lista.insert(lista.begin() + contador, matriz);
    ++contador;
}

// With A, B, C listed and B leaving, the counter is 1 after A; erasing index 1 moves C there, so
// the unchanged counter already fits C.
void leave(matrix_list& lista, int contador) { lista.erase(lista.begin() + contador); }

}  // namespace

void keep_listed(listas_division& listas, contadores_listas& contadores, lugar antes,
                 lugar ahora, bool cambio, const plat::mat4& matriz) {
    const lista_y_contador viejo = list_of(listas, contadores, antes);
    const lista_y_contador nuevo = list_of(listas, contadores, ahora);
    // Comparing lists rather than places also covers a soldier unlisted in both frames, where both
    // pointers are null.
    if (viejo.lista == nuevo.lista) {
        if (nuevo.lista != nullptr) stay(*nuevo.lista, *nuevo.contador, cambio, matriz);
        return;
    }
    if (viejo.lista != nullptr) leave(*viejo.lista, *viejo.contador);
    if (nuevo.lista != nullptr) enter(*nuevo.lista, *nuevo.contador, matriz);
}

void keep_shadow(listas_division& listas, contadores_listas& contadores, bool antes,
                 bool ahora, bool cambio, const plat::mat4& matriz) {
    matrix_list& lista = listas.transformList;
    int& contador = contadores.ctransformList;
    if (antes && ahora) {
        stay(lista, contador, cambio, matriz);
    } else if (ahora) {
        enter(lista, contador, matriz);
    } else if (antes) {
        leave(lista, contador);
    }
}

}  // namespace crowd
