/*
 * Shows a model inside the unlock dialog by drawing it with a camera of its own into a texture,
 * which an image in the panel displays. Building the view joins camera, texture and image; framing
 * it then places the camera to fit a given model, and has to be done again for a model of another
 * size.
 */
#include "battle/control/flow/dialog_view.h"

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"

namespace control {

namespace {

constexpr int picture_pixels = 320;

// Needs at least one part, since the box grows from the first one; the caller checks this.
plat::bounds drawn_box(const std::vector<plat::renderer*>& partes) {
    plat::bounds caja = partes.front()->world_bounds();
    for (const plat::renderer* r : partes) {
        const plat::bounds b = r->world_bounds();
        caja.encapsulate(b.min());
        caja.encapsulate(b.max());
    }
    return caja;
}

}  // namespace

void build_model_view(plat::scene_object& dialogo, plat::scene_object& holder) {
    auto picture = std::make_shared<plat::texture>(picture_pixels, picture_pixels, "dialogovista");
    plat::image& vista = holder.add_component<plat::image>();
    vista.set_sprite(std::make_shared<plat::sprite>(picture));
    // The picture takes no pointer hits, so it does not block controls behind it.
    vista.set_raycast_target(false);

    plat::camera& c = dialogo.create_child("dialogocamara").add_component<plat::camera>();
    // Layer 5 alone, a mask of 32.
    c.culling_mask = std::uint32_t{1} << dialog_model_layer;
    // Clear to nothing, so the panel shows around the model.
    c.background = plat::vec4(0.0f);
    c.target_texture = std::move(picture);
}

void frame_model_view(plat::scene_object& dialogo, const plat::scene_object& modelo) {
    plat::camera* c = dialogo.get_component_in_children<plat::camera>(true);
    const std::vector<plat::renderer*> partes = modelo.get_components_in_children<plat::renderer>(true);
    if (c == nullptr || partes.empty()) return;
    const plat::bounds caja = drawn_box(partes);
    // A sphere about the model's turning axis holds it at every angle of its turn.
    const plat::vec3 origen = modelo.transform().position();
    const plat::vec3 centro{origen.x, caja.center.y, origen.z};
    // Half the box's diagonal, plus how far the box's centre lies from the axis on the ground
    // plane.
    const float radio = glm::length(caja.extents) + glm::length(plat::vec2(caja.center.x - origen.x, caja.center.z - origen.z));
    // Written this way round, the test also turns away a radius that is not a number.
    if (!(radio > 0.0f)) return;
    // At this distance the edges of the view just touch the sphere. A field of view of 60 degrees
    // gives two radii, with the near plane at one radius and the far plane at three.
    const float distancia = radio / std::sin(glm::radians(c->field_of_view * 0.5f));
    c->transform().set_rotation(plat::identity_rotation());
    c->transform().set_position(centro - plat::vec3(0.0f, 0.0f, distancia));
    c->near_clip = distancia - radio;
    c->far_clip = distancia + radio;
}

}  // namespace control
