// The frame step: once a frame, between the engine's fixed steps and its drawing, the
// battle's state becomes a picture of its soldiers. The walk visits every soldier in array
// order, which keeps each division's soldiers together; each division's lists are kept as
// its soldiers pass and drawn when the walk leaves it.

#include "battle/render/crowd/frame_walk.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"


namespace crowd {

namespace {

constexpr float altura_a_oido = 0.5f;  // the hearing distance grows with the camera's height
constexpr float oido_minimo = 40.0f;
constexpr int ciclo_frame2 = 3;
constexpr int ciclo_frame3 = 11;
constexpr int frames_transicion = 9;

// Runs on refresh frames only, so the planes, camera position and band centre stay as they are in
// between.
void refresh_view(paso_frame& p, const plat::camera& vista) {
    adjust_near_distances(p.d.calidad, p.moviendo);
    const float posyc = p.d.entrada.posyc;
    p.e.refresco.distaplane = plane_margin(p.moviendo, posyc);
    p.e.planes = vista.planes();
    const plat::transform& t = vista.object().transform();
    const plat::vec3 posicion = t.position();
    p.d.poscamara = {posicion.x, posicion.y, posicion.z};
    // The bands are centred ahead of the camera by half its height: at `posyc` 20 the point lies
    // 10 units forward.
    p.e.poscamaracentro = posicion + t.forward() * (posyc * 0.5f);
    // A released box is taken up only on a refresh frame, and `end_frame` then reports that it was
    // applied.
    if (p.d.entrada.cuadro) {
        p.e.viewportBounds = *p.d.entrada.cuadro;
        p.aplicar_cuadro = true;
    }
}

// Steps 1 to 5.
paso_frame begin_frame(soldados& b, battle_drawing& d, const plat::camera& vista) {
    estado_frame& e = d.frame;
    paso_frame p(b, d, e);
    p.g = plat::graphics::of(d.engine());
    p.vista = &vista;
    p.moviendo = d.entrada.startMoving;
    d.informe.muertes.clear();
    d.informe.en_cuadro.clear();
    d.informe.cuadro_aplicado = false;
    ++e.contadorframe;
    const float posyc = d.entrada.posyc;
    p.refresco = refresh_frame(e.refresco, p.moviendo, posyc, b.tiempo, e.contadorframe);
    b.vista.distanciasonido = posyc * altura_a_oido + oido_minimo;
    e.contadorframe2 = (e.contadorframe2 + 1) % ciclo_frame2;
    e.contadorframe3 = (e.contadorframe3 + 1) % ciclo_frame3;
    // Copied before the flag is recomputed, so the walk learns of a clock change one frame after
    // it is detected.
    p.tiempo_cambio = e.cambiotiempo2;
    e.cambiotiempo2 = b.tiempo != e.ulttiempo;
    e.ulttiempo = b.tiempo;
    // Read once here, so the request holds for the whole walk until `end_frame` clears it.
    p.variedad = b.hacerentrada;
    if (p.refresco) refresh_view(p, vista);
    p.pasos = frame_steps(capped_frame_time(d.engine().time().delta_time()));
    return p;
}

void open_division(paso_frame& p, division_en_curso& dv, int indice) {
    // Starts from a blank record, or the last division's living count, life sum and clip flags
    // would leak into this one.
    dv = division_en_curso{};
    dv.indice = indice;
    dv.td = &p.b.divisioneslista[static_cast<std::size_t>(indice)];
    dv.dd = &p.d.divisiones[static_cast<std::size_t>(indice)];
    const int tipo = dv.td->tipobueno;
    dv.distancias = band_distances(tipo, p.d.calidad);
    dv.inclinacion = plat::euler_degrees({-model_tilt(tipo, dv.td->fraccion), 0.0f, 0.0f});
    dv.limite_pool = pool_limit(dv.td->soldados);
    dv.w0 = turn_blend(tipo);
    dv.elegible = dv.dd->eligible();
    const contadores_frame& c = p.e.contadores;
    dv.envuelta = c.frametope && wrapped(c.contframe, c.frameant, frames_transicion);
    read_fight_clips(p, dv);
    // The positions count along one division's lists, so they restart with each division.
    p.e.posiciones.reset();
}

// The instance matrix follows the drawn point and heading; an entry that changes list is
// inserted anew, so it must be up to date too. The shadow follows the drawn point.
void rebuild_matrices(const division_en_curso& dv, turno& t, lugar ahora) {
    soldier_drawing& sd = t.sd;
    const bool listado = ahora.en != banda::ninguna;
    // A soldier in no list keeps a stale matrix. Entering a list makes `ahora` differ from
    // `listado`, which rebuilds it before use.
    if (listado && (t.movido || t.girado || !(ahora == sd.listado))) {
        sd.matrix = instance_matrix(sd.posicionesimp, sd.rotacion, dv.inclinacion);
    }
    // Only the translation column changes; the flat rotation and scale from `place_deployed`
    // remain.
    if (t.movido || t.recien_visible) sd.sombramatrix[3] = plat::vec4(to_plat(sd.posicionesimp), 1.0f);
}

// The order matters. The fight sets the state before `hand_over` chooses the place, and the drawn
// position moves before the matrices are built from it.
void walk_living(paso_frame& p, division_en_curso& dv, turno& t) {
    look_at(p, dv, t);
    if (p.variedad) vary_idle(p, dv, t);
    animate_fight(p, dv, t);
    const lugar ahora = hand_over(p, dv, t);
    feed_ambient_sound(p, t);
    move_drawn(p, dv, t);
    rebuild_matrices(dv, t, ahora);
    const bool cambio = t.movido || t.girado;
    // Needs both the old and the new place, so `listado` is updated only afterwards; `sombra`
    // follows the same rule below.
    keep_listed(dv.dd->listas, p.e.posiciones, t.sd.listado, ahora, cambio, t.sd.matrix);
    t.sd.listado = ahora;
    keep_shadow(dv.dd->listas, p.e.posiciones, t.sd.sombra, t.v.visibles, t.movido, t.sd.sombramatrix);
    t.sd.sombra = t.v.visibles;
    dv.vida_viva += static_cast<float>(t.s.vida);
    ++dv.vivos_vistos;
}

void walk_dead(paso_frame& p, division_en_curso& dv, turno& t) {
    // Goes first, so an emptied division has already lost its flags and pool when the death is
    // handed over.
    tally_death(p, dv, t);
    hand_over_death(p, dv, t);
}

// Steps 6 to 20.
void walk_soldiers(paso_frame& p) {
    division_en_curso dv;
    // One index serves the soldier, its drawing and its view, so the three arrays must stay
    // aligned.
    for (std::size_t i = 0; i < p.b.soldiers.size(); ++i) {
        soldados::soldado& s = p.b.soldiers[i];
        if (s.variable.fijo == nullptr) continue;
        const int division = s.variable.fijo->division;
        // A change of division closes the old one and opens the next. Soldiers of one division
        // must be adjacent, or it would be flushed and opened twice.
        if (division != dv.indice) {
            if (dv.indice >= 0) flush_division(p, dv);
            open_division(p, dv, division);
        }
        turno t(s, p.d.soldiers[i], p.d.vistas[i]);
        if (s.variable.vivo) {
            walk_living(p, dv, t);
        } else if (!t.sd.procesarmuerte) {
            walk_dead(p, dv, t);
        }
    }
    // No later soldier triggers the flush of the last division, so it is done here; an empty walk
    // has nothing to flush.
    if (dv.indice >= 0) flush_division(p, dv);
}

// Step 21.
void end_frame(paso_frame& p) {
    estado_frame& e = p.e;
    if (p.refresco) settle_ambient_volumes(p);
    if (p.aplicar_cuadro) p.d.informe.cuadro_aplicado = true;
    e.mincerca = p.cercano_esperando;
    e.fingirar = turn_frames(p.pasos.dt);
    draw_arrows(p);
    // Advanced after the walk so that every division sees the same counts; the next frame's walk
    // then detects the wraps.
    advance_frame_counters(e.contadores, p.pasos.dt);
    if (p.variedad) {
        e.hacerentradasoldado = p.variedad_elegido;
        p.b.soldadosnoentrada.push_back(p.variedad_elegido);
        // Signed, so a list below its limit gives a negative number and nothing is erased. Two
        // entries over the limit remove the two oldest.
        const auto sobran = static_cast<std::ptrdiff_t>(p.b.soldadosnoentrada.size()) -
                            soldados::cansoldnoentrada;
        if (sobran > 0) {
            p.b.soldadosnoentrada.erase(p.b.soldadosnoentrada.begin(),
                                        p.b.soldadosnoentrada.begin() + sobran);
        }
        p.b.hacerentrada = false;
    }
    play_requested_sounds(p);
}

}  // namespace

plat::mat4 instance_matrix(soldados::vec3 pos, soldados::vec3 rotacion, plat::quat inclinacion) {
    // `rotacion` is a direction, not angles. The tilt stands on the right, so it acts on the model
    // first and the heading turns the result.
    const plat::quat giro = plat::look_rotation(to_plat(rotacion)) * inclinacion;
    plat::mat4 m = glm::mat4_cast(giro);
    m[3] = plat::vec4(pos.x, pos.y, pos.z, 1.0f);
    return m;
}

}  // namespace crowd

bool battle_drawing::frame_step() {
    // Returning here leaves the counters and the last report untouched. The null test must precede
    // the dereference of `entrada.vista` below.
    if (!b.empezada || b.haciendobucle || !todocargado || entrada.vista == nullptr) return false;
    crowd::paso_frame p = crowd::begin_frame(b, *this, *entrada.vista);
    crowd::walk_soldiers(p);
    crowd::end_frame(p);
    return true;
}
