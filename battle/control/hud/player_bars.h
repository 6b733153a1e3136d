#pragma once

// What the players' life bars show.
namespace control {

// The whole percentage of a life ratio `r`; below 1, 1 while the slot still counts as
// alive, else 0.
int shown_percentage(float r, bool sigue_vivo);

}  // namespace control
