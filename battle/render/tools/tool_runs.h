#pragma once

#include <string>

class listasoldados;

namespace plat {
class headless_runner;
}

namespace tools {

class tool_output;

// Each builds its tool's scene in the runner's engine (with the game's content
// registered and, for pictures, a GL graphics attached), runs it to its end a tenth of a
// second of game time a frame, takes the scene down and writes into `salida`, which
// keeps every failure.

// The portraits of every catalogue row in the colour of player slot `slot` (0 to 3).
void take_portraits(plat::headless_runner& runner, const listasoldados& catalogo, tool_output& salida, int slot);
// The frame files of the troop models, from catalogue row `desde` on.
void bake_frames(plat::headless_runner& runner, const listasoldados& catalogo, tool_output& salida, int desde = 0);
// Resets the grass of battlefield `mapa` and writes its detail prototypes to
// "Resources/modelarmapa/sueloN.txt", a line each.
void reset_grass(plat::headless_runner& runner, int mapa, tool_output& salida);
// Shrinks the view of battlefield 1 a step a frame for `frames` frames, reading the
// frame timings, and writes what it logged to "Resources/DynamicResolutionTest.txt".
void try_resolutions(plat::headless_runner& runner, int frames, tool_output& salida);
// Draws a troop mesh from GPU buffers and writes the frame to
// "Resources/renderprimitives.png".
void draw_primitives(plat::headless_runner& runner, tool_output& salida);

}  // namespace tools
