#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/math.h"

namespace plat {
class button;
class engine;
class scene_object;
class text;
}  // namespace plat

// The full-window screens of the device's stand-ins (a consent form, an advert): drawn
// over everything else at 1280 x 720 units scaled to the window, kept across scene loads,
// and taking every touch while they are shown.
namespace plat::device::stand_in_screen {

// A page of the whole window in `colour`; destroy it with the engine when it closes.
scene_object& page(engine& e, const std::string& name, vec4 colour);
// A text on the page, centred at `at` (units from the page's centre).
text& words(scene_object& page, const std::string& name, const std::string& content, int font_size, vec2 at,
            vec2 size);
// A button on the page; `on_click` runs when a touch ends on it.
button& press(scene_object& page, const std::string& name, const std::string& caption, vec2 at, vec2 size,
              std::function<void()> on_click);

// Runs `what` after `seconds` of real time, unless `life` has ended by then.
void after(engine& e, double seconds, std::weak_ptr<const void> life, std::function<void()> what);

}  // namespace plat::device::stand_in_screen
