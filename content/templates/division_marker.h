#pragma once

#include "platform/core/object_template.h"

#include <memory>
#include <string>

namespace content {

// A division's button in a marker bar (the battle's HUD, the army map's), 68 units
// square, anchored to the bottom left of its parent, its root named `name`: children "fondofondo" (the ground, coloured by the battle),
// "captura" (the portrait), "infanteria1" (the troop type's symbol), "circulo3" and
// "circulo2" (the loss light), "seleccionado" and "activar" (highlights) and "text",
// the soldier count.
std::shared_ptr<plat::object_template> division_marker(std::string name);

}  // namespace content
