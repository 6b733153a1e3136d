#pragma once

#include <string>

namespace plat::device {

// A message in a window of its own, for what the player must read before the app ends;
// false where no window can open (no display, headless).
bool show_message(const std::string& title, const std::string& text);

}  // namespace plat::device
