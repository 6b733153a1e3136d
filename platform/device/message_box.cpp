/*
 * Blocks until the player closes the box; SDL's 0 for success becomes true.
 */
#include "platform/device/message_box.h"

#include <SDL.h>

namespace plat::device {

bool show_message(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace plat::device
