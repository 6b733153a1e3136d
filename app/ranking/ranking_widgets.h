#pragma once

#include <string>
#include <string_view>

#include "app/ui/menu_widgets.h"
#include "platform/core/math.h"

namespace plat {
class scene_object;
}

// The pieces the ranking panels are made of, on the menus' widgets.
namespace ranking_widgets {

// A text on an object of its own, named `name`, so the panels reach it by that name.
plat::text& named_text(plat::scene_object& parent, const std::string& name, const menu_widgets::placement& p,
                       int font_size, plat::text_alignment a = plat::text_alignment::middle_center);

// The child at `path` of `o` (`o` itself for ""); nothing when either is missing.
void set_text_at(plat::scene_object* o, std::string_view path, const std::string& content);
void set_colour_at(plat::scene_object* o, std::string_view path, plat::vec4 colour);
void set_shown_at(plat::scene_object* o, std::string_view path, bool shown);

}  // namespace ranking_widgets
