#pragma once

namespace plat {
class engine;
}

// The picture shown in a window or offscreen until the battle scene draws: sky, a lit
// ground and two blocks of soldiers' stand-ins facing each other, the blocks drawn as
// instanced lists.
void build_title_picture(plat::engine& e);
