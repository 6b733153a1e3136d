/*
 * Enters the fixed obstacles of the battlefield into state the simulation shares. A building
 * becomes a rectangle in edificios, and the contact cells around it get occupant arrays; a tree
 * becomes a soldadovar whose index is inserted into its own cell and the neighbouring ones. Both
 * kinds depend on canted: a building lowers it by one, and the trees are numbered downwards from
 * just below the value it has when they are entered.
 */
#include "battle/sim/soldados.h"
#include "battle/sim/detmath.h"
#include "platform/core/log.h"

void soldados::enter_building(vec3 local, bool manzana) {
    const float lado = manzana ? 80000.0f : 10000.0f;
    const int celdas = manzana ? 101 : 13;
    // Shifting by 300 before scaling puts local x = 300 at 0, and x = 310 at 10 * milfloat.
    const float centro_x = (local.x - 300.0f) * milfloat;
    const float centro_z = (local.z - 300.0f) * milfloat;
    edificio casa;
    casa.rectangle = {centro_x - lado / 2.0f, centro_z - lado / 2.0f, lado, lado};
    edificios.push_back(casa);
    --canted;
    const int primera_x = sim::to_int((casa.rectangle.x - 15000.0f) / espacsold);
    const int primera_z = sim::to_int((casa.rectangle.y - 15000.0f) / espacsold);
    for (int k = 0; k < celdas; ++k) {
        for (int l = 0; l < celdas; ++l) {
            const int cx = primera_x + k;
            const int cz = primera_z + l;
            if (!usable_contact_cell(cx) || !usable_contact_cell(cz)) continue;
            // A cell that already has an array keeps it, so overlapping surroundings of two
            // buildings do not replace its occupants.
            if (posiciones2[cx][cz] == nullptr) posiciones2[cx][cz] = take_occupant_array();
        }
    }
}

void soldados::enter_trees(const std::vector<vec3>& troncos) {
    // The contact grid holds pointers to the tree cores, so the list is built only once.
    if (!arboles.empty()) {
        plat::log_error("trees entered twice; the second list is ignored");
        return;
    }
    std::size_t dentro = 0;
    for (const vec3& t : troncos) {
        if (t.x > 60.0f && t.x < 540.0f && t.z > 60.0f && t.z < 540.0f) ++dentro;
    }
    // Reserving the exact count keeps emplace_back from moving the trees, which would leave the
    // grid's pointers dangling. The insertion loop must therefore accept the same trunks as this
    // count.
    arboles.reserve(dentro);
    primer_arbol_ = canted - 1;
    for (const vec3& t : troncos) {
        if (!(t.x > 60.0f && t.x < 540.0f && t.z > 60.0f && t.z < 540.0f)) continue;
        soldadovar& arbol = arboles.emplace_back();
        // With canted at -2, successive trees get -3, -4 and -5.
        arbol.soy = primer_arbol_ - static_cast<int>(arboles.size() - 1);
        arbol.posiciones = {t.x * milfloat, 0.0f, t.z * milfloat};
        const int cx = contact_cell(arbol.posiciones.x);
        const int cz = contact_cell(arbol.posiciones.z);
        for (int a = -1; a <= 1; ++a) {
            for (int b = -1; b <= 1; ++b) {
                if (usable_contact_cell(cx + a) && usable_contact_cell(cz + b)) {
                    contact_cell_insert(cx + a, cz + b, arbol.soy);
                }
            }
        }
    }
}
