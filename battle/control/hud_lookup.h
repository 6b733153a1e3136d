#pragma once

#include <string_view>

namespace plat {
class scene_object;
}

namespace control {

// The first object named `name` in the tree under `root` (its root included), depth
// first; nullptr when there is none or no root. The HUD wraps texts in frames of their
// own, so the results find their pieces by name wherever they hang.
plat::scene_object* find_in_tree(plat::scene_object* root, std::string_view name);

}  // namespace control
