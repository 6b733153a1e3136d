#pragma once

namespace plat::device {

// The application's quit: the game asks for it and the main loop, which checks after every
// frame, ends the app as it does when the window is closed.
void request_quit();
bool quit_requested();

}  // namespace plat::device
