#pragma once

#include "platform/core/math.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace tools {

// A frame file holds one animation state of a troop model baked at 30 poses: text in one
// piece, the frames joined by "*", each frame its vertex positions in the mesh's order
// joined by "_", each vertex "(x, y, z)" with exactly 2 decimals and "." as the decimal
// point. A coordinate that shows as zero is "0.00", never "-0.00".
void append_vertex(std::string& text, plat::vec3 v);
std::string frame_text(std::span<const std::vector<plat::vec3>> frames);

// "Resources/animaciones/T-F-state.fra" inside the data folder.
std::filesystem::path frame_file_path(const std::filesystem::path& data_dir, int tipo, int fraccion, int state);

}  // namespace tools
