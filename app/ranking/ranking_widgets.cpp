/*
 * Creates the text objects of the ranking panels and later changes parts of them by path. The
 * setters look their target up anew on each call and do nothing when the object, child or text
 * component is missing, so callers can pass the result of a failed lookup.
 */
#include "app/ranking/ranking_widgets.h"

#include "platform/core/scene_object.h"
#include "platform/ui/text.h"

namespace ranking_widgets {

namespace {

plat::scene_object* child_at(plat::scene_object* o, std::string_view path) {
    if (o == nullptr || path.empty()) return o;
    return o->find_child(path);
}

plat::text* text_at(plat::scene_object* o, std::string_view path) {
    plat::scene_object* found = child_at(o, path);
    return found != nullptr ? found->get_component<plat::text>() : nullptr;
}

}  // namespace

plat::text& named_text(plat::scene_object& parent, const std::string& name, const menu_widgets::placement& p,
                       int font_size, plat::text_alignment a) {
    plat::text& t = menu_widgets::hud::node(parent, name, p).object().add_component<plat::text>();
    t.set_font_size(font_size);
    t.set_alignment(a);
    t.set_color(menu_widgets::hud::text_colour);
    // Raycasts are turned off so the label does not catch taps meant for a control beneath it.
    t.set_raycast_target(false);
    return t;
}

void set_text_at(plat::scene_object* o, std::string_view path, const std::string& content) {
    if (plat::text* t = text_at(o, path)) t->set_content(content);
}

void set_colour_at(plat::scene_object* o, std::string_view path, plat::vec4 colour) {
    if (plat::text* t = text_at(o, path)) t->set_color(colour);
}

void set_shown_at(plat::scene_object* o, std::string_view path, bool shown) {
    // This acts on the object itself, so the child needs no text component.
    if (plat::scene_object* found = child_at(o, path)) found->set_active(shown);
}

}  // namespace ranking_widgets
