#pragma once

#include <string_view>

namespace plat {

class scene_object;

// The first object of that name below `root`, depth first; nullptr when there is none.
// Bones are found by name, as clips key them.
scene_object* find_bone(const scene_object& root, std::string_view name);

}  // namespace plat
