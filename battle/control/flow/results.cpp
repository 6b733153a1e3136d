// salirescribir: the results sequence that follows the end of a battle. The screen goes
// black, the losers' survivors retreat, the statistics cards and totals are written, the
// victory banner shows, and the camera tour begins. Every HUD lookup is guarded and the
// exit button always shows at the end, so a failing step never leaves a black screen
// without a way out.

#include <algorithm>
#include <exception>
#include <string>

#include "battle/control/hud/battle_hud.h"
#include "battle/control/flow/battle_rewards.h"
#include "battle/control/hud/hud_lookup.h"
#include "battle/control/hud/hud_widgets.h"
#include "battle/control/hud/statistics_panel.h"
#include "battle/control/flow/results_figures.h"
#include "battle/control/flow/results_tour.h"
#include "battle/control/camera/camara.h"
#include "battle/control/orders/order_sink.h"
#include "battle/render/loading/battle_loads.h"
#include "battle/control/flow/battle_flow.h"
#include "battle/control/flow/online_ranking.h"
#include "battle/sim/soldados.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/light.h"
#include "platform/render/sprite.h"
#include "profile/preference_keys.h"

namespace {

using control::battle_hud;

constexpr float retreat_z_slot0 = 100.0f;
constexpr float retreat_z_others = 500.0f;
constexpr sim::vec3 retreat_origin{3.0f, 0.0f, 0.0f};
// The retreat orders are sent under this player number, whichever slot owns the division.
constexpr int retreat_player = 1;
constexpr float results_light = 2.0f;

plat::scene_object* child(plat::scene_object* padre, std::string_view nombre) {
    return control::find_in_tree(padre, nombre);
}

void set_text(plat::scene_object* o, const std::string& texto) { control::set_text_in_tree(o, texto); }

void set_active(plat::scene_object* o, bool activo) {
    if (o != nullptr) o->set_active(activo);
}

plat::scene_object* statistics_panel(battle_hud& h) {
    plat::rect_transform* r = h.pestadisticas.get();
    return r != nullptr ? &r->object() : nullptr;
}

// Slots count from 0 but the HUD's object names count from 1, so slot 2 gives "3".
std::string slot_suffix(int slot) { return std::to_string(slot + 1); }
// The card containers are "contentpestadistica" for slot 0, then "contentpestadistica2"...
std::string container_name(int slot) { return "contentpestadistica" + (slot == 0 ? std::string() : slot_suffix(slot)); }

// The online victory report: the hourly ranking is fetched afresh next time.
void report_online_victory(control::battle_flow& f) {
    // A report needs a win, an online match, rewards in force and a preference store; if one is
    // missing, nothing is written either.
    if (f.ganador == -1 || !f.session.partidaonline || !f.darpremio || f.prefs == nullptr) return;
    // The reset date is saved before the ranking is looked up, so it takes effect even when no
    // ranking is there to receive the win.
    pref::write(*f.prefs, pref::date_update_ranking, -1);
    f.prefs->save();
    if (control::online_ranking* ranking = control::online_ranking_of(f.engine())) {
        ranking->ganargame2(pref::read(*f.prefs, pref::dbuser));
    } else {
        plat::log_warning("results: the online win is not reported: the battle has no ranking");
    }
}

void deselect_all(control::battle_flow& f) {
    while (!f.amigosseleccionados.empty()) {
        const std::size_t antes = f.amigosseleccionados.size();
        f.deseleccionar(f.amigosseleccionados.front());
        // Normally deseleccionar shortens the list itself. If it did not, the front entry is
        // erased here, so each pass removes at least one and the loop ends.
        if (f.amigosseleccionados.size() >= antes) f.amigosseleccionados.erase(f.amigosseleccionados.begin());
    }
}

bool retreats(const control::battle_flow& f, const soldados::tipo_division& d) {
    const bool propia = d.player == f.session.playerid;
    // `ganador` is read from the local player's side: -1 means that player lost, so their own
    // divisions retreat. With another value the divisions of all the other slots do.
    return propia ? f.ganador == -1 : f.ganador != -1;
}

sim::typed_order retreat_order(const soldados::tipo_division& d, int i) {
    sim::typed_order o;
    o.kind = sim::order_kind::move;
    o.tocado = d.soldado2;
    // The targets are spread along x in ten places 50 apart, from 50 to 500, so divisions do not
    // all head for one point. Division 13 goes to x = 50 + 50 * 3 = 200, the same place as
    // division 3.
    o.punto = {50.0f + 50.0f * static_cast<float>(i % 10), 0.0f, d.player == 0 ? retreat_z_slot0 : retreat_z_others};
    o.origen = retreat_origin;
    return o;
}

// The losing side's survivors leave the field: a move order for each of their divisions,
// stamped for the next tick like any other, so it reaches the battle the way every order
// does.
void retreat_losers(control::battle_flow& f) {
    // The orders leave through the camera's order sink, so both the camera and its sink must
    // exist.
    control::order_sink* ordenes = f.playero != nullptr ? f.playero->ordenes : nullptr;
    if (ordenes == nullptr) {
        plat::log_warning("results: no order road, so the losers stay on the field");
        return;
    }
    const int tick = f.b.tiempobucle + 1;
    for (int i = 0; i < static_cast<int>(f.b.divisioneslista.size()); ++i) {
        const soldados::tipo_division& d = f.b.divisioneslista[i];
        // Wiped-out divisions are skipped. The index passed on is the place in the full list, so
        // the retreating divisions may leave gaps between their targets.
        if (d.soldados > 0 && retreats(f, d)) ordenes->send(retreat_order(d, i), tick, retreat_player);
    }
}

void hide_play_controls(control::battle_flow& f, battle_hud& h) {
    for (const control::object_ref& o : {h.bocultarbarra, h.mostrarbarra, h.bhacercuadro}) control::set_shown(o, false);
    set_active(h.engine().find_object("bconfig", true), false);
    set_active(h.engine().find_object("cuadroicono", true), false);
    if (plat::scene_object* luz = h.engine().find_object("luz3")) {
        if (auto* l = luz->get_component<plat::light>()) l->intensity = results_light;
    }
    f.quitarconfiguracion();
    for (int i = 0; i < static_cast<int>(f.b.divisioneslista.size()); ++i) {
        // The drawn divisions are matched to the battle's by index, and their list may be shorter,
        // so the bound is checked before a marker is touched.
        if (f.b.divisioneslista[i].player != f.session.playerid || i >= static_cast<int>(f.d.divisiones.size())) continue;
        control::set_shown(f.d.divisiones[i].marcador, false);
    }
}

std::string slot_title(const control::battle_flow& f, int slot) { return slot == f.session.playerid ? "YOU" : control::slot_name(f, slot); }

void write_column_titles(const control::battle_flow& f, plat::scene_object* panel) {
    // All four titles are written whatever the number of players; in a battle of two the last two
    // are hidden again below.
    for (int slot = 0; slot < 4; ++slot) set_text(child(panel, "textbotest" + slot_suffix(slot)), slot_title(f, slot));
    if (panel != nullptr) control::place_statistics_columns(*panel, f.b.Playerss);
    if (f.b.Playerss != 2) return;
    // The third and fourth columns go whole: their frames, separators, titles and totals.
    for (const char* n : {"besta3", "besta4", "sepa3", "sepa4", "textbotest3", "textbotest4", "estadisticas3",
                          "estadisticas4", "contentpestadistica3", "contentpestadistica4"}) {
        set_active(child(panel, n), false);
    }
}

// A card as the template "estacuadro" lays it out: its picture and two counts, in a
// cell of the five-a-row grid.
plat::scene_object& make_card(plat::scene_object& contenedor, const control::division_card& c) {
    namespace w = control::hud_widgets;
    plat::rect_transform& card = w::node(contenedor, "estacuadro", {{0.0f, 1.0f}, {0.0f, 0.0f}, {190.0f, 118.0f}, {0.0f, 1.0f}});
    w::box(card.object(), "fondo", {{0.5f, 0.5f}, {0.0f, 0.0f}, {190.0f, 118.0f}}, w::button_colour, false);
    // The names "Item Slot" and "Icon" are a contract with show_card_picture, which finds the
    // picture by that path. Renaming either would leave the cards without their portraits.
    plat::rect_transform& slot = w::node(card.object(), "Item Slot", {{0.0f, 0.5f}, {38.0f, 0.0f}, {64.0f, 110.0f}});
    w::box(slot.object(), "Icon", {{0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 110.0f}}, w::text_colour, false);
    // Wide enough for "200/200" whole at the size the grid is drawn.
    plat::rect_transform& grupo = w::node(card.object(), "Texts Group", {{1.0f, 0.5f}, {-62.0f, 0.0f}, {120.0f, 110.0f}});
    plat::rect_transform& precio = w::node(grupo.object(), "Price Group", {{0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 110.0f}});
    plat::rect_transform& total = w::node(precio.object(), "total", {{0.5f, 0.5f}, {0.0f, 25.0f}, {120.0f, 50.0f}});
    w::label(total.object(), "label", control::card_count_text(c), 28).set_wrap(false);
    plat::rect_transform& dano = w::node(precio.object(), "dano", {{0.5f, 0.5f}, {0.0f, -28.0f}, {120.0f, 50.0f}});
    w::label(dano.object(), "label", std::to_string(c.puntos), 28).set_wrap(false);
    // The grid cell comes from the card's own number, not from the order in which cards are made.
    const control::card_place en = control::place_of_card(c.n);
    card.set_anchored_position({en.x, en.y});
    return card.object();
}

// A slot's grid of three rows of five cards shrinks into its column, from the column's
// top left corner.
void fit_card_grid(plat::scene_object& contenedor) {
    auto* r = contenedor.get_component<plat::rect_transform>();
    if (r == nullptr) return;
    const float escala =
        std::min({1.0f, r->size().x / control::card_grid_width, r->size().y / control::card_grid_height});
    r->transform().set_local_scale({escala, escala, 1.0f});
}

// A picture that does not load leaves the card's own.
plat::task<> show_card_picture(control::battle_flow& f, plat::handle<plat::scene_object> card, std::string key) {
    auto load = load_for_battle<plat::sprite>(f.hud->engine(), f.d, std::move(key));
    const loaded<plat::sprite> retrato = co_await load;
    // The card may be gone by the time the load finishes, so it is held by handle and looked up
    // only after the wait.
    plat::scene_object* slot = card.get();
    plat::scene_object* icono = slot != nullptr ? slot->find_child("Item Slot/Icon") : nullptr;
    if (icono == nullptr || !retrato.asset) co_return;
    if (auto* img = icono->get_component<plat::image>()) img->set_sprite(retrato.asset);
}

// Fits the grids first, then adds the cards. Each picture loads in a task of its own on the HUD,
// so the counts are in place without waiting for the artwork.
void write_cards(control::battle_flow& f, battle_hud& h, plat::scene_object* panel, const control::results_figures& cifras) {
    for (int slot = 0; slot < 4; ++slot) {
        if (plat::scene_object* contenedor = child(panel, container_name(slot))) fit_card_grid(*contenedor);
    }
    for (const control::division_card& c : cifras.cards) {
        plat::scene_object* contenedor = child(panel, container_name(c.slot));
        // A card whose column is not in the panel is dropped, and the others are still written.
        if (contenedor == nullptr) continue;
        plat::scene_object& card = make_card(*contenedor, c);
        h.start_task(show_card_picture(f, card, c.picture));
    }
}

void write_totals(const control::battle_flow& f, plat::scene_object* panel) {
    const int ganadora = f.decided_winner();
    // The range check keeps an undecided or unexpected winner from being turned into an object
    // name.
    if (ganadora >= 0 && ganadora < 4) set_active(child(panel, "iconvic" + slot_suffix(ganadora)), true);
    for (int slot = 0; slot < 4; ++slot) {
        // These totals come from the flow's results_ arrays, not from the figures the cards use,
        // so salirescribir must copy them before the screen is built.
        set_text(child(panel, "estadisticas" + slot_suffix(slot)),
                 control::totals_text(f.results_soldiers[slot], f.results_dead[slot], f.results_points[slot]));
    }
}

void show_victory_banner(const control::battle_flow& f, battle_hud& h) {
    // The local player's slot must be the decided winner; otherwise the banner is left as it is.
    if (f.decided_winner() != f.session.playerid) return;
    plat::scene_object* banner = h.engine().find_object("imagencarga2", true);
    const int oro = control::victory_gold(f.anadirorowin, f.darpremio);
    set_text(child(banner, "Label Text"), "You have won " + std::to_string(oro) + " gold");
    set_text(child(banner, "Level Text"), "VICTORY");
    set_active(banner, true);
}

// Builds the screen from the outside in: play controls away, then titles, cards and totals in the
// panel, and the victory banner last. An exception in one step skips the steps after it, and the
// caller catches it.
void show_results_screen(control::battle_flow& f, battle_hud& h, const control::results_figures& cifras) {
    hide_play_controls(f, h);
    plat::scene_object* panel = statistics_panel(h);
    write_column_titles(f, panel);
    write_cards(f, h, panel, cifras);
    write_totals(f, panel);
    set_active(h.engine().find_object("barras", true), false);
    show_victory_banner(f, h);
}

void show_exit(battle_hud& h) {
    for (const control::object_ref& o : {h.salirbuenoo, h.bestadistica, h.bodialogo, h.branking}) control::set_shown(o, true);
}

}  // namespace

// What does not need the HUD comes first: the finished flag, the online report, the cleared
// selection, the copied figures and the retreat. The drawing follows, so without a HUD the losers
// still get their orders and the method ends there.
void control::battle_flow::salirescribir() {
    battle_hud* h = hud.get();
    if (h != nullptr) {
        if (d.sonidos && h->source3) h->source3->stop();
        // The cover fade is started before the slower work below, and is skipped when the HUD has
        // no such image.
        if (plat::image* negro = h->negroimg.get()) FadeImage2(false, *negro);
    }
    partida_acabada = true;
    report_online_victory(*this);
    deselect_all(*this);
    const control::results_figures& cifras = cifras_fin;
    results_soldiers = cifras.soldiers;
    results_dead = cifras.dead;
    results_points = cifras.points;
    retreat_losers(*this);
    if (h == nullptr) return;
    try {
        show_results_screen(*this, *h, cifras);
    } catch (const std::exception& e) {
        // The error is logged and not passed on, so control still reaches the exit buttons and the
        // tour.
        plat::log_error(std::string("results screen: ") + e.what());
    }
    show_exit(*h);
    // The tour starts after the exit is shown, so leaving does not depend on it.
    control::start_results_tour(*this, *h);
}
