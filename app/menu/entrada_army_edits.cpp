// The ARMY section's editor: the army map built from the stored army, and every edit of
// it (add, king change, remove, move, formation change), each saved as it is accepted.

#include <algorithm>
#include <string>
#include <vector>

#include "app/army/army_loads.h"
#include "app/army/army_placement.h"
#include "app/army/division_preview.h"
#include "app/army/formation_geometry.h"
#include "app/army/pantallaarmy.h"
#include "app/army_normalisation.h"
#include "app/menu/entrada.h"
#include "app/menu/menu_objects.h"
#include "battle/sim/army_reader.h"
#include "battle/sim/game_codes.h"
#include "battle/sim/listasoldados.h"
#include "content/content_keys.h"
#include "platform/core/engine.h"
#include "platform/core/object_template.h"
#include "platform/core/waits.h"
#include "platform/prefs/prefs_store.h"
#include "platform/terrain/terrain.h"
#include "profile/preference_keys.h"

namespace {

using menu_objects::restart;
using menu_objects::set_text;
using menu_objects::show;

// The army map stands on the first battlefield.
constexpr int army_map_battlefield = 1;
constexpr int cuadrado = 2;
constexpr int ancho = 3;
constexpr const char* no_space = "Insufficient space";
constexpr const char* no_space_formation = "Insufficient space for this formation";

// The number in the name is the army slot, so "casilla7" gives 7. It is not the position in
// listaobjeto: with casilla0 to casilla4 on the map, removing casilla2 leaves casilla3 at index 2.
// A name with no digits after the prefix makes std::stoi throw.
int slot_of(const plat::scene_object& o, std::string_view prefix) {
    return std::stoi(o.name().substr(prefix.size()));
}

// Drops the height; the y of the result is the world z, so callers read p.y as depth.
plat::vec2 ground_xz(plat::vec3 p) { return {p.x, p.z}; }

// The scale of the "plataforma" child is the division's footprint. Without that child the box has
// zero size but keeps its position.
army_map::division_box box_of(const plat::scene_object& o) {
    const plat::scene_object* plataforma = o.find_child("plataforma");
    const plat::vec3 s = plataforma != nullptr ? plataforma->transform().local_scale() : plat::vec3(0.0f);
    return {ground_xz(o.transform().local_position()), {s.x, s.z}};
}

// A slot integer holds the x cell in thousands and the z cell in the last three digits, below the
// formation digit in the millions. The integer division clears the six cell digits: 123456789 with
// cells 12 and 7 becomes 123012007. Both cells must lie in 0 to 999, or x spills into the
// formation digit.
std::int32_t with_cells(std::int32_t valor, int x, int z) { return valor / 1000000 * 1000000 + x * 1000 + z; }

// A card's choice is under way for as long as this lives, however its routine ends.
struct choosing {
    // A handle rather than a pointer, because the menu can be destroyed before the task's frame is
    // released.
    plat::handle<entrada> menu;
    ~choosing() {
        if (entrada* e = menu.get()) e->eligiendo = false;
    }
};

}  // namespace

// Rebuilds the whole army text from the slots instead of patching it, so listadosold must already
// hold the edit when this is called. The text is refreshed even when there are no preferences to
// write to.
void entrada::guardar() {
    soldados = army_text_of(listadosold);
    if (prefs == nullptr) return;
    pref::write(*prefs, pref::soldados, soldados);
    prefs->save();
}

// contsoldaux is the count that ayuda_info passes on to the help texts, so it must follow contsold
// here.
void entrada::refresh_count() {
    set_text(infoestado_text, army_count_text(contsold));
    contsoldaux = contsold;
}

// Matches by address, since the slot in an object's name and its index in the list drift apart
// after a removal. Gives -1 for an object that is not in the list.
int entrada::index_of(const plat::scene_object& objeto) const {
    for (std::size_t i = 0; i < listaobjeto.size(); ++i) {
        if (listaobjeto[i].get() == &objeto) return static_cast<int>(i);
    }
    return -1;
}

