/*
 * Drives the army map's camera, reads its touches and draws the division previews. update draws
 * and advances the animation clock, while late_update passes the fingers to touch_frame, which
 * sorts each gesture into a tap, a drag or a two-finger turn. seleccionado indexes both of
 * entrada's parallel lists, with -1 for no selection, and entrada itself carries out moves,
 * removals and formation changes. Camera gestures set targets (move2, altura2, posrc2) that the
 * camera eases towards, so code that places the camera outright has to set the targets as well.
 */
#include "app/army/pantallaarmy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "app/army/army_loads.h"
#include "app/army/division_preview.h"
#include "app/menu/army_layers.h"
#include "app/menu/entrada.h"
#include "app/menu/menu_objects.h"
#include "battle/control/camera/camara.h"
#include "battle/control/camera/gesture_rules.h"
#include "content/content_keys.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/scene_raycast.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/line_strip.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/terrain/terrain.h"
#include "platform/ui/text.h"

namespace {

constexpr float hold_seconds = 0.2f;
constexpr float pick_distance = 300.0f;
// The two heights overlap: at 6 or below only pick_close runs, above 20 only pick_far, and in
// between pick_far is the fallback when pick_close finds nothing.
constexpr float close_pick_height = 20.0f;
constexpr float far_pick_height = 6.0f;
constexpr float pan_follow = 0.25f;
constexpr float lod_near = 30.0f;
constexpr float lod_middle = 40.0f;
constexpr float pitch_limit = 60.0f;
constexpr int border_points = 41;
constexpr plat::vec4 border_colour{0.9529412f, 0.6117647f, 0.07058824f, 1.0f};

// The first finger still down gives the position and movement. An ended touch is left out at once,
// so the release frame already reads as not pressed, which touch_frame relies on.
pantallaarmy::press press_of(const plat::input* in) {
    pantallaarmy::press p;
    if (in == nullptr) return p;
    for (const plat::touch& t : in->touches()) {
        if (t.taken || t.phase == plat::touch_phase::ended || t.phase == plat::touch_phase::cancelled) continue;
        if (p.dedos == 0) {
            p.t0 = &t;
            p.position = t.position;
            p.delta = t.delta_position;
            p.moved = t.phase == plat::touch_phase::moved;
        } else if (p.dedos == 1) {
            p.t1 = &t;
        }
        ++p.dedos;
    }
    p.pressed = p.dedos > 0;
    return p;
}

bool touch_moved(const plat::touch* t) { return t != nullptr && t->phase == plat::touch_phase::moved; }

// Gives null for an index outside the list, so seleccionado can be passed in while it is -1.
tipo_division_entrada* record_at(entrada& e, int i) {
    if (i < 0 || i >= static_cast<int>(e.divisioneslis.size())) return nullptr;
    return e.divisioneslis[static_cast<std::size_t>(i)].get();
}

plat::scene_object* object_at(entrada& e, int i) {
    if (i < 0 || i >= static_cast<int>(e.listaobjeto.size())) return nullptr;
    return e.listaobjeto[static_cast<std::size_t>(i)].get();
}

plat::vec3 platform_scale(const plat::scene_object& o) {
    const plat::scene_object* p = o.find_child("plataforma");
    return p != nullptr ? p->transform().local_scale() : plat::vec3(0.0f);
}

void set_cloth(tipo_division_entrada& r, const std::shared_ptr<plat::texture>& t) {
    plat::renderer* tela = r.bandera2.get();
    if (tela != nullptr && t) tela->material(0)->set_main_texture(t);
}

}  // namespace

float pantallaarmy::pitch_at(float h) { return std::min(h / divisiorangulo + posrxcaum, pitch_limit); }

// The distance is signed: negative inside, 0 on the edge. With half (2, 1) about the origin, the
// point (5, 1) gives 3 and the centre gives -1.
float pantallaarmy::GetDistanceToRect(plat::vec2 centre, plat::vec2 half, plat::vec2 point) {
    const float dx = std::abs(point.x - centre.x) - half.x;
    const float dy = std::abs(point.y - centre.y) - half.y;
    return std::min(std::max(dx, dy), 0.0f) + glm::length(plat::vec2(std::max(dx, 0.0f), std::max(dy, 0.0f)));
}

