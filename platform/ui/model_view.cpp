/*
 * Connects a camera to an image through a shared square texture, then places that camera around a
 * model. build_model_view() creates the pair, and frame_model_view() later finds the camera among
 * the owner's children, so it has an effect once the view is built.
 */
#include "platform/ui/model_view.h"

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"

namespace plat {

namespace {

// The list must not be empty, since the box starts from the first entry; frame_model_view() checks
// that.
bounds drawn_box(const std::vector<renderer*>& partes) {
    bounds caja = partes.front()->world_bounds();
    for (const renderer* r : partes) {
        const bounds b = r->world_bounds();
        caja.encapsulate(b.min());
        caja.encapsulate(b.max());
    }
    return caja;
}

}  // namespace

void build_model_view(scene_object& owner, scene_object& holder, int layer, int pixels) {
    auto picture = std::make_shared<texture>(pixels, pixels, "modelview");
    image& vista = holder.add_component<image>();
    vista.set_sprite(std::make_shared<sprite>(picture));
    vista.set_raycast_target(false);

    camera& c = owner.create_child("modelviewcamera").add_component<camera>();
    // One bit per layer, so layer 3 gives mask 8; the layer must lie in 0 to 31 for the shift to
    // be defined.
    c.culling_mask = std::uint32_t{1} << layer;
    // Clear to nothing, so the panel shows around the model.
    c.background = vec4(0.0f);
    c.target_texture = std::move(picture);
}

void frame_model_view(scene_object& owner, const scene_object& model) {
    camera* c = owner.get_component_in_children<camera>(true);
    const std::vector<renderer*> partes = model.get_components_in_children<renderer>(true);
    if (c == nullptr || partes.empty()) return;
    const bounds caja = drawn_box(partes);
    // A sphere about the model's turning axis holds it at every angle of its turn.
    const vec3 origen = model.transform().position();
    const vec3 centro{origen.x, caja.center.y, origen.z};
    // Half the box's diagonal plus the centre's horizontal distance from the axis: 2 and 1 give a
    // radius of 3.
    const float radio = glm::length(caja.extents) + glm::length(vec2(caja.center.x - origen.x, caja.center.z - origen.z));
    // Written as a negation so that a radius that is not a number also leaves here.
    if (!(radio > 0.0f)) return;
    // The sine, not the tangent, makes the view's edges touch the sphere: radius 1 and a 60 degree
    // field give distance 2, near plane 1 and far plane 3.
    const float distancia = radio / std::sin(glm::radians(c->field_of_view * 0.5f));
    c->transform().set_rotation(identity_rotation());
    c->transform().set_position(centro - vec3(0.0f, 0.0f, distancia));
    c->near_clip = distancia - radio;
    c->far_clip = distancia + radio;
}

}  // namespace plat
