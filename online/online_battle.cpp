/*
 * Wires an online battle into a battle scene that is already loaded. start_online_battle refuses
 * bad set-ups before it creates anything, then attach_online_battle makes the relay and lobby
 * components, points them at each other and at the battle flow, and lays the order road. That road
 * is one shared order sink, owned by the battle controls and used by the camera and the computer
 * opponents through plain pointers. Last, the manager's fixed steps are tied to the relay's
 * horizon.
 */
#include "online/online_battle.h"

#include <memory>

#include "battle/control/camera/camara.h"
#include "battle/control/flow/battle_manager.h"
#include "battle/control/hud/battle_hud.h"
#include "battle/control/opponent/computer_opponent.h"
#include "battle/control/orders/battle_controls.h"
#include "online/online_orders.h"
#include "online/relayngo.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/text.h"

namespace online {

namespace {

plat::handle<plat::text> text_at(plat::scene_object* panel, std::string_view camino) {
    // A missing panel, child or text component gives an empty handle instead of an error.
    plat::scene_object* o = panel != nullptr ? panel->find_child(camino) : nullptr;
    return o != nullptr ? plat::handle<plat::text>(o->get_component<plat::text>()) : plat::handle<plat::text>();
}

// The loading panel of the HUD shows the mode: its title where a story battle shows its
// name, the gold line where it shows its stage; the status goes on the bar's "Texto".
void bind_loading_panel(control::battle_flow& f, LobbyHelloWorld& l) {
    control::battle_hud* h = f.hud.get();
    if (h == nullptr) return;
    l.imagencarga = h->imagencarga;
    l.imagencargat1 = text_at(h->imagencarga.get(), "etapa/batallastage");
    l.imagencargat2 = text_at(h->imagencarga.get(), "nombre/nombre1");
    l.Texto = text_at(h->barra.get(), "Texto");
}

void start_on(control::computer_opponent& o, control::order_sink& ordenes, const plat::prefs_store* prefs, int tick) {
    // attach_online_battle does not check prefs, so it may be null here; an empty store then takes
    // its place for this call.
    const plat::prefs_store sin_guardar;
    // The sink is set before the opponent starts, so orders it gives from its start on take this
    // road.
    o.ordenes = &ordenes;
    o.start_opponent(prefs != nullptr ? *prefs : sin_guardar, tick);
}

// A second computer opponent beside the machine's, serving the local slot alone.
void stand_in(control::battle_flow& f, control::order_sink& ordenes, const plat::prefs_store* prefs) {
    const control::computer_opponent* maquina = f.maquina;
    if (maquina == nullptr) return;
    auto& s = maquina->object().add_component<control::computer_opponent>();
    s.batalla = maquina->batalla;
    s.sesion = maquina->sesion;
    s.vigia = maquina->vigia;
    s.suplente = true;
    start_on(s, ordenes, prefs, f.b.tiempobucle);
}

void lay_the_order_road(control::battle_flow& f, relayngo& red, const online_battle_setup& setup) {
    control::battle_controls& controles = f.controls();
    // The controls own the sink and the others borrow it, so replacing it later means setting
    // their pointers again too.
    controles.ordenes = std::make_unique<online_orders>(red, f.b, f.session);
    control::order_sink& ordenes = *controles.ordenes;
    if (f.playero != nullptr) f.playero->ordenes = &ordenes;
    if (control::computer_opponent* o = f.maquina) start_on(*o, ordenes, setup.prefs, f.b.tiempobucle);
    if (setup.suplente) stand_in(f, ordenes, setup.prefs);
}

}  // namespace

std::optional<online_scene> start_online_battle(plat::engine& e, online_battle_setup setup) {
    control::battle_manager* manager = control::battle_manager_of(e);
    if (manager == nullptr) {
        plat::log_error("online battle not started: no battle scene is loaded");
        return std::nullopt;
    }
    if (!mode_of(setup.tienda.tipo_batalla)) {
        plat::log_error("online battle not started: battle type " + std::to_string(setup.tienda.tipo_batalla) +
                        " is not an online one");
        return std::nullopt;
    }
    if (!setup.links.complete() || setup.prefs == nullptr) {
        plat::log_error("online battle not started: an online service is missing");
        return std::nullopt;
    }
    const online_scene partes = attach_online_battle(e, manager->flujo, setup);
    manager->tiempo_por_ticks = true;
    // The gate holds a handle, not a pointer: once the relay component is destroyed the handle
    // reads null and the steps run freely instead of waiting on it.
    manager->tick_gate = [red = plat::handle<relayngo>(partes.relay)](int tick) {
        const relayngo* r = red.get();
        return r == nullptr || r->puede_avanzar(tick);
    };
    return partes;
}

online_scene attach_online_battle(plat::engine& e, control::battle_flow& f, const online_battle_setup& setup) {
    auto& relay = e.create_object("relay").add_component<relayngo>();
    auto& lobby = e.create_object("lobby").add_component<LobbyHelloWorld>();
    relay.flujo = &f;
    relay.lobbyscript = &lobby;
    relay.links = setup.links;
    lobby.relayn = &relay;
    lobby.flujo = &f;
    lobby.links = setup.links;
    lobby.prefs = setup.prefs;
    // Without a generator in the set-up, the lobby keeps the one it already has.
    if (setup.azar != nullptr) lobby.azar = setup.azar;
    lobby.tienda = setup.tienda;
    bind_loading_panel(f, lobby);
    // Must be false before orders flow: online_orders takes the offline road while jugar is true,
    // and an order would then skip the agreement with the other peers.
    f.session.jugar = false;
    lay_the_order_road(f, relay, setup);
    return {&lobby, &relay};
}

}  // namespace online
