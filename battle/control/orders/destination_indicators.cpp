// A division's destination indicators: one matrix per soldier slot in its `puntosl`,
// lying flat on the ground, the first one large. Every index is checked: the frame step
// removes one for each death, and the counts of live soldiers it and the orders walk can
// differ from the list's.
#include <algorithm>

#include "battle/control/camera/camara.h"
#include "battle/control/flow/battle_flow.h"

namespace {

constexpr float first_scale = 1.5f;
constexpr float other_scale = 0.25f;
constexpr float lying_flat_degrees = 90.0f;

crowd::matrix_list* indicators_of(control::battle_flow* f, int division) {
    if (f == nullptr || division < 0 || division >= static_cast<int>(f->d.divisiones.size())) return nullptr;
    return &f->d.divisiones[static_cast<std::size_t>(division)].puntosl;
}

}  // namespace

void camara::crear_indicador(plat::vec3 posicion, int division) {
    crowd::matrix_list* lista = indicators_of(flujo, division);
    if (lista == nullptr) return;
    const float escala = lista->empty() ? first_scale : other_scale;
    const plat::vec3 en{posicion.x, ground_height(posicion.x, posicion.z) + indicator_lift,
                        posicion.z};
    lista->push_back(plat::trs(en, plat::euler_degrees({lying_flat_degrees, 0.0f, 0.0f}), plat::vec3(escala)));
}

void camara::borrar_un_indicador(int division, int contasolddiv) {
    crowd::matrix_list* lista = indicators_of(flujo, division);
    if (lista == nullptr || lista->empty() || contasolddiv < 0) return;
    const std::size_t k = std::min(static_cast<std::size_t>(contasolddiv), lista->size() - 1);
    lista->erase(lista->begin() + static_cast<std::ptrdiff_t>(k));
}

void camara::borrar_indicador(int division) {
    if (crowd::matrix_list* lista = indicators_of(flujo, division)) lista->clear();
}

void camara::place_indicator(int division, int n, plat::vec3 posicion) {
    crowd::matrix_list* lista = indicators_of(flujo, division);
    if (lista == nullptr || n < 0) return;
    if (static_cast<std::size_t>(n) >= lista->size()) {
        crear_indicador(posicion, division);
        return;
    }
    (*lista)[static_cast<std::size_t>(n)][3] = plat::vec4(posicion, 1.0f);
}
