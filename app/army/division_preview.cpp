/*
 * Both functions add the two offsets and turn a quarter about x, soldiers one way and shadows the
 * other.
 */
#include "app/army/division_preview.h"

plat::mat4 soldier_matrix(plat::vec3 o, plat::vec3 p) {
    return plat::trs(o + p, plat::euler_degrees({-90.0f, 0.0f, 0.0f}), plat::vec3(1.0f));
}

plat::mat4 shadow_matrix(plat::vec3 o, plat::vec3 p, plat::vec3 escala) {
    return plat::trs(o + p, plat::euler_degrees({90.0f, 0.0f, 0.0f}), escala);
}
