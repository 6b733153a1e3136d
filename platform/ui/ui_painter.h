#pragma once

#include "platform/ui/ui_mesh.h"

namespace plat {

class font;
class glyph_atlas;

// What graphics draw with: the frame's triangles, and the font and glyph atlas of the
// texts (no font when none could be read: texts then draw nothing).
struct ui_painter {
    ui_mesh& mesh;
    const font* text_font = nullptr;
    glyph_atlas* atlas = nullptr;
};

}  // namespace plat
