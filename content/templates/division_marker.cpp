/*
 * Builds a division's button as a template: the root gets a fixed square, and the shared interface
 * helpers hang the pictures and the count below it. The ring, the dots and the frame are drawn in
 * white, so the colour set on each image alone decides their tint. The ground, portrait and symbol
 * start with a null sprite.
 */
#include "content/templates/division_marker.h"

#include "content/images/drawing.h"
#include "content/render_assets.h"
#include "content/templates/ui_parts.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace content {

namespace {

using plat::vec2;
using ui_parts::filling;
using ui_parts::picture;
using ui_parts::ui_object;

constexpr float marker_units = 68.0f;

std::shared_ptr<plat::sprite> round_sprite(bool ring_only) {
    image img(32, 32);
    if (ring_only) {
        stroke(img, circle_outline({0.5f, 0.5f}, 0.4f), 0.14f, colour(1, 1, 1));
    } else {
        fill_circle(img, {0.5f, 0.5f}, 0.46f, colour(1, 1, 1));
    }
    return to_sprite(img, ring_only ? "ring" : "dot");
}

std::shared_ptr<plat::sprite> frame_sprite() {
    image img(32, 32);
    // The hollow middle needs an even-odd fill, because both outlines run the same way round. The
    // border is 0.12 of 32 pixels, a little under 4.
    fill_shape(img, std::vector<shape>{shape{{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                                       shape{{0.12f, 0.12f}, {0.88f, 0.12f}, {0.88f, 0.88f}, {0.12f, 0.88f}}},
               colour(1, 1, 1));
    return to_sprite(img, "frame");
}

}  // namespace

std::shared_ptr<plat::object_template> division_marker(std::string name) {
    auto made = std::make_shared<plat::object_template>(std::move(name));
    plat::scene_object& root = made->root();
    auto& rect = ui_object(root, {0, 0}, {0, 0}, {0, 0}, {marker_units, marker_units});
    rect.set_pivot({0.5f, 0.5f});
    const plat::vec4 white{1.0f};
    filling(root, "fondofondo", 0.0f, nullptr, white);
    // An inset of 4 leaves the portrait 68 - 2 x 4 = 60 units wide, so a rim of the ground stays
    // uncovered around it.
    filling(root, "captura", 4.0f, nullptr, white);
    picture(root, "infanteria1", {0, 1}, {14, -14}, {24, 24}, nullptr, white);
    picture(root, "circulo3", {1, 0}, {-11, 11}, {18, 18}, round_sprite(true), white);
    // Shares the ring's anchor and position; 12 units within 18 leave 3 on each side.
    picture(root, "circulo2", {1, 0}, {-11, 11}, {12, 12}, round_sprite(false), {0, 0, 0, 1});
    filling(root, "seleccionado", 0.0f, frame_sprite(), {0.95f, 0.77f, 0.06f, 1.0f});
    picture(root, "activar", {0.5f, 1}, {0, 6}, {20, 10}, round_sprite(false), {0.95f, 0.77f, 0.06f, 1.0f});
    plat::scene_object& count = root.create_child("text");
    ui_object(count, {0, 0}, {1, 0}, {0, 10}, {0, 20});
    auto& label = count.add_component<plat::text>();
    label.set_font_size(16);
    label.set_alignment(plat::text_alignment::middle_center);
    label.set_wrap(false);
    label.set_raycast_target(false);
    return made;
}

}  // namespace content