// Rebuilds slots and objects from the stored text, one division per frame, with moving and
// choosing blocked until the end. Anything reached through a handle can vanish during a co_await,
// which is why pantallaarmy is fetched again after each wait instead of being kept as a pointer.
plat::routine entrada::crear_divisiones_mapa() {
    nomover = true;
    nomover2 = true;
    construyendo = true;
    listadosold = empty_army_slots();
    listaobjeto.clear();
    plat::scene_object* mapa = pantallaarmy.get();
    // The ground is loaded and instantiated only while terreno is empty; a later build reuses it.
    if (!terreno && mapa != nullptr) {
        auto carga = load_or_none<plat::object_template>(engine(), content::terrain_key(army_map_battlefield));
        std::shared_ptr<plat::object_template> suelo = co_await carga;
        mapa = pantallaarmy.get();
        if (suelo && mapa != nullptr) {
            plat::scene_object& campo = engine().instantiate(suelo->root(), mapa);
            terreno = campo.get_component_in_children<plat::terrain>(true);
            if (::pantallaarmy* p = pantallaarmyscript.get()) p->terreno = terreno;
        }
    }
    soldados = prefs != nullptr ? pref::read(*prefs, pref::soldados) : std::string(sim::default_army);
    // The one army reader: whole records only, at most 15, the king first.
    const std::vector<sim::army_record> registros = sim::read_army(soldados, 1, *listasoldado);
    const army_slots leidos = army_slots_of(registros);
    contsold = 0;
    puntoiniciocamara = plat::vec3(0.0f);
    for (const sim::army_record& r : registros) {
        mapa = pantallaarmy.get();
        // Ends the build if the map was destroyed, or if there is no division template to
        // instantiate.
        if (mapa == nullptr || !tipo2) co_return;
        plat::scene_object& division = engine().instantiate(tipo2->root(), mapa);
        listaobjeto.emplace_back(division);
        const placement_point p = world_position(r);
        division.transform().set_local_position({p.x, 0.0f, p.z});
        // Adds up the positions here and divides by the count after the loop, which gives the
        // camera the centre of the army: divisions at x 10 and 20 start it at 15.
        puntoiniciocamara += plat::vec3(p.x, 0.0f, p.z);
        // During the build the slot number equals the list index, because both lists are filled
        // from empty in the same order.
        division.set_name("casilla" + std::to_string(contsold));
        listadosold[static_cast<std::size_t>(contsold)] = leidos[static_cast<std::size_t>(contsold)];
        // posicion stands in for the card row that elegir_division and cambiar_rey_division pass
        // to the same call.
        auto preview = meter_division(division, listasoldado->devolver_soldado(r.tipo, r.fraccion).posicion);
        co_await preview;
        // The first record is the king, and his faction is what the cards compare against later.
        if (contsold == 0) fraccionrey = r.fraccion;
        ++contsold;
        co_await plat::next_frame{};
    }
    // An empty army would otherwise divide by zero.
    if (contsold > 0) puntoiniciocamara /= static_cast<float>(contsold);
    if (::pantallaarmy* p = pantallaarmyscript.get()) p->inicio(puntoiniciocamara, false);
    if (contsold > cantidaddivisiones - 1) ocultar_add();
    co_await plat::next_frame{};
    // Cleared before the cover fades out, so cards can be chosen from here on; the two movement
    // locks open just below.
    construyendo = false;
    start_routine(fundido(entrada1img, false, entrada1));
    nomover = false;
    nomover2 = false;
}

// Entry point of a card's choice. The card is named "mboton" plus its row in lista_soldados; a
// king's row replaces the present king, any other row adds a division.
void entrada::elegirboton(plat::scene_object& objeto) {
    // Nothing is chosen while the map is built or a previous choice is still placing.
    if (construyendo || eligiendo || listasoldado == nullptr) return;
    const int fila = std::stoi(objeto.name().substr(std::string("mboton").size()));
    if (fila < 0 || fila >= static_cast<int>(listasoldado->lista_soldados.size())) return;
    // Set before the task starts, so a second tap is refused at once. The choosing object at the
    // top of either task clears it again on every way out.
    eligiendo = true;
    if (listasoldado->lista_soldados[static_cast<std::size_t>(fila)].tipo == sim::troop::king) {
        start_task(cambiar_rey_division(fila));
    } else {
        start_task(elegir_division(fila));
    }
}

