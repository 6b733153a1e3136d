#pragma once

#include <cstdint>

namespace plat {

class scene_object;

// A 3D model shown inside the UI: the model lives on a render layer that only the view's
// own camera draws, into a texture that an image over the holder's rectangle shows. The
// camera hangs under `owner`, so it draws only while the owner shows.

// The holder shows the camera's picture of `layer`, `pixels` square.
void build_model_view(scene_object& owner, scene_object& holder, int layer, int pixels = 320);
// Aims the owner's view camera so that `model` fits its picture however it turns about its
// vertical axis; an object with nothing drawn leaves the camera as it is.
void frame_model_view(scene_object& owner, const scene_object& model);

}  // namespace plat
