#pragma once

#include <string>
#include <string_view>

namespace control {
class battle_flow;
}

namespace plat {
class scene_object;
}

namespace control {

// The first object named `name` in the tree under `root` (its root included), depth
// first; nullptr when there is none or no root. The HUD wraps texts in frames of their
// own, so the results find their pieces by name wherever they hang.
plat::scene_object* find_in_tree(plat::scene_object* root, std::string_view name);
// Writes `content` into the first text of the tree under `root`, when there is one.
void set_text_in_tree(plat::scene_object* root, const std::string& content);
// The display name of player slot `slot` (0 to 3) from the name bars.
const std::string& slot_name(const battle_flow& f, int slot);

}  // namespace control
