/*
 * Wraps generated pictures and plain colours in the platform's textures, sprites and materials.
 * Team and mount materials paint a palette and go through textured_material, which like to_sprite
 * builds on to_texture; flat_material sets a colour and no texture.
 */
#include "content/render_assets.h"

#include <utility>

namespace content {

std::shared_ptr<plat::texture> to_texture(const image& img, std::string name) {
    const std::vector<std::uint8_t> bytes = img.bytes();
    return plat::texture::from_rgba(img.width(), img.height(), bytes, std::move(name));
}

std::shared_ptr<plat::sprite> to_sprite(const image& img, std::string name) {
    return std::make_shared<plat::sprite>(to_texture(img, name), name);
}

std::shared_ptr<plat::material> textured_material(const image& picture, std::string name, plat::shading shading) {
    auto m = std::make_shared<plat::material>(name, shading);
    // name is moved only at this last use, after the material took its copy, so texture and
    // material carry the same name.
    m->set_main_texture(to_texture(picture, std::move(name)));
    return m;
}

std::shared_ptr<plat::material> team_material(int fraccion, int slot, std::string name) {
    return textured_material(team_palette(fraccion, slot), std::move(name));
}

std::shared_ptr<plat::material> mount_material(mount_coat coat, std::string name) {
    return textured_material(mount_palette(coat), std::move(name));
}

std::shared_ptr<plat::material> flat_material(rgba c, std::string name, plat::shading shading) {
    auto m = std::make_shared<plat::material>(std::move(name), shading);
    // Channels run from 0 to 255 in rgba but from 0 to 1 in the material: 51 becomes 0.2.
    m->color = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    return m;
}

}  // namespace content
