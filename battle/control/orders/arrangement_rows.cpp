// The arrangement buttons: the selected divisions lined up side by side in one row.
#include <limits>
#include <span>
#include <vector>

#include "battle/control/camera/camara.h"
#include "battle/control/flow/battle_flow.h"
#include "battle/control/orders/formation_orders.h"
#include "battle/control/camera/playable_square.h"
#include "battle/control/orders/selection_box.h"
#include "battle/sim/detmath.h"

namespace {

using vec3 = sim::vec3;
using control::keep_in_field;
using control::row_axis;

// A selected division as the row sees it, world units.
struct miembro {
    const soldados::tipo_division* d = nullptr;
    float s = 1.0f;       // slot spacing
    float medio_x = 0.0f;  // half extents of its slot box: columns span x, rows z
    float medio_z = 0.0f;
    vec3 colocado;         // its centre in the row
};

std::vector<miembro> members_of(const soldados& b, std::span<const int> seleccion) {
    std::vector<miembro> miembros;
    for (const int i : seleccion) {
        if (i < 0 || i >= static_cast<int>(b.divisioneslista.size())) continue;
        miembro m;
        m.d = &b.divisioneslista[i];
        m.s = static_cast<float>(m.d->separacion) / soldados::milfloat;
        m.medio_x = control::box_half_x(*m.d);
        m.medio_z = control::box_half_z(*m.d);
        miembros.push_back(m);
    }
    return miembros;
}

// The row's geometry along its axis ("along") and across it.
struct fila_divisiones {
    row_axis eje;
    bool lado_positivo;
    float centro_a = 0.0f;  // the selection box's centre, along and across
    float centro_c = 0.0f;
    float borde_mas = 0.0f;
    float borde_menos = 0.0f;

