#pragma once

#include <array>

#include "app/battle_menus/battle_menu_frame.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

// The online battle menu, on the canvas of the scene "battlesonline": five tabs, the
// online, masters (from 50 victories) and 4VS battles, and the private battle window,
// which draws a code to pass on or takes one typed in. A battle starts through the app
// manager with its type, and a private one with its code.
class battlesonline final : public plat::component {
public:
    static constexpr int tabs = 5;
    static constexpr int masters_wins = 50;

    battle_menu_frame marco;
    int tipo = 0;  // the tab
    std::array<plat::handle<plat::toggle>, tabs> t;                       // t1 to t5
    std::array<battle_menu_frame::rect_ref, tabs> contenidos;             // contenido to contenido5
    std::array<battle_menu_frame::rect_ref, tabs> rts;                    // rt to rt5, the tabs' scrolled contents
    std::array<battle_menu_frame::rect_ref, tabs> objescalares;           // objescalar1 to objescalar5
    battle_menu_frame::object_ref fondoprivate;
    battle_menu_frame::object_ref window_private;
    plat::handle<plat::text> private_titulo;
    battle_menu_frame::object_ref private_content1;
    battle_menu_frame::object_ref private_content2;
    battle_menu_frame::object_ref private_content3;
    plat::handle<plat::text> codigo;
    plat::handle<plat::input_field> codigo1;
    battle_menu_frame::object_ref boton_unirse;
    int tipo_private = -1;
    battle_menu_frame::object_ref imgbmaster;

    void toggletrans(int pantalla);
    void cargarbatalla(int tipobatalla);
    void private_window_abrir(int tipobatalla);
    void private_window_crear();
    void private_window_unirse();
    void private_window_cerrar();
    void copiar_codigo();
    void private_activar_boton_unirse();
    void private_window_battle_crear();
    void private_window_battle_unirse();
    void salir_escena();

protected:
    void start() override;

private:
    void show_private_page(const battle_menu_frame::object_ref& page);
};
