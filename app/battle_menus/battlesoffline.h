#pragma once

#include "app/battle_menus/battle_menu_frame.h"
#include "battle/control/flow/app_manager.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

// The offline battle menu, on the canvas of the scene "battlesoffline": the story tab
// with the campaign's next stage, and the custom tab where the player composes the
// enemy (up to 14 divisions of six kinds besides the king), its map and faction; each
// ends by starting its battle through the app manager, or goes back to the main menu.
class battlesoffline final : public plat::component {
public:
    static constexpr int cantidaddivisiones = 15;
    static constexpr int most_divisions = cantidaddivisiones - 1;  // besides the king

    battle_menu_frame marco;
    int tipo = 0;  // the tab and battle type: 0 story, 1 custom
    control::custom_battle composicion;

    plat::handle<plat::toggle> t1;
    plat::handle<plat::toggle> t2;
    battle_menu_frame::rect_ref contenido2;
    battle_menu_frame::rect_ref objescalar2;
    plat::handle<plat::text> stage;
    plat::handle<plat::text> window_titulo;
    plat::handle<plat::text> window_oro;
    plat::handle<plat::text> window_contenido;

    void toggletrans(int pantalla);
    // Plus and minus of kind `tipo`: 1 infantry, 2 heavy infantry, 3 archers, 4 cavalry,
    // 5 wizards, 6 spearmen.
    void cbanadir(int tipo);
    void cquitar(int tipo);
    void imprimircb();
    void start_battle();
    void cargarbatalla();
    void mostrar_window(int pantalla);
    void salir_escena();

protected:
    void start() override;

private:
    int* counter_of(int kind);
};
