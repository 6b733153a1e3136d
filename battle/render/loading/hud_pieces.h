#pragma once

#include "battle/render/battle_drawing.h"
#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"

#include <string_view>

// The HUD pieces battle loading touches are the scene's objects of those names. Until a
// scene holds the HUD, each missing piece is skipped with one log line a battle.
namespace hud_pieces {

plat::scene_object* find(plat::engine& e, battle_drawing& d, std::string_view name);
void hide(plat::engine& e, battle_drawing& d, std::string_view name);
// Scale (s, s, s) and, when given, the anchored position of the piece's rectangle.
void lay_out(plat::engine& e, battle_drawing& d, std::string_view name, float scale,
             const plat::vec2* anchored);
// The first text of the piece or of its children.
void show_text(plat::engine& e, battle_drawing& d, std::string_view name, std::string_view content);

}  // namespace hud_pieces
