#pragma once

#include "platform/core/math.h"

#include <string>

namespace plat {
class camera;
class headless_runner;
class scene_object;
}

namespace tools {

class tool_output;

// Game time of one frame of a tool's scene.
inline constexpr double frame_seconds = 0.1;

// A camera at `from` looking at `at`, and a sun, under `root`.
plat::camera& add_camera(plat::scene_object& root, plat::vec3 from, plat::vec3 at);
void add_sun(plat::scene_object& root);
// Battlefield `mapa` loaded and placed under `root`; nullptr, with the failure in
// `salida`, when it does not load.
plat::scene_object* add_battlefield(plat::headless_runner& runner, plat::scene_object& root, int mapa,
                                    tool_output& salida);
// The picture of the frame just drawn written as a PNG; false, with the failure in
// `salida`, when the graphics kept none.
bool write_last_frame(plat::headless_runner& runner, const std::string& file_name, tool_output& salida);

}  // namespace tools
