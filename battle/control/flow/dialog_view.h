#pragma once

#include <cstdint>

// The unlock dialog's picture of its turning model (a model view, platform/ui/model_view.h)
// draws its own render layer, which the battle's cameras leave out.
namespace control {

inline constexpr int dialog_model_layer = 5;
// Every layer but the dialog's model: what the battle's cameras draw.
inline constexpr std::uint32_t world_layers = ~(std::uint32_t{1} << dialog_model_layer);

}  // namespace control
