#pragma once

#include <cstdint>

// The ARMY section's render layers: the previews on 10, their flags on 9, the ground on
// the default layer; each soldier card's model on a layer of its own from 16 up, which
// only that card's camera draws, so neighbouring cards never show in each other's picture.
namespace army_layers {

inline constexpr int previews = 10;
inline constexpr int flags = 9;
inline constexpr int first_card = 16;
inline constexpr int card_layers = 16;

constexpr int card_layer(int contador) { return first_card + contador % card_layers; }

inline constexpr std::uint32_t map_layers = (std::uint32_t{1} << first_card) - 1;

}  // namespace army_layers
