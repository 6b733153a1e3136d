// Instanced crowd drawing: when the walk leaves a division its lists are drawn, each
// non-empty list one instanced draw of a shared mesh (two on two-material models), baking
// the state and transition meshes the lists need on the way.

#include "battle/render/crowd/animation_tables.h"
#include "battle/render/crowd/baked_draw.h"
#include "battle/render/crowd/death_groups.h"
#include "battle/render/crowd/frame_walk.h"
#include "battle/render/crowd/life_bar.h"
#include "platform/render/graphics.h"

#include <algorithm>
#include <vector>

namespace crowd {

namespace {

using tipo_division = soldados::tipo_division;

// The pointer refers into the optional it was given, so it is valid only while that optional keeps
// its value. Null makes draw_baked skip the second sub-mesh.
const plat::render_params* second(const std::optional<plat::render_params>& rp) {
    return rp ? &*rp : nullptr;
}

void draw_static(plat::graphics& g, const std::shared_ptr<plat::mesh>& mes, const matrix_list& l,
                 const division_drawing& dd, const plat::render_params& rp,
                 const plat::render_params* rpb) {
    if (mes && !l.empty()) draw_baked(g, *mes, dd.materialauxiliar, l, rp, rpb);
}

// Step 1 of the flush: dying bodies and those lying on the ground.
void draw_deaths(paso_frame& p, division_drawing& dd) {
    bake_set* set = dd.baked;
    listas_division& l = dd.listas;
    // A positive dframes is required because the offsets and the wrap test work on that cycle
    // length.
    if (set == nullptr || set->dframes <= 0 || !dd.rp || !dd.rplejos) return;
    const bool alguno = !l.transformListDeath.empty() || !l.transformListDeath2.empty() ||
                        !l.transformListDeath3.empty() || !l.transformListDeathSuelo.empty() ||
                        !l.transformListDeathSuelo2.empty() || !l.transformListDeathSuelo3.empty();
    if (!alguno) return;
    const contadores_frame& c = p.e.contadores;
    // This runs before the graphics test, so bodies change lists and sink even when nothing is
    // drawn. It also runs before the draws, so a group whose clip has just wrapped is shown lying
    // instead of starting its death again.
    hand_over_or_sink(l, set->dframes, c.contframe, c.frameant, p.pasos.dt);
    if (p.g == nullptr) return;
    for (int grupo = 0; grupo < 3; ++grupo) {
        draw_static(*p.g, set->messdeathsuelo, lying_list(l, grupo), dd, *dd.rp, second(dd.rp2));
    }
    // These are the offsets death_group and hand_over_or_sink use; the three must agree, or a body
    // would join a group at the wrong point of its clip. With 30 frames the groups play at the
    // counter, the counter + 10 and the counter + 20.
    const desfases_muerte k = death_offsets(set->dframes);
    const plat::render_params& rp = *dd.rplejos;
    const plat::render_params* rpb = second(dd.rp2lejos);
    // The final true skips the release check, so a death mesh is kept while its list is empty.
    if (set->danimacion1) set->danimacion1->imprimir(*p.g, l.transformListDeath, c.contframe, rp, rpb, true);
    if (set->danimacion2) {
        set->danimacion2->imprimir(*p.g, l.transformListDeath2, c.contframe + k.k1, rp, rpb, true);
    }
    if (set->danimacion3) {
        set->danimacion3->imprimir(*p.g, l.transformListDeath3, c.contframe + k.k2, rp, rpb, true);
    }
}

// Step 2 of the flush, on refresh frames.
void set_life_bar(const division_en_curso& dv) {
    division_drawing& dd = *dv.dd;
    const float v = life_bar_value(dv.vida_viva, dv.td->totalvida);
    // An unchanged value leaves the transform alone. The value is an exact copy of the last one
    // stored, so plain equality is enough.
    if (v == dd.barravidavalor) return;
    dd.barravidavalor = v;
    if (plat::scene_object* barra = dv.dd->barravida.get()) {
        // Scale and position change together to hold the left end still. For a bar one unit wide
        // about its centre, v = 1 spans -2 to 2, and v = 0.5 gives width 2 centred at -1, spanning
        // -2 to 0.
        barra->transform().set_local_scale({4.0f * v, 1.0f, 1.0f});
        barra->transform().set_local_position({2.0f * (v - 1.0f), 9.5f, -1.0f});
    }
}

bool contains(std::span<const int> v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// The local player's own selection outlines its shadows; the enemy it chose, or failing
// that the enemies it has selected, get the enemy outline.
const plat::render_params& shadow_params(const paso_frame& p, int division) {
    const battle_drawing::entrada_frame& en = p.d.entrada;
    if (contains(en.amigosseleccionados, division)) return p.d.rpseleccionar;
    // A chosen enemy takes precedence over the selected list: while divenemiga is set, only that
    // division gets the enemy outline.
    const bool enemiga = en.divenemiga != -1 ? en.divenemiga == division
                                             : contains(en.enemigosseleccionados, division);
    return enemiga ? p.d.rpseleccionar2 : p.d.rpsombra;
}

// Step 5: where the selected division's soldiers are going.
void draw_destinations(paso_frame& p, const division_en_curso& dv) {
    const tipo_division& td = *dv.td;
    const matrix_list& puntos = dv.dd->puntosl;
    if (!contains(p.d.entrada.amigosseleccionados, dv.indice) || !p.d.bandera || puntos.empty()) return;
    // With the flags switched off, they still appear for a division whose divisione is -1 and
    // whose mododivision is set.
    if (!p.d.entrada.mostrarbanderas && !(td.divisione == -1 && td.mododivision)) return;
    p.g->draw_mesh_instanced(*p.d.bandera, 0, p.d.rpbandera, puntos);
}

}  // namespace

// Deaths and the life bar are handled even without graphics, because they carry state forward from
// frame to frame. The pool is drained last, after every draw of the division.
void flush_division(paso_frame& p, division_en_curso& dv) {
    division_drawing& dd = *dv.dd;
    draw_deaths(p, dd);
    if (p.refresco) set_life_bar(dv);
    if (p.g != nullptr) {
        if (dv.elegible) dd.imprimir_meshes(*p.g, p.e.contadores.contframe, p.e.contadores.contframe2);
        const matrix_list& sombras = dd.listas.transformList;
        if (dd.sombra && !sombras.empty()) {
            p.g->draw_mesh_instanced(*dd.sombra, 0, shadow_params(p, dv.indice), sombras);
        }
        draw_destinations(p, dv);
    }
    drain_pool(dd);
}

void draw_arrows(paso_frame& p) {
    matrix_list& flechas = p.e.transformListFlechas;
    if (p.g != nullptr && p.d.flechamesh && !flechas.empty()) {
        // Arrows beyond maxflechas are left out of the draw, which keeps the instance count within
        // that limit.
        const std::size_t n = std::min<std::size_t>(flechas.size(), estado_frame::maxflechas);
        p.g->draw_mesh_instanced(*p.d.flechamesh, 0, p.d.rpflecha,
                                 std::span<const plat::mat4>(flechas).first(n));
    }
    // Cleared whether or not it was drawn, so arrows do not pile up from one frame to the next.
    flechas.clear();
}

}  // namespace crowd

void division_drawing::imprimir_meshes(plat::graphics& g, int contframe, int contframe2) const {
    if (baked == nullptr || !rp || !rplejos) return;
    const crowd::listas_division& l = listas;
    const plat::render_params* rpb = crowd::second(rp2);
    const plat::render_params* rpblejos = crowd::second(rp2lejos);
    crowd::draw_static(g, baked->muylejos, l.transformListMuyLejos, *this, *rplejos, rpblejos);
    crowd::draw_static(g, baked->muylejoscombate, l.transformListMuyLejoscombate, *this, *rplejos,
                       rpblejos);
    // The records are called for empty lists too, since that is how their release checks get to
    // run. Near and far records follow separate counters, contframe and contframe2, and hold
    // separate meshes.
    for (int i = 0; i < sim::estadosbase; ++i) {
        const auto k = static_cast<std::size_t>(i);
        baked->animaciones[k].imprimir(g, l.transformListCerca[k], contframe, *rp, rpb, false);
        baked->animacioneslejos[k].imprimir(g, l.transformListCerca2[k], contframe2, *rplejos,
                                            rpblejos, false);
    }
    for (int a = 0; a < sim::estadosbase; ++a) {
        for (int b = 0; b < sim::estadosbase; ++b) {
            // A state has no transition into itself, so the diagonal has no slot.
            if (a == b) continue;
            const int indice = animation_index::transition(a, b);
            // Lists are indexed by the full animation index, where transitions follow the base
            // states, while the transition record counts from 0: with ten base states, index 10 is
            // slot 0.
            const int pos = indice - sim::estadosbase;
            const auto k = static_cast<std::size_t>(indice);
            baked->animacionestrans.imprimir(g, l.transformListCerca[k], contframe, *rp, rpb, pos, a, b);
            baked->animacionestranslejos.imprimir(g, l.transformListCerca2[k], contframe2, *rplejos,
                                                  rpblejos, pos, a, b);
        }
    }
}
