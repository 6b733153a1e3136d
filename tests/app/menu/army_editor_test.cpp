#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "army_rig.h"
#include "battle/sim/game_codes.h"
#include "platform/core/object_template.h"
#include "platform/physics/box_collider.h"
#include "platform/render/line_strip.h"
#include "platform/ui/scroll_view.h"

namespace {

using menu_test::army_rig;
using plat::vec3;

// The default army as the editor reads it: 14 divisions, the king in slot 0.
constexpr const char* wizards_slot3 = "153643280";

int count_of(const std::string& s, const std::string& part) {
    int n = 0;
    for (std::size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++n;
    return n;
}

// The ARMY button opens the map (with the help below ten wins), EXIT leaves it; the
// SOLDIERS button opens the categories, whose close leads back to the main menu; from the
// map the SOLDIERS button and an empty box of the bar open the categories, and MAP and
// their close lead back; the grouping tabs give four faction buttons a line or the nine
// troop types; a card list opens and closes.
TEST(ArmySection, EveryViewOpensAndClosesFromItsButtons) {
    army_rig r;
    r.load("tessavar");
    r.menu().customizearmy();
    EXPECT_FALSE(r.shown("ejercitoo")) << "nothing before the start-up has ended";
    ASSERT_TRUE(r.through_start_up());
    ASSERT_TRUE(r.ui.tap("customize"));
    EXPECT_TRUE(r.shown("ayuda1")) << "the help of the map for a new player";
    ASSERT_TRUE(r.run_until([&] { return r.menu().inicializado && !r.menu().construyendo; }));
    ASSERT_TRUE(r.ui.tap("ayuda1/cerrar"));
    r.frames(40);
    EXPECT_TRUE(r.shown("ejercitoo"));
    EXPECT_TRUE(r.shown("pantallaarmy"));
    EXPECT_FALSE(r.shown("entrada1")) << "the cover faded out once the map was built";
    EXPECT_FALSE(r.shown("objetos"));
    EXPECT_EQ(r.menu().listaobjeto.size(), 14u);
    EXPECT_EQ(r.menu().divisioneslis.size(), 14u);
    EXPECT_EQ(r.menu().divisioneslis.front()->tipo, sim::troop::king);
    EXPECT_EQ(r.menu().fraccionrey, 1);

    ASSERT_TRUE(r.ui.tap("soldadosholder/botonsoldados"));
    EXPECT_TRUE(r.shown("categoriasoldados"));
    EXPECT_FALSE(r.shown("pantallaarmy"));
    EXPECT_TRUE(r.menu().nomover);
    ASSERT_TRUE(r.ui.tap("botonmapa"));
    EXPECT_TRUE(r.shown("pantallaarmy"));
    EXPECT_FALSE(r.menu().nomover);
    ASSERT_TRUE(r.ui.tap("cuadros/divisionadd15"));
    EXPECT_TRUE(r.shown("categoriasoldados"));
    ASSERT_TRUE(r.ui.tap("finbotoncategoriasoldados"));
    EXPECT_TRUE(r.shown("cuadros"));
    EXPECT_FALSE(r.shown("categoriasoldados"));

    ASSERT_TRUE(r.ui.tap("soldadosholder/botonsoldados"));
    ASSERT_TRUE(r.ui.tap("botontipos"));
    EXPECT_EQ(pref::read(r.prefs, pref::esfracciones), 2);
    r.frames(1);
    EXPECT_EQ(r.menu().cuadrobotones->child_count(), 9u);
    EXPECT_TRUE(r.shown("mtipo9")) << "giants";
    ASSERT_TRUE(r.ui.tap("botonfracciones"));
    r.frames(1);
    EXPECT_EQ(r.menu().cuadrobotones->child_count(), 8u);
    const auto y_of = [&](const char* b) { return plat::find_by_path(r.e(), b)->get_component<plat::rect_transform>()->anchored_position().y; };
    EXPECT_EQ(y_of("mtipo1"), y_of("mtipo4")) << "four factions a line";
    EXPECT_LT(y_of("mtipo5"), y_of("mtipo1"));
    EXPECT_EQ(r.text_at("mtipo1/contbloqueo"), r.catalogo.lista_fracciones[0].txtbloqueo);
    ASSERT_TRUE(r.ui.tap("mtipo1"));
    r.frames(5);
    EXPECT_TRUE(r.shown("panel"));
    EXPECT_EQ(r.text_at("titulo_divisionzona"), "HUMANS");
    EXPECT_EQ(r.menu().contadorcuadors, 9);
    ASSERT_TRUE(r.ui.tap("finelegi"));
    EXPECT_FALSE(r.shown("panel"));
    r.frames(1);
    EXPECT_EQ(r.menu().viewscroll->child_count(), 0u);
    ASSERT_TRUE(r.ui.tap("finbotoncategoriasoldados"));
    ASSERT_TRUE(r.ui.tap("ejercitoo/fin"));
    EXPECT_FALSE(r.shown("ejercitoo"));
    EXPECT_TRUE(r.shown("objetos"));
    EXPECT_TRUE(r.shown("battle"));

    // SOLDIERS: the categories first; their close leaves the section.
    ASSERT_TRUE(r.ui.tap("soldiers"));
    EXPECT_TRUE(r.shown("categoriasoldados"));
    ASSERT_TRUE(r.ui.tap("finbotoncategoriasoldados"));
    EXPECT_FALSE(r.shown("ejercitoo"));
    EXPECT_TRUE(r.shown("objetos"));
    EXPECT_EQ(r.menu().listaobjeto.size(), 14u) << "leaving keeps the map";
}

// A scripted editing session by touches and buttons, each accepted edit saved at once,
// the refused ones changing nothing stored; the army then reads back the same after the
// menu is loaded again, and the battle's reader takes it whole.
TEST(ArmySection, AnEditingSessionIsSavedAsItGoesAndSurvivesAReload) {
    army_rig r;
    ASSERT_TRUE(r.open_army());
    EXPECT_EQ(r.stored(), std::string(sim::default_army));

    // Formations of the square infantry in slot 7: deep fits, line runs into its
    // neighbours, column fits.
    ASSERT_TRUE(r.ui.tap("cuadros/marcador7"));
    EXPECT_TRUE(r.shown("controldivision"));
    EXPECT_TRUE(r.shown("eliminardiv"));
    EXPECT_TRUE(r.shown("controldivision/cuadrado/selec"));
    ASSERT_TRUE(r.ui.tap("controldivision/alto"));
    EXPECT_EQ(r.slot(7).modo, 4);
    EXPECT_EQ(count_of(r.stored(), "114127324"), 1);
    EXPECT_TRUE(r.shown("controldivision/alto/selec"));
    EXPECT_FALSE(r.shown("controldivision/cuadrado/selec"));
    const std::string antes = r.stored();
    ASSERT_TRUE(r.ui.tap("controldivision/largo"));
    EXPECT_EQ(r.stored(), antes);
    EXPECT_FALSE(r.messages().empty());
    EXPECT_EQ(r.messages().front(), "Insufficient space for this formation");
    ASSERT_TRUE(r.ui.tap("controldivision/largoancho"));
    EXPECT_EQ(r.slot(7).modo, 6);
    ASSERT_TRUE(r.ui.tap("controldivision/ancho"));
    ASSERT_TRUE(r.ui.tap("controldivision/cuadrado"));
    EXPECT_EQ(r.slot(7).modo, 2);
    tipo_division_entrada& siete = *r.menu().divisioneslis[7];
    EXPECT_EQ(siete.soldados.size(), static_cast<std::size_t>(siete.cantidad));

    // The king has no formation panel nor delete button.
    ASSERT_TRUE(r.ui.tap("cuadros/marcador0"));
    EXPECT_FALSE(r.shown("controldivision"));
    EXPECT_FALSE(r.shown("eliminardiv"));
    EXPECT_EQ(r.map().seleccionado, 0);

    // Removing the wizards of slot 3 leaves the slot empty; the first add takes it.
    ASSERT_TRUE(r.ui.tap("cuadros/marcador3"));
    const plat::handle<plat::scene_object> pose(r.menu().divisioneslis[3]->pose_source);
    ASSERT_TRUE(r.ui.tap("eliminardiv"));
    r.frames(1);
    EXPECT_EQ(r.menu().listadosold[3], -1);
    EXPECT_EQ(count_of(r.stored(), wizards_slot3), 0);
    EXPECT_EQ(r.text_at("infoestado/ejercito/valorzona"), "13/15");
    EXPECT_EQ(r.menu().listaobjeto.size(), 13u);
    EXPECT_EQ(r.menu().divisioneslis.size(), 13u);
    EXPECT_FALSE(pose) << "the removed preview's pose source goes with it";
    EXPECT_FALSE(r.shown("cuadros/marcador3"));
    EXPECT_EQ(r.map().seleccionado, -1);
    r.map().eliminar();
    r.map().cambiar(4);
    EXPECT_EQ(r.menu().listaobjeto.size(), 13u) << "without a selection the buttons do nothing";

    // Two infantry divisions from the Humans' cards: slot 3, then slot 14, which fills the army.
    ASSERT_TRUE(r.open_cards(true, 1));
    ASSERT_TRUE(r.ui.tap(r.card_path(1, 1, "boton_selec")));
    ASSERT_TRUE(r.run_until([&] { return !r.menu().eligiendo; }));
    EXPECT_EQ(r.menu().listadosold[3], 113077627) << "the first free spot of the scan";
    EXPECT_EQ(r.stored().substr(27, 9), "113077627") << "slot order: after slot 2's record";
    ASSERT_TRUE(r.ui.tap(r.card_path(1, 1, "boton_selec")));
    ASSERT_TRUE(r.run_until([&] { return !r.menu().eligiendo; }));
    EXPECT_EQ(r.menu().listadosold[14], 113227627) << "right of the first";
    EXPECT_TRUE(r.menu().armyfull);
    EXPECT_EQ(r.text_at("infoestado/ejercito/valorzona"), "15/15");
    EXPECT_EQ(r.card(1, 1).face().info, "FULL ARMY");
    EXPECT_FALSE(r.shown(r.card_path(1, 1, "boton_selec")));
    EXPECT_TRUE(r.shown(r.card_path(0, 1, "info"))) << "the current king reads SELECTED";
    EXPECT_EQ(r.card(0, 1).face().info, "SELECTED");
    r.menu().elegirboton(plat::find_by_path(r.e(), "mboton" + std::to_string(r.catalogo.devolver_soldado(1, 1).posicion))[0]);
    ASSERT_TRUE(r.run_until([&] { return !r.menu().eligiendo; }));
    EXPECT_EQ(r.stored_records().size(), 15u) << "a full army takes no more";

    // The king of the Barbarians from the troop types' Kings, unlocked with gold first.
    ASSERT_TRUE(r.ui.tap("finelegi"));
    const listasoldados::tiposoldado& rey4 = r.catalogo.devolver_soldado(0, 4);
    ASSERT_FALSE(rey4.desbloqueado);
    pref::write(r.prefs, pref::gold, rey4.precio);
    ASSERT_TRUE(r.open_cards(false, 0));
    r.scroll_to(0, 4);
    ASSERT_TRUE(r.ui.tap(r.card_path(0, 4, "boton_compraroro")));
    ASSERT_TRUE(r.ui.tap("confirmarcompra/confirmar"));
    EXPECT_EQ(pref::read(r.prefs, pref::gold), 0);
    EXPECT_EQ(r.text_at(r.card_path(0, 4, "boton_selec")), "CHANGE KING");
    ASSERT_TRUE(r.ui.tap(r.card_path(0, 4, "boton_selec")));
    ASSERT_TRUE(r.run_until([&] { return !r.menu().eligiendo; }));
    EXPECT_EQ(r.stored().substr(0, 9), "401587199");
    EXPECT_EQ(r.menu().fraccionrey, 4);
    EXPECT_EQ(r.menu().divisioneslis.front()->tipo, sim::troop::king);
    EXPECT_EQ(r.menu().divisioneslis.size(), 15u);
    EXPECT_EQ(r.card(0, 4).face().info, "SELECTED");
    EXPECT_EQ(r.card(0, 1).face().info, "") << "the old king no longer reads SELECTED";
    EXPECT_TRUE(r.shown(r.card_path(0, 1, "boton_selec")));
    ASSERT_TRUE(r.ui.tap("finelegi"));
    ASSERT_TRUE(r.ui.tap("botonmapa"));

    // Touches on the map: a tap on the ground sends the selected division there; a tap
    // onto another division is refused and the division goes back.
    r.map().inicio({300.0f, 0.0f, 205.0f}, false);
    ASSERT_TRUE(r.ui.tap("cuadros/marcador7"));
    r.touch(r.on_screen({300.0f, 0.0f, 160.0f}));
    const plat::vec3 llegada = r.division(7).transform().local_position();
    EXPECT_NEAR(llegada.x, 300.0f, 1.0f);
    EXPECT_NEAR(llegada.z, 160.0f, 1.0f);
    EXPECT_EQ(r.slot(7).celda_a, x_cell_of(llegada.x));
    EXPECT_EQ(r.slot(7).celda_b, z_cell_of(llegada.z));
    EXPECT_EQ(count_of(r.stored(), std::to_string(r.menu().listadosold[7])), 1);
    const std::string movido = r.stored();
    r.touch(r.on_screen(r.division(13).transform().local_position()));
    EXPECT_EQ(r.division(7).transform().local_position(), llegada) << "refused: back to its last valid spot";
    EXPECT_EQ(r.stored(), movido);
    EXPECT_EQ(r.messages().back(), "Insufficient space");

    // A press held on a division selects it; moving the finger then drags it.
    ASSERT_TRUE(r.ui.tap("cuadros/marcador7"));
    EXPECT_EQ(r.map().seleccionado, -1);
    plat::vec2 dedo = r.on_screen(r.division(7).transform().local_position());
    r.input.inject_finger_down(1, dedo);
    r.frames(15);
    EXPECT_EQ(r.map().seleccionado, 6) << "slot 7 is the seventh object since slot 3 was added last";
    for (int i = 0; i < 10; ++i) {
        dedo += plat::vec2(-12.0f, 0.0f);
        r.input.inject_finger_move(1, dedo);
        r.frames(1);
    }
    r.input.inject_finger_up(1, dedo);
    r.frames(3);
    const plat::vec3 arrastre = r.division(7).transform().local_position();
    EXPECT_GT(std::abs(arrastre.x - llegada.x), 5.0f);
    EXPECT_EQ(r.slot(7).celda_a, x_cell_of(arrastre.x));

    // The menu loaded again reads the army back as it was saved; the battle's reader takes it whole.
    const std::string guardado = r.stored();
    r.load("tessavar");
    ASSERT_TRUE(r.through_start_up());
    ASSERT_TRUE(r.ui.tap("customize"));
    ASSERT_TRUE(r.run_until([&] { return r.menu().inicializado && !r.menu().construyendo; }));
    EXPECT_EQ(army_text_of(r.menu().listadosold), guardado);
    EXPECT_EQ(r.menu().listaobjeto.size(), 15u);
    EXPECT_EQ(r.stored_records().size(), 15u);
    EXPECT_EQ(r.stored_records().front().fraccion, 4);
}

}  // namespace

namespace {

// The locked rows of a faction's list, cheapest first.
std::vector<listasoldados::tiposoldado*> locked_rows(army_rig& r, int fraccion) {
    std::vector<listasoldados::tiposoldado*> filas;
    for (listasoldados::tiposoldado* t : r.desbloqueos.devolver_fraccion(fraccion)) {
        if (!t->desbloqueado) filas.push_back(t);
    }
    std::sort(filas.begin(), filas.end(), [](auto* a, auto* b) { return a->precio < b->precio; });
    return filas;
}

// With exactly the price in gold a locked card offers its unlock, priced; a dearer one
// shows its price on its state line. Cancelling pays nothing; confirming pays, unlocks
// and saves at once, and a repeated confirmation pays nothing more. Gold still pending
// counts as gold for the cards as for the counters.
TEST(ArmySection, TheGoldUnlockPaysOnceForWhatThePlayerCanAfford) {
    army_rig r;
    ASSERT_TRUE(r.open_army());
    constexpr int high_humans = 8;
    const std::vector<listasoldados::tiposoldado*> bloqueadas = locked_rows(r, high_humans);
    ASSERT_GE(bloqueadas.size(), 2u);
    listasoldados::tiposoldado& barata = *bloqueadas.front();
    listasoldados::tiposoldado& cara = *bloqueadas.back();
    ASSERT_LT(barata.precio, cara.precio);
    pref::write(r.prefs, pref::gold, barata.precio);
    ASSERT_TRUE(r.open_cards(true, high_humans));
    r.scroll_to(barata);
    const std::string precio = std::to_string(barata.precio) + " GOLD";
    EXPECT_TRUE(r.shown(r.card_path(barata, "boton_compraroro")));
    EXPECT_EQ(r.text_at(r.card_path(barata, "boton_compraroro")), precio);
    EXPECT_TRUE(r.shown(r.card_path(barata, "ibloqueo")));
    EXPECT_FALSE(r.shown(r.card_path(barata, "boton_selec")));
    EXPECT_FALSE(r.card(cara).face().unlock);
    EXPECT_EQ(r.card(cara).face().info, std::to_string(cara.precio) + " GOLD");

    ASSERT_TRUE(r.ui.tap(r.card_path(barata, "boton_compraroro")));
    EXPECT_TRUE(r.shown("confirmarcompra"));
    EXPECT_EQ(r.text_at("confirmarcompra/confirmarprecio"), "-" + std::to_string(barata.precio));
    EXPECT_EQ(r.text_at("confirmarcompra/confirmartitulo"), "Click Confirm to unlock the " + barata.nombre + " soldier.");
    ASSERT_TRUE(r.ui.tap("confirmarcompra/cancelar"));
    EXPECT_FALSE(r.shown("confirmarcompra"));
    EXPECT_EQ(pref::read(r.prefs, pref::gold), barata.precio);

    const int bloqueadas_antes = r.desbloqueos.totalbloqueados;
    ASSERT_TRUE(r.ui.tap(r.card_path(barata, "boton_compraroro")));
    ASSERT_TRUE(r.ui.tap("confirmarcompra/confirmar"));
    EXPECT_EQ(pref::read(r.prefs, pref::gold), 0);
    EXPECT_EQ(pref::read(r.prefs, pref::unlock_flag(barata.iddesbloqueo)), 1);
    EXPECT_TRUE(barata.desbloqueado);
    EXPECT_TRUE(r.shown(r.card_path(barata, "boton_selec")));
    EXPECT_FALSE(r.shown(r.card_path(barata, "ibloqueo")));
    EXPECT_EQ(r.text_at("infoestado/oro/valorzona"), "0");
    EXPECT_EQ(r.desbloqueos.totalbloqueados, bloqueadas_antes - 1);
    r.menu().confirmardiv = barata.posicion;
    r.menu().confirmado();
    EXPECT_EQ(pref::read(r.prefs, pref::gold), 0) << "a repeated confirmation pays nothing";

    // Pending gold pays too.
    ASSERT_TRUE(r.ui.tap("finelegi"));
    pref::write(r.prefs, pref::anadiroro, cara.precio);
    ASSERT_TRUE(r.ui.tap("mtipo8"));
    r.frames(5);
    r.scroll_to(cara);
    EXPECT_TRUE(r.card(cara).face().unlock);
    ASSERT_TRUE(r.ui.tap(r.card_path(cara, "boton_compraroro")));
    ASSERT_TRUE(r.ui.tap("confirmarcompra/confirmar"));
    EXPECT_TRUE(cara.desbloqueado);
    EXPECT_EQ(pref::read(r.prefs, pref::anadiroro), 0);
    EXPECT_EQ(pref::read(r.prefs, pref::gold), 0);
}

// A list of one card stands in the middle and does not scroll; a longer list scrolls
// between its ends only.
TEST(ArmySection, TheCardListScrollsBetweenItsEnds) {
    army_rig r;
    ASSERT_TRUE(r.open_army());
    ASSERT_TRUE(r.open_cards(false, sim::troop::dragon));
    EXPECT_EQ(r.menu().contadorcuadors, 1);
    EXPECT_FALSE(r.menu().scrollcomp->horizontal);
    EXPECT_EQ(r.card(sim::troop::dragon, 1).object().get_component<plat::rect_transform>()->anchored_position(),
              plat::vec2(0.0f, -72.0f));
    ASSERT_TRUE(r.ui.tap("finelegi"));
    ASSERT_TRUE(r.ui.tap("botonfracciones"));
    ASSERT_TRUE(r.ui.tap("mtipo1"));
    r.frames(5);
    EXPECT_TRUE(r.menu().scrollcomp->horizontal);
    const float limite = 9 * 500.0f - 1280.0f;
    plat::rect_transform& contenido = *r.menu().rtscroll;
    r.scroll_to(sim::troop::giant, 1);
    EXPECT_LT(contenido.offset_min().x, -1000.0f) << "dragged towards its far end";
    // Past either end the list is put back at that end.
    contenido.set_anchored_position({120.0f, 0.0f});
    r.menu().controlscroll();
    EXPECT_EQ(contenido.offset_min().x, 0.0f);
    EXPECT_EQ(contenido.offset_max().x, 0.0f);
    contenido.set_anchored_position({-limite - 300.0f, 0.0f});
    r.menu().controlscroll();
    EXPECT_FLOAT_EQ(contenido.offset_max().x, -limite);
    EXPECT_FLOAT_EQ(contenido.offset_min().x, -limite);

    // A list closed while its cards still load their models: the loads end with the cards.
    ASSERT_TRUE(r.ui.tap("finelegi"));
    ASSERT_TRUE(r.ui.tap("mtipo2"));
    ASSERT_TRUE(r.ui.tap("finelegi"));
    r.frames(10);
    EXPECT_EQ(r.menu().viewscroll->child_count(), 0u);
    EXPECT_TRUE(r.shown("categoriasoldados"));
}

// While the map is built nothing is chosen, unlocked or moved; a second card select
// while one is placing is ignored; a troop model that does not load stands as the
// stand-in and the lists stay parallel; an added division with no free place is refused.
TEST(ArmySection, EditsWaitForTheMapAndNothingIsSavedOverAnother) {
    army_rig r;
    const listasoldados::tiposoldado& magos = r.catalogo.devolver_soldado(sim::troop::wizards, 1);
    r.catalogo.lista_soldados[static_cast<std::size_t>(magos.posicion)].modelo = "missing-model";
    r.load("tessavar");
    ASSERT_TRUE(r.through_start_up());
    ASSERT_TRUE(r.ui.tap("soldiers"));
    ASSERT_TRUE(r.run_until([&] { return r.menu().construyendo; }));
    plat::scene_object& falsa = r.e().create_object("mboton" + std::to_string(r.catalogo.devolver_soldado(1, 1).posicion));
    r.menu().elegirboton(falsa);
    r.menu().elegirbotonoro(falsa);
    r.menu().mover(1, {300.0f, 0.0f, 200.0f});
    EXPECT_FALSE(r.menu().eligiendo);
    EXPECT_EQ(r.menu().confirmardiv, -1);
    ASSERT_TRUE(r.run_until([&] { return !r.menu().construyendo; }));
    EXPECT_EQ(r.stored(), std::string(sim::default_army)) << "nothing saved during the build";
    EXPECT_EQ(r.menu().listaobjeto.size(), 14u);
    ASSERT_EQ(r.menu().divisioneslis.size(), 14u);
    EXPECT_EQ(r.menu().divisioneslis[3]->tipo, sim::troop::wizards);
    EXPECT_EQ(r.menu().divisioneslis[3]->soldados.size(), static_cast<std::size_t>(magos.cantdivision));
    EXPECT_FALSE(r.menu().divisioneslis[3]->modoinsta) << "the stand-in has no pose to bake";

    plat::scene_object& rey2 = r.e().create_object("mboton" + std::to_string(r.catalogo.devolver_soldado(0, 2).posicion));
    r.menu().elegirboton(rey2);
    r.menu().elegirboton(rey2);
    ASSERT_TRUE(r.run_until([&] { return !r.menu().eligiendo; }));
    EXPECT_EQ(r.menu().divisioneslis.size(), 14u);
    EXPECT_EQ(std::count_if(r.menu().divisioneslis.begin(), r.menu().divisioneslis.end(),
                            [](const auto& d) { return d->tipo == sim::troop::king; }),
              1);
    EXPECT_EQ(r.stored().substr(0, 9), "201587199");

    // A division too large for any free place.
    r.catalogo.lista_soldados[static_cast<std::size_t>(r.catalogo.devolver_soldado(1, 1).posicion)].cantdivision = 20000;
    r.menu().elegirboton(falsa);
    ASSERT_TRUE(r.run_until([&] { return !r.menu().eligiendo; }));
    EXPECT_EQ(r.messages().back(), "Insufficient space");
    EXPECT_EQ(r.stored_records().size(), 14u);
    EXPECT_FALSE(r.menu().armyfull);
}

}  // namespace

namespace {

// One finger pans the map camera, but never further out than its limits; two fingers
// pinch its height between 3 and 40 and turn it; while the category list covers the map
// nothing is drawn, the clock stands still and touches do nothing.
TEST(ArmyMapView, GesturesMoveTheCameraWithinItsLimits) {
    army_rig r;
    ASSERT_TRUE(r.open_army());
    pantallaarmy& m = r.map();
    m.inicio({300.0f, 0.0f, 205.0f}, false);
    const plat::vec3 antes = m.transform().position();
    const auto swipe = [&](plat::vec2 from, plat::vec2 step) {
        r.input.inject_finger_down(1, from);
        r.frames(1);
        for (int i = 1; i <= 20; ++i) {
            r.input.inject_finger_move(1, from + step * static_cast<float>(i));
            r.frames(1);
        }
        r.input.inject_finger_up(1, from + step * 20.0f);
        r.frames(10);
    };
    swipe({300.0f, 360.0f}, {20.0f, 0.0f});
    const plat::vec3 despues = m.transform().position();
    // Looking down the map's -z, screen right is world -x: the ground follows the finger.
    EXPECT_GT(despues.x, antes.x + 5.0f);
    EXPECT_EQ(m.seleccionado, -1) << "a pan selects nothing";
    for (int i = 0; i < 30; ++i) swipe({300.0f, 360.0f}, {20.0f, 0.0f});
    EXPECT_LE(m.transform().position().x, pantallaarmy::tamanomapaxmax + 10.0f);
    EXPECT_GE(m.transform().position().x, pantallaarmy::tamanomapaxmax - 10.0f) << "it stops at its limit";
    swipe({900.0f, 360.0f}, {-20.0f, 0.0f});
    EXPECT_LT(m.transform().position().x, pantallaarmy::tamanomapaxmax - 5.0f) << "and always comes back";

    // Close to the ground a tap picks a division through a collider its platform has for
    // that one ray; its button lights up.
    plat::scene_object& nueve = *r.menu().listaobjeto[9];
    m.inicio(nueve.transform().position(), true);
    r.frames(2);
    ASSERT_LE(m.altura, 20.0f);
    r.touch(r.on_screen(nueve.transform().position()));
    EXPECT_EQ(m.seleccionado, 9);
    EXPECT_EQ(plat::find_by_path(r.e(), "cuadros/marcador9/activar")->transform().local_scale(), plat::vec3(1.0f));
    const plat::box_collider* caja = nueve.find_child("plataforma")->get_component<plat::box_collider>();
    EXPECT_TRUE(caja == nullptr || !caja->enabled()) << "the collider lasted one ray";
    r.touch(r.on_screen(nueve.transform().position()));
    EXPECT_EQ(m.seleccionado, -1) << "a tap on the selected division drops it";
    EXPECT_EQ(plat::find_by_path(r.e(), "cuadros/marcador9/activar")->transform().local_scale(), plat::vec3(0.0f));
    m.inicio({300.0f, 0.0f, 205.0f}, false);

    // The placement area's orange border: 41 points on the ground.
    const auto* borde = plat::find_by_path(r.e(), "pantallaarmy/borde")->get_component<plat::line_strip>();
    ASSERT_EQ(borde->point_count(), 41u);
    EXPECT_EQ(borde->point(0).x, 200.0f);
    EXPECT_EQ(borde->point(0).z, 140.0f);
    EXPECT_FLOAT_EQ(borde->point(0).y, r.menu().terreno->height_at(200.0f, 140.0f) + 0.1f);
    EXPECT_EQ(borde->point(10), plat::vec3(399.0f, r.menu().terreno->height_at(399.0f, 140.0f) + 0.1f, 140.0f));
    EXPECT_NEAR(borde->point(40).z, 139.52f, 0.01f);

    // Fingers apart zoom in down to the lowest height; together, out to the highest.
    const auto pinch = [&](float from, float to, float turn) {
        plat::vec2 a{640.0f - from, 360.0f}, b{640.0f + from, 360.0f};
        r.input.inject_finger_down(1, a);
        r.input.inject_finger_down(2, b);
        r.frames(1);
        for (int i = 1; i <= 30; ++i) {
            const float d = from + (to - from) * static_cast<float>(i) / 30.0f;
            const float g = glm::radians(turn * static_cast<float>(i) / 30.0f);
            a = {640.0f - d * std::cos(g), 360.0f - d * std::sin(g)};
            b = {640.0f + d * std::cos(g), 360.0f + d * std::sin(g)};
            r.input.inject_finger_move(1, a);
            r.input.inject_finger_move(2, b);
            r.frames(1);
        }
        r.frames(20);
        r.input.inject_finger_up(1, a);
        r.input.inject_finger_up(2, b);
        r.frames(2);
    };
    pinch(50.0f, 600.0f, 0.0f);
    EXPECT_NEAR(m.altura2, pantallaarmy::alturaminima, 0.01f);
    EXPECT_NEAR(m.altura, pantallaarmy::alturaminima, 0.5f);
    EXPECT_FLOAT_EQ(m.posrxc, pantallaarmy::pitch_at(m.altura));
    pinch(600.0f, 20.0f, 0.0f);
    EXPECT_NEAR(m.altura2, pantallaarmy::alturamaxima, 0.01f);
    EXPECT_LE(m.altura, pantallaarmy::alturamaxima);
    const float yaw = m.posrc2;
    pinch(200.0f, 200.0f, 40.0f);
    EXPECT_NE(m.posrc2, yaw) << "two fingers turning turn the camera";

    // Covered by the categories: nothing is drawn and the clock stands.
    ASSERT_TRUE(r.ui.tap("soldadosholder/botonsoldados"));
    const int reloj = m.contframe;
    const plat::vec3 quieta = m.transform().position();
    r.input.inject_finger_down(1, {400, 300});
    r.frames(5);
    r.input.inject_finger_move(1, {700, 300});
    r.frames(5);
    r.input.inject_finger_up(1, {700, 300});
    r.frames(5);
    EXPECT_EQ(m.contframe, reloj);
    EXPECT_EQ(m.transform().position(), quieta);
    ASSERT_TRUE(r.ui.tap("botonmapa"));
    r.frames(30);
    EXPECT_GT(m.contframe, reloj) << "about 15 frames a second once the map shows again";
}

}  // namespace
