/*
 * Translates between an order described by its kind and the two vectors, soldier and flag that the
 * queue carries. Encoding checks the ordering soldier first, then lets a helper for the kind check
 * its own values and fill the fields, and finally rejects numbers that are not finite. Reading
 * back relies on marks inside the vectors, so the helpers must never produce fields that kind_of
 * would take for another kind.
 */
#include "battle/sim/order_encoder.h"

#include <cmath>
#include <string>

#include "battle/sim/detmath.h"
#include "battle/sim/division_run.h"
#include "platform/core/log.h"

namespace sim {

namespace {

constexpr int attack_mark = -2;

// The index is validated first because division_of needs a reference into soldiers.
bool soldier_of_a_division(const soldados& batalla, int indice) {
    return valid_soldier(batalla, indice) &&
           division_of(batalla, batalla.soldiers[indice]) != nullptr;
}

void refuse(const std::string& why) { plat::log_warning("order refused: " + why); }

std::optional<order_fields> move_fields(const typed_order& o) {
    // The comparison is made after truncation, as in kind_of, so an origin x of -2.7 is refused as
    // well as -2.
    if (to_int(o.origen.x) == attack_mark) {
        refuse("a move's origin x of " + std::to_string(o.origen.x) + " would mark an attack");
        return std::nullopt;
    }
    // The point's own y is dropped: a height of 3 would otherwise be read back as formation code
    // 3.
    return order_fields{{o.punto.x, 0.0f, o.punto.z}, o.tocado, o.origen, true};
}

std::optional<order_fields> attack_fields(const soldados& batalla, const typed_order& o) {
    if (!soldier_of_a_division(batalla, o.objetivo)) {
        refuse("attack on soldier " + std::to_string(o.objetivo) + ", which does not exist");
        return std::nullopt;
    }
    // An attack on soldier 57 carries the origin {-2, 0, 57}. Whether that soldier belongs to
    // another player is checked only when the order is executed.
    return order_fields{{o.punto.x, 0.0f, o.punto.z},
                        o.tocado,
                        {static_cast<float>(attack_mark), 0.0f, static_cast<float>(o.objetivo)},
                        true};
}

std::optional<order_fields> formation_fields(const typed_order& o) {
    if (!is_formation_code(o.formacion)) {
        refuse("formation code " + std::to_string(o.formacion) + " is not one of 2 to 6");
        return std::nullopt;
    }
    return order_fields{{o.punto.x, static_cast<float>(o.formacion), o.punto.z},
                        o.tocado,
                        {},
                        o.division};
}

}  // namespace

std::optional<order_fields> encode_order(const soldados& batalla, const typed_order& orden) {
    if (!soldier_of_a_division(batalla, orden.tocado)) {
        refuse("ordering soldier " + std::to_string(orden.tocado) + " is not in the battle");
        return std::nullopt;
    }
    std::optional<order_fields> campos;
    // A kind outside these cases leaves campos empty, and the caller gets nothing back.
    switch (orden.kind) {
        case order_kind::move: campos = move_fields(orden); break;
        case order_kind::attack: campos = attack_fields(batalla, orden); break;
        case order_kind::formation: campos = formation_fields(orden); break;
    }
    // No tick is known here, so 0 stands in for it; marcarmover tests the real one when the order
    // is queued.
    if (campos && !finite_order(*campos, 0.0f)) return std::nullopt;
    return campos;
}

bool queue_order(soldados& batalla, const typed_order& orden, float tiempo, int playermid) {
    const std::optional<order_fields> campos = encode_order(batalla, orden);
    if (!campos) return false;
    // marcarmover makes its own checks and returns nothing, so true means that the order was
    // encoded and passed on.
    batalla.marcarmover(campos->touch, campos->tocado, campos->touch2, tiempo, campos->division,
                        playermid);
    return true;
}

order_kind kind_of(const order_fields& campos) {
    // The formation code has to be tested first, since it decides the kind whatever the origin
    // holds.
    if (is_formation_code(formation_code_of(campos))) return order_kind::formation;
    if (to_int(campos.touch2.x) == attack_mark) return order_kind::attack;
    return order_kind::move;
}

int formation_code_of(const order_fields& campos) { return to_int(campos.touch.y); }

// Meaningful only when kind_of says attack; for a move this is just the origin's z.
int attack_target_of(const order_fields& campos) { return to_int(campos.touch2.z); }

bool finite_order(const order_fields& campos, float tiempo) {
    if (is_finite(campos.touch) && is_finite(campos.touch2) && std::isfinite(tiempo)) return true;
    refuse("its point, origin or tick is not a finite number");
    return false;
}

}  // namespace sim
