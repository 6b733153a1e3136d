#pragma once

#include "battle/render/battle_drawing.h"
#include "battle/render/division_drawing.h"
#include "battle/sim/army_reader.h"
#include "battle/sim/battle_setup.h"
#include "battle/sim/game_codes.h"
#include "battle/sim/listasoldados.h"
#include "battle/sim/vec3.h"
#include "platform/core/engine.h"
#include "platform/core/task.h"

#include <string>

// One division being made from its army record (army decoding): what every step reads
// and the drawing record it fills. The steps live in division_creation.cpp (model,
// materials, placement), division_flag.cpp, division_marker.cpp and bake_set_builder.cpp.
struct division_context {
    soldados& b;
    battle_drawing& d;
    plat::engine& e;
    sim::army_record rec;
    listasoldados::tiposoldado row;  // a copy: the catalogue's listings rewrite rows
    int player = 0;
    int indice = 0;     // division index
    int en_cadena = 0;  // the record's place in its string, 0 for the king
    sim::division_inicial inicial;  // what the simulation is set up with: soldiers, placement
    division_drawing dibujo;

    int tipo() const { return inicial.tipo; }
};

// The floating flag, its pennant, pole and life bar, and the flag textures.
plat::task<> make_flag(division_context& c);
// The local player's two order lines and HUD marker.
plat::task<> make_marker(division_context& c);
// The division's baked set: shared with an earlier division of its faction and troop
// type, or baked now. None for kings, dragons and giants.
plat::task<> make_bake_set(division_context& c);
