#pragma once

#include <string>

#include "battle/control/flow/app_manager.h"
#include "battle/control/hud/battle_hud.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/ui/text.h"

namespace control {

class battle_flow;

// The offline battles' set-up, on the battle scene's object "Pantalla": at the scene's
// start it lays out the loading pieces and builds the story enemy, then, for a story
// (type 0) or custom (type 1) battle, it fills the battle's armies, map, rewards and
// opponent once the shared materials are ready, and starts loading. Online battles are
// set up elsewhere; here they only get the layout and the loading message. The battle's
// exit is `leave_battle`.
class Pantallainicio final : public plat::component {
public:
    battle_flow* flujo = nullptr;  // set by the scene

    std::string ejer2txts;  // the story enemy, built at the scene's start
    custom_battle cb;       // the custom enemy as the menu left it on the app manager

    // The loading pieces of the HUD.
    object_ref Texto;
    object_ref Barra;
    object_ref salir;
    object_ref imagencarga;
    object_ref infoinicio;
    object_ref salirbuenob;
    plat::handle<plat::text> nombre1;
    plat::handle<plat::text> batallastage;

    // Once the shared materials are ready and a second more: the cover lifts and the
    // battle of type `tipobatalla` is set up and loaded.
    plat::routine cargarpartida(int tipobatalla);
    // The story battle: its texts and rewards, then its armies, map and loading.
    void inicio_partida2();
    void inicio_partida2b();
    // The custom battle: its rewards, then its armies, map and loading.
    void inicio_partida3b();
    void inicio_partida3b2();
    // As loading starts on the armies: the exit goes, the loading message shows.
    void empezarpartida();
    void mensaje(const std::string& texto);
    // For the scene's own buttons: a connecting message with an online battle's rewards,
    // the exit hidden, a message shown or (empty) hidden.
    void inicio_partida();
    void inicio_partida3();
    void mensaje2(const std::string& texto);

protected:
    void start() override;
    void on_destroy() override;

private:
    int stored_stage() const;
    std::string stored_army() const;
    void lay_out();
    void show_text(const object_ref& o, const std::string& texto);
    // The camera readied for a battle against the machine in slot 1, then loading.
    void load(const std::string& enemigo, int mapa);
};

}  // namespace control
