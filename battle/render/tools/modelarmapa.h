#pragma once

#include "platform/core/component.h"

namespace tools {

// Development tool: resets the grass of the active terrain (the first one of the loaded
// scenes). Only its tool command puts it in a scene.
class modelarmapa : public plat::component {
public:
    // With `operar` not 0, every detail prototype i of the active terrain becomes a
    // quad of the texture "objetos/Grass" + (i + 1), 0.4 to 0.8 wide and high. False,
    // with a log line, when there is no active terrain.
    bool editarmapa(int operar);
};

}  // namespace tools