float pantallaarmy::Angle(plat::vec2 pos1, plat::vec2 pos2) { return camara::Angle(pos1, pos2); }

float pantallaarmy::now() const { return static_cast<float>(engine().time().real_time_since_startup()); }

float pantallaarmy::ground(float x, float z) const {
    const plat::terrain* t = terreno.get();
    return t != nullptr ? t->height_at(x, z) : 0.0f;
}

void pantallaarmy::start() {
    const int w = std::max(plat::screen::width(), 1);
    const int h = std::max(plat::screen::height(), 1);
    factordy = static_cast<float>(w / h);
    // A swipe across the full width adds up to 1200 at any resolution. mindista is a thirtieth of
    // the height, 24 pixels on a 720 screen.
    multmovex = 1200.0f / static_cast<float>(w);
    mindista = static_cast<float>(h) / 30.0f;
    rotation = plat::euler_degrees({0.0f, 180.0f, 0.0f});
    transform().set_local_position({(tamanomapaxmin + tamanomapaxmax) / 2.0f, altura, (tamanomapazmin + tamanomapazmax) / 2.0f});
}

// update calls this until borde_ is set, so when the parent or the terrain is not there yet it is
// tried again next frame.
void pantallaarmy::border_line() {
    plat::scene_object* mapa = object().parent();
    if (mapa == nullptr || !terreno) return;
    plat::scene_object& borde = mapa->create_child("borde");
    borde.transform().set_local_rotation(plat::euler_degrees({90.0f, 0.0f, 0.0f}));
    auto& linea = borde.add_component<plat::line_strip>();
    linea.use_world_space = true;
    linea.alignment = plat::line_alignment::transform_z;
    linea.start_color = linea.end_color = border_colour;
    linea.start_width = linea.end_width = 1.0f;
    std::vector<plat::vec3> puntos;
    // The 0.1 keeps the line from sinking into the terrain. The last loop takes an eleventh point
    // because no further side follows to supply its end corner.
    const auto at = [&](float x, float z) { puntos.push_back({x, ground(x, z) + 0.1f, z}); };
    for (int k = 0; k < 10; ++k) at(sumax + 19.9f * k, sumay);
    for (int k = 0; k < 10; ++k) at(limx, sumay + 13.0f * k);
    for (int k = 0; k < 10; ++k) at(limx - 19.9f * k, limz);
    for (int k = 0; k <= 10; ++k) at(sumax, limz - 131.0f * k / 10.04f);
    linea.set_points(puntos);
    plat::set_layer(borde, army_layers::previews);
    borde_ = borde;
    // Started only once borde_ is set, since the task finds the line through that handle, and
    // checks it again after the load in case the border has gone.
    start_task(line_material());
}

plat::task<> pantallaarmy::line_material() {
    auto load = load_or_none<plat::material>(engine(), content::material_key("Materials/circulo"));
    std::shared_ptr<plat::material> m = co_await load;
    if (plat::scene_object* b = borde_.get(); b != nullptr && m) b->get_component<plat::line_strip>()->set_shared_material(m);
}

// Frames p: the camera is put on p and turned, then backs off along its own forward by h, or 3h
// when close, and stands h above the ground there. The targets get the same values, so no easing
// is left over. The first call uses a height of 40 whatever cerca says.
void pantallaarmy::inicio(plat::vec3 p, bool cerca) {
    float h = cerca ? 5.0f : 30.0f;
    if (inicioprimero) {
        p.z += 40.0f;
        h = 40.0f;
        inicioprimero = false;
    }
    altura = altura2 = h;
    posrxc = pitch_at(h);
    rotation = plat::euler_degrees({posrxc, 180.0f, 0.0f});
    posrc = posrc2 = 180.0f;
    transform().set_local_position({p.x, h, p.z});
    transform().set_local_rotation(rotation);
    const plat::vec3 f = transform().forward();
    const float s = cerca ? h * 3.0f : h;
    const float x = p.x - f.x * s;
    const float z = p.z - f.z * s;
    transform().set_local_position({x, ground(x, z) + h, z});
    move2 = transform().local_position();
}

