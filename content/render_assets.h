#pragma once

#include "content/images/image.h"
#include "content/palette.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

#include <memory>
#include <string>

// Generated pictures and palettes turned into the renderer's textures, sprites and
// materials.
namespace content {

std::shared_ptr<plat::texture> to_texture(const image& img, std::string name);
std::shared_ptr<plat::sprite> to_sprite(const image& img, std::string name);
// A material showing `picture` as its main texture.
std::shared_ptr<plat::material> textured_material(const image& picture, std::string name,
                                                  plat::shading shading = plat::shading::lit);
// A faction's team material for player slot `slot`.
std::shared_ptr<plat::material> team_material(int fraccion, int slot, std::string name);
std::shared_ptr<plat::material> mount_material(mount_coat coat, std::string name);
// A plain colour that light does not change: lines and bars.
std::shared_ptr<plat::material> flat_material(rgba c, std::string name,
                                              plat::shading shading = plat::shading::unlit);

}  // namespace content
