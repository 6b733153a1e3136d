#pragma once

#include <functional>
#include <string>

#include "battle/control/hud/hud_colours.h"
#include "platform/core/math.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace plat {
class scene_object;
}

// The pieces the battle's HUD is made of, in canvas units (screen pixels at the HUD's
// reference size, 1280 x 720).
namespace control::hud_widgets {

// Colours of the HUD.
// Panels are opaque: one that opens over another hides what is beneath it.
inline constexpr plat::vec4 panel_colour{0.10f, 0.13f, 0.17f, 1.0f};
inline constexpr plat::vec4 button_colour{hud_colours::negro.x, hud_colours::negro.y, hud_colours::negro.z, 0.95f};
inline constexpr plat::vec4 text_colour = hud_colours::blanco;
inline constexpr plat::vec4 highlight_colour{0.94509804f, 0.76862746f, 0.05882353f, 1.0f};
inline constexpr plat::vec4 clear{0.0f, 0.0f, 0.0f, 0.0f};

// Where a rectangle hangs in its parent: the anchor (both corners at one point of the
// parent), the pivot's offset from it, the size, and the pivot as a fraction of itself.
struct placement {
    plat::vec2 anchor{0.5f};
    plat::vec2 position{0.0f};
    plat::vec2 size{100.0f};
    plat::vec2 pivot{0.5f};
};

// A rectangle that only holds others.
plat::rect_transform& node(plat::scene_object& parent, const std::string& name, const placement& p);
// A rectangle stretched over the whole parent.
plat::rect_transform& filler(plat::scene_object& parent, const std::string& name);
// A plain colour; touches land on it unless `blocks_touches` is clear.
plat::image& box(plat::scene_object& parent, const std::string& name, const placement& p,
                 plat::vec4 colour, bool blocks_touches = true);
// A text over the whole parent; touches pass through it.
plat::text& label(plat::scene_object& parent, const std::string& name, const std::string& content,
                  int font_size, plat::text_alignment alignment = plat::text_alignment::middle_center);
// A coloured button with a caption ("label"): `on_press` as the touch begins (the HUD takes
// it from the camera), `on_click` as it ends on the button.
plat::button& button(plat::scene_object& parent, const std::string& name, const placement& p,
                     const std::string& caption, std::function<void()> on_press,
                     std::function<void()> on_click, int font_size = 18);
// A panel's close button, "X" in its top right corner.
plat::button& close_button(plat::scene_object& panel, const std::string& name, std::function<void()> on_press,
                           std::function<void()> on_click);

}  // namespace control::hud_widgets
