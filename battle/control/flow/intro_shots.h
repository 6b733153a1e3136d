#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/math.h"

// What the battle intro films, worked out from the battle: the order of the player slots,
// where each shot's camera starts and ends and how it turns, and the captions. Positions
// are world units, angles degrees; `suelo` gives the ground height at (x, z).
namespace control {

using ground_at = std::function<float(float x, float z)>;

// The slot filmed after `contplayers`: the next one, 0 after the last of `Playerss`.
int next_intro_slot(int contplayers, int Playerss);

// A camera move from one pose to another.
struct intro_move {
    plat::vec3 desde{0.0f};
    plat::vec3 hasta{0.0f};
    float pitch_desde = 0.0f;
    float pitch_hasta = 0.0f;
    float yaw_desde = 0.0f;
    float yaw_hasta = 0.0f;
    float posrcaux = 0.0f;  // the yaw the battle camera counts from afterwards
};

// Close beside soldier `soldado` of slot `player` (troop type `tipo`) and up 4 units,
// turning toward the enemy; a standing soldier is filmed straight from the side.
intro_move close_up_shot(int player, plat::vec3 soldado, int tipo, bool parado,
                         const ground_at& suelo);
// Up and back from behind the soldier, over its army.
intro_move overview_shot(int player, plat::vec3 soldado, const ground_at& suelo);
// Low over the army, halfway toward the middle of its division at `centro`. Its y values
// are heights over the ground (1.5 down to 1), which the glide samples as it goes.
intro_move army_glide(int player, plat::vec3 centro);

// "name", or "name W WINS" when the wins text is a whole number above 0.
std::string name_caption(std::string_view nombre, std::string_view victorias);
// "N SOLDIERS".
std::string soldiers_caption(int soldados);

}  // namespace control
