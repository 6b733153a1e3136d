#pragma once

#include <string>

#include "app/army/card_rules.h"
#include "battle/sim/listasoldados.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/object_template.h"
#include "platform/core/scene_object.h"
#include "platform/core/task.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class troop_unlocks;

// One soldier card of the ARMY section's card list: the row's turning model in a picture
// of its own, its name, description and five stats with bars, and its state: the select
// button ("SELECTED" for the current king, "FULL ARMY" in a full army) once unlocked, or
// the price and, when the player can pay it, the gold unlock button.
class controldivision final : public plat::component {
public:
    static constexpr float anchura = army_cards::card_spacing;

    // Set by the card list.
    listasoldados::tiposoldado* tsoldado = nullptr;
    troop_unlocks* desbloqueos = nullptr;
    bool fullarmy = false;
    int fraccionrey = -1;
    int contador = 0;
    float reference_width = 1280.0f;
    std::shared_ptr<plat::object_template> sustituto;

    // Found in the card by their names when it wakes.
    plat::handle<plat::scene_object> modelo;
    plat::handle<plat::text> carac[5];
    plat::handle<plat::image> barra[5];
    plat::handle<plat::text> titulo;
    plat::handle<plat::text> descripcion;
    plat::handle<plat::scene_object> ibloqueo;
    plat::handle<plat::text> precio;
    plat::handle<plat::scene_object> boton_selec;
    plat::handle<plat::text> boton_selec_text;
    plat::handle<plat::scene_object> boton_compraroro;
    plat::handle<plat::text> boton_compraroro_text;
    plat::handle<plat::text> info;
    plat::handle<plat::image> fondo;

    plat::task<> inicializar();
    void meterdatos();
    void bloqueo();
    void desbloqueo();
    void desactivar();
    void actualizarrey();
    void ponermedio();

    const army_cards::card_face& face() const { return face_; }

private:
    void find_parts();
    army_cards::card_facts facts() const;
    void show_face();

    army_cards::card_face face_;
};
