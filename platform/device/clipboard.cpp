/*
 * Reads answer from the process's own copy; SDL's clipboard is only written to, and only once its
 * video is initialised.
 */
#include "platform/device/clipboard.h"

#include <SDL.h>

namespace plat::device {

namespace {

std::string& kept() {
    static std::string text;
    return text;
}

}  // namespace

void set_clipboard_text(std::string_view text) {
    kept() = std::string(text);
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_SetClipboardText(kept().c_str());
}

std::string clipboard_text() { return kept(); }

}  // namespace plat::device
