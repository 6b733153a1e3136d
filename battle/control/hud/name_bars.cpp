/*
 * Keeps the data of the players' name bars and puts it on the HUD. meterdatosbarras stores a
 * slot's streak, name and victory count in the battle flow, and has name_bar_text compose the line
 * for the slot's text.
 */
#include "battle/control/hud/name_bars.h"

#include "battle/control/hud/battle_hud.h"
#include "battle/control/flow/battle_flow.h"

namespace control {

std::string name_bar_text(int player, const std::string& nombre, int fraccion, int victorias,
                          bool soyyo) {
    const std::string quien = soyyo ? "YOU" : nombre;
    const std::string racha = std::to_string(victorias) + "C";
    const std::string total = std::to_string(fraccion) + "T";
    if (player == 0 || player == 2) return quien + " " + racha + " " + total;
    if (player == 1 || player == 3) return total + " " + racha + " " + quien;
    return {};
}

}  // namespace control

void control::battle_flow::meterdatosbarras(int player, const std::string& nombre, int fraccion,
                                int victorias, bool soyyo) {
    if (player < 0 || player > 3) return;
    // The slots' values live in separate members, and these tables select them by slot: slot 2
    // writes vic3, nombrerival2 and victoriasrival2.
    int* rachas[4] = {&vic1, &vic2, &vic3, &vic4};
    std::string* nombres[4] = {&nombrerival, &nombrerival1, &nombrerival2, &nombrerival3};
    std::string* cuentas[4] = {&victoriasrival, &victoriasrival1, &victoriasrival2,
                               &victoriasrival3};
    *rachas[player] = victorias;
    // Without a HUD or a text for the slot only the display is skipped; the values are stored all
    // the same.
    if (control::battle_hud* h = hud.get()) {
        if (plat::text* t = h->nombrev[player].get()) {
            t->set_content(control::name_bar_text(player, nombre, fraccion, victorias, soyyo));
        }
    }
    *nombres[player] = soyyo ? "YOU" : nombre;
    *cuentas[player] = std::to_string(fraccion);
}
