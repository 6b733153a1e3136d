/*
 * Creates interface objects by adding a rectangle first and then the image, text or button that
 * fills it. The helpers that take a parent create a new child, while the basic one works on an
 * object the caller already has. Most return a reference to the new component, through which the
 * caller can adjust it further.
 */
#include "content/templates/ui_parts.h"

#include "platform/ui/button.h"

namespace content::ui_parts {

plat::rect_transform& ui_object(plat::scene_object& o, plat::vec2 anchor_min, plat::vec2 anchor_max,
                                plat::vec2 position, plat::vec2 size) {
    auto& rect = o.add_component<plat::rect_transform>();
    rect.set_anchors(anchor_min, anchor_max);
    rect.set_anchored_position(position);
    rect.set_size_delta(size);
    return rect;
}

plat::image& picture(plat::scene_object& parent, const char* name, plat::vec2 anchor, plat::vec2 position,
                     plat::vec2 size, std::shared_ptr<plat::sprite> sprite, plat::vec4 colour_of) {
    plat::scene_object& o = parent.create_child(name);
    // Passing one anchor as both minimum and maximum makes the size delta the picture's actual
    // size.
    ui_object(o, anchor, anchor, position, size);
    auto& img = o.add_component<plat::image>();
    img.set_sprite(std::move(sprite));
    img.set_color(colour_of);
    img.set_raycast_target(false);
    return img;
}

plat::image& filling(plat::scene_object& parent, const char* name, float inset, std::shared_ptr<plat::sprite> sprite,
                     plat::vec4 colour_of) {
    plat::scene_object& o = parent.create_child(name);
    // The anchors span the parent, so the size delta is added to the parent's size: an inset of 4
    // gives -8, which is 4 less on each side.
    ui_object(o, {0, 0}, {1, 1}, {0, 0}, {-2.0f * inset, -2.0f * inset});
    auto& img = o.add_component<plat::image>();
    img.set_sprite(std::move(sprite));
    img.set_color(colour_of);
    img.set_raycast_target(false);
    return img;
}

plat::text& words(plat::scene_object& parent, const char* name, plat::vec2 anchor, plat::vec2 position,
                  plat::vec2 size, int font_size, plat::text_alignment alignment) {
    plat::scene_object& o = parent.create_child(name);
    ui_object(o, anchor, anchor, position, size);
    // The content is not set here; the caller writes it through the returned reference.
    auto& t = o.add_component<plat::text>();
    t.set_font_size(font_size);
    t.set_alignment(alignment);
    t.set_raycast_target(false);
    return t;
}

plat::scene_object& press_button(plat::scene_object& parent, const char* name, plat::vec2 anchor, plat::vec2 position,
                                 plat::vec2 size, plat::vec4 colour_of, const char* caption_name,
                                 const std::string& caption, int font_size) {
    plat::scene_object& o = parent.create_child(name);
    ui_object(o, anchor, anchor, position, size);
    // The raycast target is left at its default here, unlike in the other pieces, since the button
    // needs the touches; the caption below gives them up.
    o.add_component<plat::image>().set_color(colour_of);
    o.add_component<plat::button>();
    plat::scene_object& texto = o.create_child(caption_name);
    ui_object(texto, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& t = texto.add_component<plat::text>();
    t.set_content(caption);
    t.set_font_size(font_size);
    t.set_alignment(plat::text_alignment::middle_center);
    t.set_raycast_target(false);
    return o;
}

}  // namespace content::ui_parts