void pantallaarmy::update() {
    entrada* e = entra.get();
    if (e == nullptr) return;
    if (!borde_ && terreno) border_line();
    if (e->nomover) return;
    draw_previews(*e);
    advance_clock();
}

void pantallaarmy::draw_previews(entrada& e) {
    plat::graphics* g = plat::graphics::of(engine());
    const plat::vec3 cam = transform().position();
    const int n = std::min(static_cast<int>(e.divisioneslis.size()), static_cast<int>(e.listaobjeto.size()));
    for (int i = n - 1; i >= 0; --i) {
        tipo_division_entrada& r = *e.divisioneslis[static_cast<std::size_t>(i)];
        plat::scene_object* o = object_at(e, i);
        if (o == nullptr) continue;
        if (g != nullptr && r.modoinsta && r.rp) {
            // altura replaces the camera's world height, so the ground under the camera does not
            // affect the detail. Below 30 the animated pose is drawn, below 40 lejos, beyond that
            // muylejos; a preview without animacion uses lejos close up too.
            const float d = glm::distance(plat::vec3(cam.x, altura, cam.z), o->transform().position());
            if (d < lod_near && r.animacion) {
                r.animacion->imprimir(*g, r.modo1, contframe, *r.rp, r.rp2 ? &*r.rp2 : nullptr, true);
            } else if (const auto& malla = d < lod_middle ? r.lejos : r.muylejos) {
                g->draw_mesh_instanced(*malla, r.materialauxiliar ? 1 : 0, *r.rp, r.modo1);
                if (r.materialauxiliar && r.rp2) g->draw_mesh_instanced(*malla, 0, *r.rp2, r.modo1);
            }
        }
        if (g != nullptr && sombramesh) {
            plat::render_params sombra;
            sombra.material = i == seleccionado ? materialseleccion : materialsombra;
            sombra.layer = army_layers::previews;
            g->draw_mesh_instanced(*sombramesh, 0, sombra, r.sombras);
        }
        for (const auto& b : {r.bandera, r.banderanueva}) {
            if (plat::scene_object* f = b.get()) f->transform().set_rotation(transform().rotation());
        }
    }
}

// frame_tiempo climbs by velfot a second and restarts on reaching velfot, so the loop lasts about
// a second. contframe goes up by one per change of frame, however many frames were passed: at
// velfot 30 a delta of 0.1 s moves frame by 3 but contframe by 1.
void pantallaarmy::advance_clock() {
    if (frame != frameant) {
        frameant = frame;
        ++contframe;
    }
    const float t = frame_tiempo + engine().time().delta_time() * static_cast<float>(velfot);
    frame_tiempo = t >= static_cast<float>(velfot) ? 0.0f : t;
    frame = static_cast<int>(frame_tiempo);
}

std::optional<plat::raycast_hit> pantallaarmy::scene_hit(plat::vec2 screen) const {
    const plat::camera* c = camera.get();
    if (c == nullptr) return std::nullopt;
    return plat::raycast(engine(), c->screen_point_to_ray({screen.x, screen.y, 0.0f}));
}

void pantallaarmy::late_update() {
    entrada* e = entra.get();
    if (e == nullptr) return;
    if (e->nomover || e->nomover2) {
        // Ending the gesture here makes a finger that is still down begin a new one once the map
        // is free again.
        isPanning = false;
        return;
    }
    touch_frame(*e);
}