    float half_along(const miembro& m) const { return eje == row_axis::x ? m.medio_x : m.medio_z; }
    float half_across(const miembro& m) const { return eje == row_axis::x ? m.medio_z : m.medio_x; }
    float advance(const miembro& m) const {
        return static_cast<float>(eje == row_axis::x ? m.d->columnas : m.d->filas) * m.s;
    }
    vec3 world(float a, float c) const { return eje == row_axis::x ? vec3{a, 0, c} : vec3{c, 0, a}; }
};

fila_divisiones row_around_selection(const soldados& b, std::span<const int> seleccion,
                                     row_axis eje, bool lado_positivo) {
    const control::selection_box caja = control::box_of(b, seleccion);
    fila_divisiones f{eje, lado_positivo};
    f.centro_a = eje == row_axis::x ? caja.x.centre() : caja.z.centre();
    f.centro_c = eje == row_axis::x ? caja.z.centre() : caja.x.centre();
    f.borde_mas = f.centro_a;
    f.borde_menos = f.centro_a;
    return f;
}

// The unplaced division nearest to either edge of the row (the first found on a tie), and
// whether it goes to the + side.
struct eleccion {
    int k = -1;
    bool al_mas = true;
};

eleccion nearest_to_an_edge(const fila_divisiones& f, const std::vector<miembro>& miembros,
                            const std::vector<bool>& colocados) {
    eleccion e;
    float mejor = std::numeric_limits<float>::infinity();
    const vec3 mas = f.world(f.borde_mas, f.centro_c);
    const vec3 menos = f.world(f.borde_menos, f.centro_c);
    for (std::size_t k = 0; k < miembros.size(); ++k) {
        if (colocados[k]) continue;
        const float d_mas = sim::distance(miembros[k].d->punto, mas);
        const float d_menos = sim::distance(miembros[k].d->punto, menos);
        const float d = d_mas < d_menos ? d_mas : d_menos;
        if (d < mejor) {
            mejor = d;
            e = {static_cast<int>(k), !(d_mas > d_menos)};
        }
    }
    return e;
}

// The first division takes the middle; each later one joins the nearer end of the row.
void place_in_row(fila_divisiones& f, miembro& m, bool primero, bool al_mas) {
    const float a = f.half_along(m);
    float centro;
    if (primero) {
        centro = f.centro_a;
        f.borde_mas = f.centro_a + a;
        f.borde_menos = f.centro_a - a;
    } else if (al_mas) {
        centro = f.borde_mas + a;
        f.borde_mas += f.advance(m);
    } else {
        centro = f.borde_menos - a;
        f.borde_menos -= f.advance(m);
    }
    const float b = f.half_across(m);
    m.colocado = f.world(centro, f.lado_positivo ? f.centro_c + b : f.centro_c - b);
}

// A division no distance compares for (a point that is not a number) takes its turn in
// selection order; the order it gets is refused downstream as not finite.
eleccion first_unplaced(const std::vector<bool>& colocados) {
    for (std::size_t k = 0; k < colocados.size(); ++k) {
        if (!colocados[k]) return {static_cast<int>(k), true};
    }
    return {};
}

void build_row(fila_divisiones& f, std::vector<miembro>& miembros) {
    std::vector<bool> colocados(miembros.size(), false);
    for (std::size_t ronda = 0; ronda < miembros.size(); ++ronda) {
        eleccion e = nearest_to_an_edge(f, miembros, colocados);
        if (e.k < 0) e = first_unplaced(colocados);
        place_in_row(f, miembros[e.k], ronda == 0, e.al_mas);
        colocados[e.k] = true;
    }
}

// The whole row moves so that its extreme edges lie around the selection's centre, kept
// inside the field.
void shift_row_into_field(const fila_divisiones& f, std::vector<miembro>& miembros, int tamanomapa) {
    control::extension x;
    control::extension z;
    for (const miembro& m : miembros) {
        x.include(m.colocado.x, m.medio_x);
        z.include(m.colocado.z, m.medio_z);
    }
    const vec3 centro = f.world(f.centro_a, f.centro_c);
    const float dx = keep_in_field(centro.x, x.half(), tamanomapa) - x.centre();
    const float dz = keep_in_field(centro.z, z.half(), tamanomapa) - z.centre();
    for (miembro& m : miembros) m.colocado += vec3{dx, 0.0f, dz};
}

// Each division's own occupied formation stays inside the field.
vec3 division_in_field(const miembro& m, int tamanomapa) {
    const soldados::tipo_division& d = *m.d;
    const float hx = m.s * static_cast<float>(d.columnamaxima - d.columnaminima) / 2.0f;
    const float hz = m.s * static_cast<float>(d.filamaxima - d.filaminima) / 2.0f;
    return {keep_in_field(m.colocado.x, hx, tamanomapa), 0.0f,
            keep_in_field(m.colocado.z, hz, tamanomapa)};
}

control::sent_orders arrange_selection(camara& c, row_axis eje) {
    if (c.flujo == nullptr) return {};
    control::battle_flow& f = *c.flujo;
    c.mostrarbanderas = true;
    f.sonidomover();
    c.unsonido = true;
    if (!f.session.jugar && c.tocadoaux >= 0) f.ordenar(c.tocadoaux);
    c.isPanning = false;
    c.isZooming = false;
    c.moverte = false;

    const bool lado_positivo = f.session.local_slot(battle_session::slot_field::PlayerId) == 0;
    const control::sent_orders r = c.send_gesture_orders(
        control::arrangement_row(f.b, f.amigosseleccionados, eje, lado_positivo, c.tamanomapa));
    if (r.sent > 0) {
        c.vibrarduro();
        c.accionhecha = true;
    }
    return r;
}

}  // namespace

namespace control {

std::vector<sim::typed_order> arrangement_row(const soldados& b, std::span<const int> seleccion,
                                              row_axis eje, bool lado_positivo, int tamanomapa) {
    std::vector<miembro> miembros = members_of(b, seleccion);
    std::vector<sim::typed_order> orders;
    if (miembros.empty()) return orders;
    fila_divisiones f = row_around_selection(b, seleccion, eje, lado_positivo);
    build_row(f, miembros);
    shift_row_into_field(f, miembros, tamanomapa);
    for (const miembro& m : miembros) {
        sim::typed_order o;
        o.kind = sim::order_kind::move;
        o.tocado = m.d->soldado;
        o.punto = division_in_field(m, tamanomapa);
        orders.push_back(o);
    }
    return orders;
}

}  // namespace control

control::sent_orders camara::recolocardivisiones() { return arrange_selection(*this, row_axis::x); }

control::sent_orders camara::recolocardivisiones3() { return arrange_selection(*this, row_axis::z); }
