#pragma once

#include <string_view>

#include "battle/control/flow/battle_scene.h"

// The app's scenes: two built-in ones by index and the content scenes by key.
namespace app_scenes {

inline constexpr int start_scene = 0;       // the app manager, the loading circle and the intro
inline constexpr int transition_scene = 1;  // loaded over the others at every scene change
inline constexpr std::string_view main_menu = "tessavar";
inline constexpr std::string_view offline_menu = "battlesoffline";
inline constexpr std::string_view online_menu = "battlesonline";
inline constexpr std::string_view battle = control::battle_scene_key;

}  // namespace app_scenes
