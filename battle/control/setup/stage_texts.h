#pragma once

#include <string>

// What a story stage is called and pays.
namespace control {

// "HULAO" to "Dadosesani", by the stage modulo 36.
const std::string& stage_name(int stage);
// The rival's title (by stage / 10) and leader (by stage modulo 8), as "CHIEF EGBERT".
std::string rival_name(int stage);
// Gold for a win, 2 (stage + 1) + 100 up to 200, and for a loss, stage + 11 up to 50.
int story_win_gold(int stage);
int story_loss_gold(int stage);
// "STAGE 1  102 GOLD": the stage from 1 and the gold of a win.
std::string stage_line(int stage);

}  // namespace control