// A gesture runs from the first pressed frame to the release, and its flags are cleared at the
// start. mover marks a drag, tocar a tap or hold and rotar two fingers; seleccionar means tap has
// run, semarco that the finger now carries the selected division, and semovio that a division was
// moved.
void pantallaarmy::touch_frame(entrada& e) {
    const press p = press_of(toques);
    if (p.pressed && !isPanning) {
        mover = tocar = rotar = seleccionar = semarco = semovio = false;
        e.moviendo = e.recolocar = false;
        mouseOrigin = p.position;
        TouchTime = now();
        isPanning = true;
    }
    // Once a hold has picked a division, this clears tocar and measures distance and time afresh
    // from here, so the same finger can go on to drag it.
    if (p.pressed && isPanning && seleccionar && semarco && tocar && scene_hit(p.position)) {
        mouseOrigin = p.position;
        tocar = false;
        TouchTime = now();
    }
    if (isPanning && !mover && !tocar && !rotar) {
        if (p.dedos == 1) {
            if (p.moved && glm::distance(mouseOrigin, p.position) > mindista) {
                mover = true;
                move2 = transform().local_position();
            } else if (now() - TouchTime > hold_seconds) {
                tocar = true;
            }
        } else if (p.dedos == 2) {
            rotar = true;
            primermovimiento = true;
        } else if (!p.pressed) {
            tocar = true;
        }
    }
    if (!isPanning) primermovimiento = true;
    // tap sets seleccionar, so it runs once per gesture and later frames take the first branch.
    if (!tocar || seleccionar) {
        if (p.pressed && mover && p.dedos == 1 && semarco) {
            drag_division(e, p.position);
        } else if (p.pressed && mover && p.dedos == 1) {
            if (p.moved) pan_step(p.delta);
            follow_pan();
            primermovimiento = true;
        } else if (p.pressed && p.dedos == 2) {
            pinch_and_turn(*p.t0, *p.t1);
            // Lets the gesture carry on as a one-finger drag when one of the two fingers lifts.
            mover = true;
        }
    } else {
        tap(e, p);
    }
    // On release after a move, recolocar is raised and the division is moved once more to where it
    // already stands. The test needs isPanning, so it must come before the line that clears it.
    if (semovio && isPanning && !p.pressed) {
        if (plat::scene_object* o = object_at(e, seleccionado)) {
            e.recolocar = true;
            e.mover(seleccionado, o->transform().local_position());
        }
    }
    if (!(p.pressed && isPanning)) isPanning = false;
}

// Places the division off the touched point, along the camera's horizontal forward, by multmovcam
// times the distance to that point. The height stays that of the touched point.
void pantallaarmy::drag_division(entrada& e, plat::vec2 screen) {
    primermovimiento = true;
    if (seleccionado < 0) return;
    const std::optional<plat::raycast_hit> h = scene_hit(screen);
    if (!h) return;
    const plat::vec3 cam = transform().position();
    const float l = glm::distance(cam, h->point);
    const plat::vec3 f = transform().forward();
    e.mover(seleccionado, {h->point.x + f.x * multmovcam * l, h->point.y, h->point.z + f.z * multmovcam * l});
    semovio = true;
}

// Moves only the target. The step grows with height: at altura 30, k is 0.29, so on a screen 1200
// pixels wide a delta.x of 10 shifts move2 by 2.9 along right, against the finger.
void pantallaarmy::pan_step(plat::vec2 delta) {
    const float k = altura / 120.0f + 0.04f;
    const plat::vec3 f = transform().forward();
    const plat::vec3 r = transform().right();
    const plat::vec3 cam = transform().local_position();
    const float x = move2.x - multmovex * (factordy * delta.y * k * f.x) - multmovex * (k * delta.x * r.x);
    const float z = move2.z - multmovex * (factordy * delta.y * k * f.z) - multmovex * (k * delta.x * r.z);
    // A step past a limit is refused only if it also leads further out than the camera is, so a
    // camera outside the map can come back. One refused axis stops both.
    const bool falla_x = (x > tamanomapaxmax && x > cam.x) || (x < tamanomapaxmin && x < cam.x);
    const bool falla_z = (z > tamanomapazmax && z > cam.z) || (z < tamanomapazmin && z < cam.z);
    if (!falla_x && !falla_z) {
        move2.x = x;
        move2.z = z;
    }
}