// Adds a division in the wide formation at the first free spot. The checks for a full army and for
// space come before anything is created, so a refusal leaves the map and the stored army
// unchanged.
plat::task<> entrada::elegir_division(int fila) {
    const choosing eleccion{*this};
    vibrarduro();
    click();
    const listasoldados::tiposoldado& row = listasoldado->lista_soldados[static_cast<std::size_t>(fila)];
    // Counts the occupied slots themselves; contsold is then set from this number.
    const int j = static_cast<int>(std::count_if(listadosold.begin(), listadosold.end(), [](std::int32_t v) { return v != empty_slot; }));
    plat::scene_object* mapa = pantallaarmy.get();
    if (j >= cantidaddivisiones || mapa == nullptr || !tipo2) co_return;
    const auto libre = std::find(listadosold.begin(), listadosold.end(), empty_slot);
    // The lowest empty slot is reused while the object goes to the end of listaobjeto. After
    // casilla2 is removed from five divisions, the next one is casilla2 again but sits at index 4.
    const int k = static_cast<int>(libre - listadosold.begin());
    std::vector<army_map::division_box> otras;
    for (const object_ref& o : listaobjeto) {
        if (const plat::scene_object* p = o.get()) otras.push_back(box_of(*p));
    }
    // The spot is searched with the footprint of the wide formation, for dragons too, although
    // their record stores another formation below.
    const army_map::free_spot sitio = army_map::scan_free_spot(army_map::posbase(ancho, row.tipo, row.cantdivision), otras);
    // A full map refuses the division instead of saving it over another.
    if (!sitio.free) {
        mensaje(no_space);
        co_return;
    }
    // j was counted before the addition, so with a limit of 15 a count of 14 means this division
    // fills the army.
    if (j == cantidaddivisiones - 1) ocultar_add();
    contsold = j + 1;
    plat::scene_object& division = engine().instantiate(tipo2->root(), mapa);
    division.transform().set_local_position({sitio.position.x, 0.0f, sitio.position.y});
    sim::army_record r;
    r.fraccion = row.fraccion;
    r.tipo = row.tipo;
    // Dragons are stored with formation 2 and keep it, since cambiar refuses to reform them.
    r.modo = row.tipo == sim::troop::dragon ? cuadrado : ancho;
    r.celda_a = x_cell_of(sitio.position.x);
    r.celda_b = z_cell_of(sitio.position.y);
    division.set_name("casilla" + std::to_string(k));
    listaobjeto.emplace_back(division);
    // Filled before the wait, so that a drag saved while the preview loads already includes the
    // new division.
    listadosold[static_cast<std::size_t>(k)] = record_integer(r);
    const plat::handle<plat::scene_object> nueva(division);
    auto preview = meter_division(nueva, fila);
    co_await preview;
    // The division may have been removed during the wait, so its handle is tested before the
    // camera is sent to it.
    if (::pantallaarmy* p = pantallaarmyscript.get(); p != nullptr && nueva) p->inicio(nueva->transform().position(), true);
    refresh_count();
    restart(efectoponer);
    guardar();
}

// Replaces the king in place: the casilla object, its position and its cells stay, while marker,
// flag, preview entry and model are swapped. Slot 0 and the front of listaobjeto belong to the
// king throughout, because quitar refuses slot 0.
plat::task<> entrada::cambiar_rey_division(int fila) {
    const choosing eleccion{*this};
    vibrarduro();
    click();
    const listasoldados::tiposoldado& row = listasoldado->lista_soldados[static_cast<std::size_t>(fila)];
    if (listaobjeto.empty() || !listaobjeto.front()) co_return;
    if (plat::scene_object* b = marcador0.get()) engine().destroy(*b);
    // The old entry must leave divisioneslis before its pointer is reset, since the erase looks it
    // up by that pointer.
    if (divisitontipo0) {
        if (plat::scene_object* f = divisitontipo0->bandera.get()) engine().destroy(*f);
        std::erase(divisioneslis, divisitontipo0);
        divisitontipo0.reset();
    }
    // The old king's model goes; the new one takes its place, formation and troop type.
    if (plat::scene_object* viejo = rey.get()) engine().destroy(*viejo);
    // Holds its own handle across the wait and tests it again afterwards.
    const object_ref casilla0 = listaobjeto.front();
    auto preview = meter_division(casilla0, fila);
    co_await preview;
    // Only the faction changes, from the hundred millions up; troop type, formation and cells are
    // the remainder. With faction 3, 512345678 becomes 312345678. A 32-bit slot has room for
    // factions up to 20 with any remainder.
    listadosold[0] = row.fraccion * 100000000 + listadosold[0] % 100000000;
    // Must precede actualizar_reyes, which copies this value to the open cards and the king's
    // picture.
    fraccionrey = row.fraccion;
    guardar();
    actualizar_reyes();
    if (::pantallaarmy* p = pantallaarmyscript.get(); p != nullptr && casilla0) p->inicio(casilla0->transform().position(), true);
}

