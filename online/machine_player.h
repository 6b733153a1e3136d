#pragma once

#include <string>
#include <string_view>

// The machine player "Bexor" that fills the slot after the humans of every 4VS battle.
namespace online {

inline constexpr std::string_view machine_name = "Bexor";
// The machine army: 15 records whose faction digit "x" becomes the machine level.
inline constexpr std::string_view machine_army_template =
    "x01411366x15264426x15574430x23226394x23617397x33368399x33482398x43499361x65580455x65276457"
    "x53210369x93398332x43319359x12632330x53663377";

// The machine army of level 1 to 7 (the lobby's "Maquina" / 10, the machine's faction).
std::string machine_army(int nivel);

}  // namespace online