// Covers a quarter of the remaining way per call: from 8 units off it moves 2, then 1.5. It also
// runs while the finger rests, so the camera catches up.
void pantallaarmy::follow_pan() {
    const plat::vec3 cam = transform().local_position();
    const float x = cam.x + (move2.x - cam.x) * pan_follow;
    const float z = cam.z + (move2.z - cam.z) * pan_follow;
    transform().set_local_position({x, ground(x, z) + altura, z});
}

void pantallaarmy::pinch_and_turn(const plat::touch& a, const plat::touch& b) {
    // A new turn starts from the current height and heading, or old targets would pull the camera
    // at once. If the centre ray misses, the former orbit point is kept.
    if (primermovimiento) {
        altura2 = altura;
        posrc2 = posrc;
        const plat::vec2 centro{plat::screen::width() / 2.0f, plat::screen::height() / 2.0f};
        if (const auto h = scene_hit(centro)) orbitPosition = h->point;
        rotation = plat::euler_degrees({posrxc, posrc, 0.0f});
    }
    const bool movida = touch_moved(&a) || touch_moved(&b);
    if (movida) {
        // The battle camera's reading of two fingers: the same gates and ratios.
        const control::two_finger_reading r = control::read_two_fingers(a, b, primermovimiento, mismomovimiento);
        if (r.zoomed) altura2 = std::clamp(altura2 - r.pinchDistanceDelta, alturaminima, alturamaxima);
        mismomovimiento = r.zoomed;
        posrc2 -= r.turnAngleDelta;
    }
    // Two resting fingers make the next frame a fresh start, which resets the targets and so ends
    // any easing still under way.
    primermovimiento = !movida;
    altura = std::clamp(altura + (altura2 - altura) * 0.25f, alturaminima, alturamaxima);
    posrxc = pitch_at(altura);
    posrc += (posrc2 - posrc) * 0.25f;
    rotation = plat::euler_degrees({posrxc, posrc, 0.0f});
    const plat::vec3 cam = transform().local_position();
    const float d = glm::distance(plat::vec3(cam.x, ground(cam.x, cam.z) + altura, cam.z), orbitPosition);
    // Steps back d from the orbit point along the new rotation. The height is then taken from the
    // ground, which can shift what the screen centre shows, so the orbit point is read again
    // below.
    plat::vec3 nueva = orbitPosition + rotation * plat::vec3(0.0f, 0.0f, -d);
    nueva.y = ground(nueva.x, nueva.z) + altura;
    transform().set_local_position(nueva);
    transform().set_local_rotation(rotation);
    const plat::vec2 centro{plat::screen::width() / 2.0f, plat::screen::height() / 2.0f};
    if (const auto h = scene_hit(centro)) orbitPosition = h->point;
    move2 = transform().local_position();
}

// With a division selected only that one can be picked, so a tap on another sends the selected one
// there instead of switching.
bool pantallaarmy::pick_candidate(int index) const { return seleccionado < 0 || index == seleccionado; }

// Expects picked at -1 and leaves it alone on a miss. Of the platforms hit, the one whose division
// is nearest the camera wins; a division without a platform cannot be picked here.
bool pantallaarmy::pick_close(entrada& e, const plat::ray& r, int& picked) const {
    const plat::vec3 cam = transform().position();
    float mejor = std::numeric_limits<float>::infinity();
    for (int i = 0; i < static_cast<int>(e.listaobjeto.size()); ++i) {
        plat::scene_object* o = object_at(e, i);
        plat::scene_object* plataforma = o != nullptr ? o->find_child("plataforma") : nullptr;
        if (plataforma == nullptr || !pick_candidate(i)) continue;
        // A collider only for this one ray.
        const bool tocado = plat::add_box_collider(*plataforma).raycast(r, pick_distance).has_value();
        plat::remove_box_collider(*plataforma);
        const float d = glm::distance(cam, o->transform().position());
        if (tocado && d < mejor) {
            mejor = d;
            picked = i;
        }
    }
    return picked >= 0;
}

