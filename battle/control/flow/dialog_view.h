#pragma once

#include <cstdint>

namespace plat {
class scene_object;
}

// The unlock dialog's picture of its turning model: the model lives on a render layer of
// its own, which only the dialog's camera draws, into a texture that an image of the
// dialog shows.
namespace control {

inline constexpr int dialog_model_layer = 5;
// Every layer but the dialog's model: what the battle's cameras draw.
inline constexpr std::uint32_t world_layers = ~(std::uint32_t{1} << dialog_model_layer);

// The holder shows the camera's picture over its rectangle; the camera hangs under the
// dialog, so it draws only while the dialog shows.
void build_model_view(plat::scene_object& dialogo, plat::scene_object& holder);
// Aims the dialog's camera so that `modelo` fits its picture however it turns about its
// vertical axis; an object with nothing drawn leaves the camera as it is.
void frame_model_view(plat::scene_object& dialogo, const plat::scene_object& modelo);

}  // namespace control
