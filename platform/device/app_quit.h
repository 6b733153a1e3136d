#pragma once

namespace plat::device {

// The application's quit: the game asks for it and the main loop, which checks after every
// frame, ends the app as it does when the window is closed.
void request_quit();
bool quit_requested();
// A main loop that starts again in the same process (a test's second run) starts with no
// quit asked.
void clear_quit_request();

}  // namespace plat::device