bool pantallaarmy::pick_far(entrada& e, const plat::ray& r, int& picked) const {
    const std::optional<plat::raycast_hit> h = plat::raycast(engine(), r);
    if (!h) return false;
    const float l = glm::distance(transform().position(), h->point);
    const plat::vec2 punto{h->point.x, h->point.z};
    float mejor = std::numeric_limits<float>::infinity();
    for (int i = 0; i < static_cast<int>(e.listaobjeto.size()); ++i) {
        plat::scene_object* o = object_at(e, i);
        if (o == nullptr || !pick_candidate(i)) continue;
        const plat::vec3 pos = o->transform().position();
        const plat::vec3 s = platform_scale(*o);
        // The margin grows with distance to keep far divisions easy to touch: from 100 units away,
        // a platform 4 wide reaches 2 + 5 = 7 to each side.
        const plat::vec2 half{s.x / 2.0f + l / 20.0f, s.z / 2.0f + l / 20.0f};
        if (std::abs(punto.x - pos.x) >= half.x || std::abs(punto.y - pos.z) >= half.y) continue;
        // Ranked against the rectangle from the division's corner, as the map always has.
        const float d = GetDistanceToRect(plat::vec2(pos.x, pos.z) + half, half, punto);
        if (d < mejor) {
            mejor = d;
            picked = i;
        }
    }
    return picked >= 0;
}

// Runs on a hold or on a release, where no finger is left and the last mouseOrigin serves. After a
// hold on empty ground with nothing selected, tocar stays set, so one finger alone cannot pan
// until the next gesture.
void pantallaarmy::tap(entrada& e, const press& p) {
    mover = false;
    if (p.pressed) mouseOrigin = p.position;
    const plat::camera* c = camera.get();
    if (c == nullptr) return;
    const plat::ray r = c->screen_point_to_ray({mouseOrigin.x, mouseOrigin.y, 0.0f});
    int picked = -1;
    if (altura <= close_pick_height) pick_close(e, r, picked);
    if (picked < 0 && altura > far_pick_height) pick_far(e, r, picked);
    if (picked >= 0) {
        // deselegir and elegir both read seleccionado: the old index must stay until the first is
        // done, and the new one must be set before the second.
        if (plat::scene_object* o = object_at(e, seleccionado)) deselegir(*o);
        if (picked == seleccionado) {
            seleccionado = -1;
            click_and_vibrate();
        } else {
            seleccionado = picked;
            if (plat::scene_object* o = object_at(e, picked)) elegir(*o);
            semarco = true;
        }
    } else if (seleccionado >= 0 && !semarco) {
        if (const std::optional<plat::raycast_hit> h = plat::raycast(engine(), r)) {
            // A hold starts carrying the division, with the offset of drag_division, while a
            // released tap sends it straight to the touched point. Either way semovio makes
            // touch_frame settle it on release.
            if (p.pressed) {
                drag_division(e, mouseOrigin);
                semarco = true;
            } else {
                e.mover(seleccionado, h->point);
            }
            semovio = true;
        } else if (p.pressed) {
            semarco = true;
        }
        click_and_vibrate();
    }
    seleccionar = true;
    primermovimiento = true;
}

void pantallaarmy::click_and_vibrate() {
    if (entrada* e = entra.get()) {
        e->vibrar();
        e->click();
    }
}

// Needs seleccionado already set to this object's index. The number in the name, 12 in casilla12,
// is the place in listadosold; stoi throws if no digits follow the prefix.
void pantallaarmy::elegir(plat::scene_object& objeto) {
    entrada* e = entra.get();
    if (e == nullptr) return;
    click_and_vibrate();
    const int slot = std::stoi(objeto.name().substr(std::string("casilla").size()));
    // Index 0 gets neither the formation nor the delete controls. For the others the formation is
    // the millions digit of the slot's entry: 24000150 gives 24, then 4.
    if (seleccionado >= 1) {
        menu_objects::show(e->controldivision, true);
        menu_objects::show(e->eliminardiv, true);
        e->show_formation(e->listadosold[static_cast<std::size_t>(slot)] / 1000000 % 10);
    }
    e->verinfodivision(seleccionado);
    if (tipo_division_entrada* r = record_at(*e, seleccionado)) set_cloth(*r, r->matbandera2);
}