// Removes a division together with its preview, marker and slot. divlista is owned through
// divisioneslis, so erasing it there can free it, and nothing after that line may touch divlista.
void entrada::quitar(plat::scene_object& objeto, tipo_division_entrada& divlista) {
    click();
    vibrar();
    show(controldivision, false);
    show(eliminardiv, false);
    // Read while the object still exists; the marker and the slot are found by this number further
    // down.
    const int a = slot_of(objeto, "casilla");
    // Slot 0 is the king, who can be replaced but not removed. The panels above are closed all the
    // same.
    if (a == 0) return;
    const int i = index_of(objeto);
    if (i < 0) return;
    listaobjeto.erase(listaobjeto.begin() + i);
    // The preview's own pose source and baked meshes go with it.
    if (plat::scene_object* fuente = divlista.pose_source.get()) engine().destroy(*fuente);
    divlista.lejos.reset();
    divlista.muylejos.reset();
    divlista.animacion.reset();
    std::erase_if(divisioneslis, [&divlista](const std::shared_ptr<tipo_division_entrada>& r) { return r.get() == &divlista; });
    engine().destroy(objeto);
    if (plat::scene_object* cuadro = cuadros.get()) {
        if (plat::scene_object* boton = cuadro->find_child("marcador" + std::to_string(a))) engine().destroy(*boton);
    }
    --contsold;
    // Only this slot is emptied. The others keep their numbers, because the names "casillaN" and
    // "markerN" on the map refer to them.
    listadosold[static_cast<std::size_t>(a)] = empty_slot;
    // Cards opened after this take the value through meter and offer adding again.
    armyfull = false;
    refresh_count();
    guardar();
    restart(efectoquitar);
}

// Despite the name, mover takes true as a spot the division may occupy. A vanished object
// contributes an empty box rather than being skipped, so that contobjecto still points at the same
// division in cajas.
bool entrada::chocar(int contobjecto) const {
    std::vector<army_map::division_box> cajas;
    for (const object_ref& o : listaobjeto) {
        const plat::scene_object* p = o.get();
        cajas.push_back(p != nullptr ? box_of(*p) : army_map::division_box{});
    }
    return army_map::chocar(cajas, static_cast<std::size_t>(contobjecto));
}

// Moves a division during a drag and on release. contobjeto is an index in listaobjeto, while the
// stored integer is found through the slot in the object's name. With recolocar set, an invalid
// spot is refused and undone; without it the division may hover there, and the stored cells stay
// as they were.
void entrada::mover(int contobjeto, plat::vec3 punto) {
    if (construyendo || contobjeto < 0 || contobjeto >= static_cast<int>(listaobjeto.size())) return;
    plat::scene_object* o = listaobjeto[static_cast<std::size_t>(contobjeto)].get();
    if (o == nullptr) return;
    const army_map::division_box caja = box_of(*o);
    // Limits the point using the division's own footprint size, before any test is made.
    const plat::vec2 p = army_map::clamp_move({punto.x, punto.z}, caja.size);
    // Recorded once at the start of a drag; later calls must not overwrite it with a spot that may
    // be invalid.
    if (!moviendo && !recolocar) posicionoriginal = o->transform().local_position();
    moviendo = true;
    const int slot = slot_of(*o, "casilla");
    // The object has to move before the check, because chocar reads the positions from the scene.
    o->transform().set_local_position({p.x, 0.0f, p.y});
    const bool valido = army_map::cells_in_area(p) && chocar(contobjeto);
    if (!valido) {
        if (recolocar) {
            mensaje(no_space);
            o->transform().set_local_position(posicionoriginal);
        }
    } else {
        // Each valid spot becomes the new fallback, so a bad release returns the division to the
        // last valid spot and not to where the drag began.
        posicionoriginal = o->transform().local_position();
        std::int32_t& valor = listadosold[static_cast<std::size_t>(slot)];
        valor = with_cells(valor, x_cell_of(p.x), z_cell_of(p.y));
        // Every valid spot is saved, also in the middle of a drag: a save costs about half
        // a millisecond (bench/army_map_bench.cpp).
        guardar();
    }
    recolocar = false;
    // Runs for accepted and refused moves alike, once the final position is set.
    reseat(contobjeto);
}

