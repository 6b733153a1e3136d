#pragma once

#include <limits>
#include <span>

#include "battle/sim/soldados.h"

// The ground a selection's divisions cover in their formation boxes, world units: each
// spans its point plus and minus ceil(columnas / 2) slots of its spacing along x and
// ceil(filas / 2) along z.
namespace control {

// An extent along one axis, grown by centres and half sizes.
struct extension {
    float minimo = std::numeric_limits<float>::infinity();
    float maximo = -std::numeric_limits<float>::infinity();
    void include(float centro, float medio) {
        if (centro - medio < minimo) minimo = centro - medio;
        if (centro + medio > maximo) maximo = centro + medio;
    }
    float centre() const { return (minimo + maximo) / 2.0f; }
    float half() const { return (maximo - minimo) / 2.0f; }
};

// Half sizes of a division's formation box.
float box_half_x(const soldados::tipo_division& d);
float box_half_z(const soldados::tipo_division& d);

struct selection_box {
    extension x;
    extension z;
};
// The box around every listed division; indexes that name no division are left out.
selection_box box_of(const soldados& batalla, std::span<const int> seleccion);

}  // namespace control
