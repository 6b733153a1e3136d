#pragma once

#include "platform/render/texture.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace plat {

// PNG files of textures: screenshots and the development tools' unit icons.
// Empty when the texture has no pixels.
std::vector<std::uint8_t> encode_png(const texture& picture);
// False, with a log line, when the picture is empty or the file cannot be written.
bool write_png(const std::filesystem::path& file, const texture& picture);

}  // namespace plat
