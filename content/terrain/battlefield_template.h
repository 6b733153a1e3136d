#pragma once

#include "platform/core/object_template.h"

#include <memory>

namespace content {

inline constexpr int battlefield_count = 8;
// How many grass kinds the terrains scatter, shown by "objetos/Grass1" onwards.
inline constexpr int grass_kinds = 4;

// Terrain `suelo` (1 to 8): an object at (-300, 0, -300) with the terrain, its woods and
// grass, on the object itself or, for terrain 7, on its child "terreno"; terrain 2 also
// holds the village.
std::shared_ptr<plat::object_template> make_battlefield(int suelo);

}  // namespace content
