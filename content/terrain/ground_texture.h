#pragma once

#include "content/images/image.h"
#include "content/terrain/battlefield_look.h"
#include "platform/terrain/height_field.h"

namespace content {

inline constexpr int ground_pixels = 512;

// The picture stretched over the whole terrain: grass in patches, bare earth, and rock
// where the hills are steep.
image ground_texture(const battlefield_look& look, const plat::height_field& heights);

}  // namespace content