// Leaves seleccionado for the caller to change afterwards, as the first cloth goes back on the
// record it still points to. The slot's marker is hidden by a zero scale.
void pantallaarmy::deselegir(plat::scene_object& objeto) {
    entrada* e = entra.get();
    if (e == nullptr) return;
    menu_objects::show(e->controldivision, false);
    menu_objects::show(e->eliminardiv, false);
    const std::string slot = objeto.name().substr(std::string("casilla").size());
    if (plat::scene_object* cuadro = e->cuadros.get()) {
        if (plat::scene_object* b = cuadro->find_child("marcador" + slot)) {
            if (plat::scene_object* a = b->find_child("activar")) a->transform().set_local_scale(plat::vec3(0.0f));
        }
    }
    if (tipo_division_entrada* r = record_at(*e, seleccionado)) set_cloth(*r, r->matbandera1);
}

// Pressing the selected division's marker again deselects it. marcador3 stands for casilla3, and
// the object is looked up by that name because the number is a slot, not a place in listaobjeto.
void pantallaarmy::botondivision(plat::scene_object& boton) {
    entrada* e = entra.get();
    if (e == nullptr || e->construyendo) return;
    isPanning = false;
    const std::string casilla = "casilla" + boton.name().substr(std::string("marcador").size());
    if (plat::scene_object* o = object_at(*e, seleccionado)) {
        deselegir(*o);
        if (o->name() == casilla) {
            seleccionado = -1;
            return;
        }
    }
    for (int i = 0; i < static_cast<int>(e->listaobjeto.size()); ++i) {
        plat::scene_object* o = object_at(*e, i);
        if (o != nullptr && o->name() == casilla) {
            seleccionado = i;
            elegir(*o);
            return;
        }
    }
    seleccionado = -1;
}

void pantallaarmy::eliminar() {
    entrada* e = entra.get();
    plat::scene_object* o = e != nullptr ? object_at(*e, seleccionado) : nullptr;
    tipo_division_entrada* r = e != nullptr ? record_at(*e, seleccionado) : nullptr;
    // Without a selection there is nothing to delete.
    if (o == nullptr || r == nullptr) return;
    e->quitar(*o, *r);
    // Cleared after quitar so that later calls do not act on whatever then has this index.
    seleccionado = -1;
}

// The selection is kept, so another formation can be chosen straight away. The gesture is dropped
// even when nothing is selected.
void pantallaarmy::cambiar(int tiponuevo) {
    entrada* e = entra.get();
    plat::scene_object* o = e != nullptr ? object_at(*e, seleccionado) : nullptr;
    tipo_division_entrada* r = e != nullptr ? record_at(*e, seleccionado) : nullptr;
    isPanning = false;
    if (o == nullptr || r == nullptr) return;
    e->cambiar(*o, *r, tiponuevo);
}



void pantallaarmy::deseligirentrada() {
    entrada* e = entra.get();
    if (e == nullptr) return;
    if (plat::scene_object* o = object_at(*e, seleccionado)) deselegir(*o);
    seleccionado = -1;
}

// Instanced previews have no objects to switch, so draw_previews goes on drawing them until
// nomover is set.
void pantallaarmy::show_soldier_objects(bool shown) {
    entrada* e = entra.get();
    if (e == nullptr) return;
    for (const auto& r : e->divisioneslis) {
        if (r->modoinsta) continue;
        for (const auto& s : r->modo0) {
            if (plat::scene_object* o = s.get()) o->set_active(shown);
        }
    }
    if (plat::scene_object* k = e->rey.get()) k->set_active(shown);
}

void pantallaarmy::desactivarobjetos() { show_soldier_objects(false); }
void pantallaarmy::activarobjetos() { show_soldier_objects(true); }
