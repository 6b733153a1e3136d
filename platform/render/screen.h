#pragma once

namespace plat::screen {

// The drawable size in pixels of the window or offscreen target (1280 x 720 until a
// backend says otherwise): UI scaling, camera aspect, screen points.
int width();
int height();
// Backends report a new size here.
void set_size(int width, int height);

// Keeps the display from sleeping during a battle.
bool keep_awake();
void set_keep_awake(bool on);

}  // namespace plat::screen
