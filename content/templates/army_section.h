#pragma once

#include <memory>

#include "content/images/image.h"
#include "platform/core/object_template.h"
#include "platform/render/material.h"

// The ARMY section's own pieces: the soldier card, the category button, the editor's
// message box and the unlock's confirmation panel (interface templates whose child names
// the menu fills in), the army map's shadow materials, the stand-in for a model that does
// not load, and the lock picture.
namespace content {

// "cuadrolistasoldado": a card 480 x 560 units: "fondo", "titulo", "modelo" (the model's
// picture), "ibloqueo", "precio", "carac1" to "carac5" with the bars "barra1" to "barra5",
// "descripcion", "info" (the state line), and the buttons "boton_selec" and
// "boton_compraroro" with their captions "boton_selec_text" and "boton_compraroro_text".
std::shared_ptr<plat::object_template> soldier_card();
// "mtipo": a category button: "imagenbu", "iconobu", "Textito", "iconobu2", "iconobloqueo",
// "contbloqueo" and "iconocompraroro" with its "Text"; the menu sizes and places them.
std::shared_ptr<plat::object_template> category_button();
// "infodivision": a message box with its "Text".
std::shared_ptr<plat::object_template> message_box();
// "confirmarcompra": "confirmartitulo", "confirmarprecio", and the buttons "confirmar"
// and "cancelar".
std::shared_ptr<plat::object_template> purchase_confirmation();
// The army map's shadow under each soldier, and under the selected division's.
std::shared_ptr<plat::material> map_shadow_material();
std::shared_ptr<plat::material> selected_shadow_material();
// "sustituto": a plain box standing where a model could not be loaded.
std::shared_ptr<plat::object_template> stand_in_model();
image lock_picture();

}  // namespace content
