#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/control/hud/hud_widgets.h"
#include "platform/core/handle.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace plat {
class scene;
class scene_object;
}  // namespace plat

// The pieces of the app's own screens, beside the boxes, labels and buttons the battle's
// HUD is made of. Sizes are screen pixels at 1280 x 720; the screens scale them by hand.
namespace menu_widgets {

using control::hud_widgets::placement;
namespace hud = control::hud_widgets;

// Anchors: where in its parent a piece hangs.
inline constexpr plat::vec2 centre{0.5f, 0.5f};
inline constexpr plat::vec2 top_left{0.0f, 1.0f};
inline constexpr plat::vec2 top_middle{0.5f, 1.0f};
inline constexpr plat::vec2 top_right{1.0f, 1.0f};
inline constexpr plat::vec2 bottom_middle{0.5f, 0.0f};
inline constexpr plat::vec2 bottom_right{1.0f, 0.0f};

inline constexpr plat::vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr plat::vec4 black{0.0f, 0.0f, 0.0f, 1.0f};

// The root canvas of a screen, drawn over those of lower `sort_order`.
plat::scene_object& screen_canvas(plat::scene& escena, const std::string& name, int sort_order);
// A built-in picture; a missing one leaves the plain colour. Touches pass through it
// unless `blocks_touches`.
plat::image& picture(plat::scene_object& parent, const std::string& name, const placement& p,
                     std::string_view sprite_name, plat::vec4 colour = white, bool blocks_touches = false);
// A caption and a switch on its right ("Checkmark").
plat::toggle& switch_row(plat::scene_object& parent, const std::string& name, const placement& p,
                         const std::string& caption);
// A bar with its fill ("Fill") and handle ("Handle").
plat::slider& slider_bar(plat::scene_object& parent, const std::string& name, const placement& p);
// A line to type in ("Text", with "Placeholder" while it is empty).
plat::input_field& text_input(plat::scene_object& parent, const std::string& name, const placement& p,
                              const std::string& placeholder, int limit, plat::input_content content);
// A choice of `options`, the chosen one in its caption ("Label").
plat::dropdown& choice(plat::scene_object& parent, const std::string& name, const placement& p,
                       std::vector<std::string> options, int font_size = 24);
// A panel's dark background that takes the touches landing on it.
plat::image& panel(plat::scene_object& parent, const std::string& name, const placement& p);
// A star that flares from `from_scale` and fades each time it is shown again (hidden
// until then): the effects the menus replay.
plat::scene_object& sparkle(plat::scene_object& parent, const std::string& name, const placement& p, float from_scale);
// A text named `name` in a frame of its own, `name` + "zona", placed as `p`.
plat::text& framed_text(plat::scene_object& parent, const std::string& name, const placement& p, const std::string& s,
                        int font_size, plat::text_alignment a = plat::text_alignment::middle_center);

// A button that calls `what` on the screen's controller while the controller lives.
template <class C>
plat::button& bound_button(plat::scene_object& parent, C& controller, const std::string& name, const placement& p,
                           const std::string& caption, std::function<void(C&)> what, int font_size) {
    return hud::button(parent, name, p, caption, {}, [h = plat::handle<C>(controller), what = std::move(what)] {
        if (C* c = h.get()) what(*c);
    }, font_size);
}

}  // namespace menu_widgets
