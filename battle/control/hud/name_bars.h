#pragma once

#include <string>

// The players' name bars of an online battle. Slots 0 and 2 read from the left, slots 1
// and 3 from the right: "YOU 3C 57T" and "57T 3C YOU" for a player with 57 victories and
// a streak of 3. Another slot has no bar: an empty text.
namespace control {

std::string name_bar_text(int player, const std::string& nombre, int fraccion, int victorias,
                          bool soyyo);

}  // namespace control
