#pragma once

#include "battle/sim/listasoldados.h"
#include "platform/core/task.h"

#include <string_view>

namespace plat {
class scene_object;
}

// A catalogue row's team colour material put on a model: `metertextura` blue,
// `metertextura2` red, `metertextura3` green, `metertextura4` violet (player slots 0 to
// 3). They belong to the row but touch renderers, which the simulation's library may
// not, so they live here and take the row.
//
// A row with one model per colour (`sintexturas`) is left alone. A model whose renderers
// take the colour in material slot 1 (`materialauxiliar`) gets the material there on
// each renderer that has a slot 1, except those of objects named "sombra" or "Halo",
// loading it anew for each; any other model gets it in slot 0 of its first renderer.
// Inactive parts count too, so a model instantiated hidden shows its colour once shown.
// A material that fails to load (logged by the content registry) leaves the renderers
// as they were; a model destroyed meanwhile ends the task.
plat::task<> metertextura(const listasoldados::tiposoldado& fila, plat::scene_object& modelo3d);
plat::task<> metertextura2(const listasoldados::tiposoldado& fila, plat::scene_object& modelo3d);
plat::task<> metertextura3(const listasoldados::tiposoldado& fila, plat::scene_object& modelo3d);
plat::task<> metertextura4(const listasoldados::tiposoldado& fila, plat::scene_object& modelo3d);
