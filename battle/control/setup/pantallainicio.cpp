/*
 * Takes an offline battle from the opened scene to the running game, and sets the loading texts,
 * rewards and buttons on the way. start() lays out the screen and draws the story army, then
 * starts cargarpartida for a story or custom battle. That routine waits for the battle flow to be
 * ready and follows one of two paths, which both end in load(), where the two army strings go to
 * rungame. The methods after load() change texts, buttons and rewards when called from elsewhere.
 */
#include "battle/control/setup/pantallainicio.h"

#include <algorithm>
#include <cctype>

#include "battle/control/camera/battle_camera_setup.h"
#include "battle/control/camera/camara.h"
#include "battle/control/flow/battle_flow.h"
#include "battle/control/hud/hud_lookup.h"
#include "battle/control/setup/enemy_armies.h"
#include "battle/control/setup/stage_texts.h"
#include "battle/sim/soldados.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/core/waits.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"
#include "profile/preference_keys.h"

namespace control {

namespace {

constexpr float enemy_size_factor = 1.5f;  // the machine's divisions are half as large again
constexpr int custom_win_gold = 20;
constexpr int custom_loss_gold = 5;
constexpr int online_win_gold = 150;
constexpr int online_loss_gold = 20;
constexpr int battlefields = 8;
constexpr const char* loading_text = "Loading...";

std::string upper(std::string s) {
    // The cast to unsigned char matters because toupper is undefined for negative char values.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

void scale_uniformly(const object_ref& o, float s) {
    if (plat::scene_object* p = o.get()) p->transform().set_local_scale(plat::vec3(s));
}

void place(const object_ref& o, plat::vec2 at) {
    if (plat::scene_object* p = o.get()) {
        if (auto* r = p->get_component<plat::rect_transform>()) r->set_anchored_position(at);
    }
}

}  // namespace

void Pantallainicio::start() {
    plat::screen::set_keep_awake(true);
    lay_out();
    const int s = stored_stage();
    // Drawn whatever the battle type, so a custom battle also advances the app's generator here.
    // inicio_partida2b reads the string later, so it must be filled before the routine starts.
    ejer2txts = story_army(s, plat::random::app());
    // Must agree with the faction story_army writes into its records: stage 10 gives 3 in both.
    if (flujo != nullptr) flujo->d.fraccionrival[1] = s % 8 + 1;
    // Without a flow or a tienda the type is -1 and no routine starts, which is why cargarpartida
    // can dereference flujo unchecked.
    const int tipo = flujo != nullptr && flujo->tienda != nullptr ? flujo->tienda->tipo_batalla : -1;
    if (tipo == story_battle || tipo == custom_battle_type) start_routine(cargarpartida(tipo));
}

void Pantallainicio::on_destroy() { plat::screen::set_keep_awake(false); }

void Pantallainicio::lay_out() {
    // Two separate scales: a 1920 by 1080 screen gives a = 1.08 and b = 1.5. Barra takes its size
    // and x offset from the width but its y offset from the height, landing at (-249, -37.8).
    const float a = static_cast<float>(plat::screen::height()) / 1000.0f;
    const float b = static_cast<float>(plat::screen::width()) / 1280.0f;
    scale_uniformly(imagencarga, a);
    infoinicio = engine().find_object("infoinicio", true);
    salirbuenob = engine().find_object("salirbueno", true);
    scale_uniformly(salirbuenob, b);
    place(salirbuenob, {-62.0f * b, 62.0f * b});
    scale_uniformly(Barra, b);
    place(Barra, {-166.0f * b, -35.0f * a});
}

plat::routine Pantallainicio::cargarpartida(int tipobatalla) {
    battle_flow& f = *flujo;
    // The routine holds a reference to the flow across its waits, so the flow has to outlive it.
    co_await plat::wait_until([&f] { return f.d.todolisto; });
    co_await plat::wait_seconds(f.unsegundo);
    f.FadeImageinicio();
    if (tipobatalla == custom_battle_type) {
        inicio_partida3b();
    } else {
        // Texts, rewards and the offline flag are set first, because inicio_partida2b goes
        // straight on to run the game.
        inicio_partida2();
        inicio_partida2b();
    }
}

void Pantallainicio::inicio_partida2() {
    const int s = stored_stage();
    show_text(Texto, loading_text);
    if (plat::text* t = nombre1.get()) t->set_content(upper("BATTLE OF " + stage_name(s)));
    flujo->session.modooffline = true;
    flujo->nombrerival = rival_name(s);
    flujo->anadirorowin = story_win_gold(s);
    flujo->anadirorolost = story_loss_gold(s);
    if (plat::text* t = batallastage.get()) t->set_content(stage_line(s));
    set_shown(imagencarga, true);
}

// Maps repeat every 8 stages, so stage 10 is fought on map 2.
void Pantallainicio::inicio_partida2b() { load(ejer2txts, stored_stage() % battlefields); }

void Pantallainicio::inicio_partida3b() {
    show_text(Texto, loading_text);
    flujo->anadirorowin = custom_win_gold;
    flujo->anadirorolost = custom_loss_gold;
    inicio_partida3b2();
}

void Pantallainicio::inicio_partida3b2() {
    // Without a tienda, cb keeps the composition it already holds.
    if (flujo->tienda != nullptr) cb = flujo->tienda->composicion;
    // The same clamp as in custom_army, so the flow's rival faction matches the army string even
    // for an out-of-range choice: 9 becomes 8.
    flujo->d.fraccionrival[1] = std::clamp(cb.cbfraccion, 0, 7) + 1;
    const std::string enemigo = custom_army(cb, plat::random::app());
    flujo->session.modocustom = true;
    load(enemigo, std::clamp(cb.cbmapa, 0, battlefields - 1));
}

void Pantallainicio::load(const std::string& enemigo, int mapa) {
    battle_flow& f = *flujo;
    // The size factor, camera and map are all in place before rungame is called at the end.
    f.b.multcant2 = enemy_size_factor;
    if (camara* c = f.playero) ready_offline_camera(*c, f, {c->toques, nullptr, c->prefs});
    if (f.prefs != nullptr) {
        pref::write(*f.prefs, pref::ultmapa, mapa);
        f.prefs->save();
    }
    // Set even when there are no preferences to save the map in.
    f.session.mapa = mapa;
    // The player's army comes first and the enemy's second, matching index 1 of fraccionrival; the
    // other two stay empty.
    f.d.rungame({stored_army(), enemigo, {}, {}});
}

void Pantallainicio::empezarpartida() {
    set_shown(salir, false);
    mensaje(loading_text);
}

void Pantallainicio::mensaje(const std::string& texto) {
    set_shown(Barra, true);
    show_text(Texto, texto);
}

void Pantallainicio::inicio_partida() {
    show_text(Texto, "Connect...");
    flujo->anadirorowin = online_win_gold;
    flujo->anadirorolost = online_loss_gold;
    // Puts back the plain size that load() raises for the machine's divisions.
    flujo->b.multcant2 = 1.0f;
}

void Pantallainicio::inicio_partida3() { set_shown(salirbuenob, false); }

void Pantallainicio::mensaje2(const std::string& texto) {
    if (texto.empty()) {
        set_shown(Texto, false);
        return;
    }
    show_text(Texto, texto);
}

int Pantallainicio::stored_stage() const {
    // Without preferences the stage counts as 0, which gives faction 1 and map 0.
    return flujo != nullptr && flujo->prefs != nullptr ? pref::read(*flujo->prefs, pref::stage) : 0;
}

std::string Pantallainicio::stored_army() const {
    return flujo != nullptr && flujo->prefs != nullptr ? pref::read(*flujo->prefs, pref::soldados)
                                                       : pref::soldados.fallback;
}

void Pantallainicio::show_text(const object_ref& o, const std::string& texto) {
    // Showing the object here is what brings Texto back after mensaje2 has hidden it for an empty
    // text.
    set_shown(o, true);
    set_text_in_tree(o.get(), texto);
}

}  // namespace control