// Changes the formation if the new footprint, at the present position, stays inside the map and
// touches no other division. The king and dragons keep theirs. Nothing is stored or reformed until
// every check has passed.
void entrada::cambiar(plat::scene_object& objeto, tipo_division_entrada& nuevadiv, int ttnuevo) {
    const int slot = slot_of(objeto, "casilla");
    if (slot == 0 || nuevadiv.tipo == sim::troop::dragon) return;
    // A reference into the slots: the assignment further down edits the army itself, which guardar
    // then writes.
    std::int32_t& valor = listadosold[static_cast<std::size_t>(slot)];
    const sim::army_record r = record_of(valor);
    const listasoldados::tiposoldado& fila = listasoldado->devolver_soldado(r.tipo, r.fraccion);
    const plat::vec2 huella = army_map::posbase(ttnuevo, r.tipo, fila.cantdivision);
    const plat::vec2 p = ground_xz(objeto.transform().local_position());
    if (!army_map::footprint_inside(p, huella)) {
        mensaje(no_space_formation);
        return;
    }
    std::vector<army_map::division_box> otras;
    // Walks the slots and finds each object by name, leaving out the division's own slot, which
    // would overlap with itself.
    for (std::size_t s = 0; s < listadosold.size(); ++s) {
        if (static_cast<int>(s) == slot || listadosold[s] == empty_slot) continue;
        if (const plat::scene_object* o = pantallaarmy->find_child("casilla" + std::to_string(s))) otras.push_back(box_of(*o));
    }
    const int choques = army_map::footprint_overlaps(p, huella, otras);
    // One message per division in the way, so two overlaps open two boxes. Choosing the present
    // formation again ends here without saving.
    for (int c = 0; c < choques; ++c) mensaje(no_space_formation);
    if (choques > 0 || r.modo == ttnuevo) return;
    show_formation(ttnuevo);
    // Exchanges the millions digit only: 213045067 going from formation 3 to 5 becomes 215045067.
    valor = valor - r.modo * 1000000 + ttnuevo * 1000000;
    guardar();
    vibrar();
    click();
    reform(objeto, nuevadiv, ttnuevo);
}

// The order of the names is the order of the formation codes, starting at cuadrado: index 0 is
// code 2 and "largo" at index 3 is code 5. Reordering the array would mark the wrong button.
void entrada::show_formation(int m) {
    plat::scene_object* panel_formaciones = controldivision.get();
    if (panel_formaciones == nullptr) return;
    constexpr const char* botones[] = {"cuadrado", "ancho", "alto", "largo", "largoancho"};
    for (int i = 0; i < 5; ++i) {
        plat::scene_object* b = panel_formaciones->find_child(botones[i]);
        if (b == nullptr) continue;
        if (plat::scene_object* s = b->find_child("selec")) s->set_active(i + cuadrado == m);
        if (plat::scene_object* img = b->find_child("img")) img->set_active(false);
    }
}

// s is an index in listaobjeto; the marker and the stored record are looked up by slot. Dragons
// get no formation panel, in line with the refusal in cambiar.
void entrada::verinfodivision(int s) {
    if (s < 0 || s >= static_cast<int>(listaobjeto.size())) return;
    const plat::scene_object* o = listaobjeto[static_cast<std::size_t>(s)].get();
    if (o == nullptr) return;
    const int slot = slot_of(*o, "casilla");
    if (plat::scene_object* cuadro = cuadros.get()) {
        if (plat::scene_object* boton = cuadro->find_child("marcador" + std::to_string(slot))) {
            if (plat::scene_object* a = boton->find_child("activar")) a->transform().set_local_scale(plat::vec3(1.0f));
        }
    }
    if (record_of(listadosold[static_cast<std::size_t>(slot)]).tipo == sim::troop::dragon) show(controldivision, false);
}

// Takes the king's faction, not a card row.
void entrada::cambiar_rey(int idfraccion) {
    if (plat::image* img = infoestado_rey.get()) {
        img->set_sprite(engine().content().builtin<plat::sprite>(content::king_picture_name(idfraccion)));
    }
}
