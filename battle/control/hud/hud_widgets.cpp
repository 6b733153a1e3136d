/*
 * Makes the basic pieces of the HUD, each built on the one before: node() places a rectangle,
 * box() adds an image, label() adds a stretched text, and button() joins them with its listeners.
 * Objects belong to the parent they are created under; callers get references.
 */
#include "battle/control/hud/hud_widgets.h"

#include "platform/core/scene_object.h"

namespace control::hud_widgets {

plat::rect_transform& node(plat::scene_object& parent, const std::string& name, const placement& p) {
    plat::scene_object& o = parent.create_child(name);
    auto& rt = o.add_component<plat::rect_transform>();
    // Both anchors are the same point, so the size delta is the actual size and does not follow
    // the parent's.
    rt.set_anchors(p.anchor, p.anchor);
    rt.set_pivot(p.pivot);
    rt.set_size_delta(p.size);
    rt.set_anchored_position(p.position);
    return rt;
}

plat::rect_transform& filler(plat::scene_object& parent, const std::string& name) {
    plat::scene_object& o = parent.create_child(name);
    auto& rt = o.add_component<plat::rect_transform>();
    // Anchored to opposite corners with no size delta, it matches its parent and follows its
    // resizing.
    rt.set_anchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rt.set_size_delta({0.0f, 0.0f});
    return rt;
}

plat::image& box(plat::scene_object& parent, const std::string& name, const placement& p,
                 plat::vec4 colour, bool blocks_touches) {
    plat::image& img = node(parent, name, p).object().add_component<plat::image>();
    img.set_color(colour);
    img.set_raycast_target(blocks_touches);
    return img;
}

plat::text& label(plat::scene_object& parent, const std::string& name, const std::string& content,
                  int font_size, plat::text_alignment alignment) {
    plat::text& t = filler(parent, name).object().add_component<plat::text>();
    t.set_content(content);
    t.set_font_size(font_size);
    t.set_alignment(alignment);
    t.set_color(text_colour);
    // Texts ignore touches, so a tap on a caption reaches the button beneath.
    t.set_raycast_target(false);
    return t;
}

plat::button& button(plat::scene_object& parent, const std::string& name, const placement& p,
                     const std::string& caption, std::function<void()> on_press,
                     std::function<void()> on_click, int font_size) {
    plat::image& fondo = box(parent, name, p, button_colour);
    plat::button& b = fondo.object().add_component<plat::button>();
    // An empty handler is skipped because calling an empty std::function throws.
    if (on_press) b.add_press_listener([f = std::move(on_press)](plat::scene_object&) { f(); });
    if (on_click) b.add_click_listener([f = std::move(on_click)](plat::scene_object&) { f(); });
    if (!caption.empty()) label(fondo.object(), "label", caption, font_size);
    return b;
}

plat::button& close_button(plat::scene_object& panel, const std::string& name, std::function<void()> on_press,
                           std::function<void()> on_click) {
    // Anchored to the panel's top right corner, 30 units in and 30 down, whatever the panel's
    // size.
    return button(panel, name, {{1.0f, 1.0f}, {-30.0f, -30.0f}, {44.0f, 44.0f}}, "X", std::move(on_press),
                  std::move(on_click), 22);
}

}  // namespace control::hud_widgets
