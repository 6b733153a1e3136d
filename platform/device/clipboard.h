#pragma once

#include <string>
#include <string_view>

namespace plat::device {

// The system's clipboard: SDL's while SDL's video runs (a window is open), and in every
// case a copy the process keeps, which headless runs and tests read back.
void set_clipboard_text(std::string_view text);
std::string clipboard_text();

}  // namespace plat::device
