#pragma once

namespace plat {
class scene_object;
}

// The hourly online list's pieces, alike in the main menu and in the battle's results.
// Both panels are 1600 x 800 reference units, scaled by their screens.

// Inside `panel`: "tabla/contenido/listado", where the rows go in three columns of five,
// and "tabla/contenido/Text", the status line under them. Returns "tabla".
plat::scene_object& build_hourly_table(plat::scene_object& panel);

// The row template `listadoranking` under `parent`, shown: "posicion" over the medals
// "primero", "segundo" and "tercero", "nombre", "victorias", and the own row's mark
// "Talento/selected". Its top left corner is its place, as a row's in "listado" is.
plat::scene_object& build_hourly_row_template(plat::scene_object& parent);
