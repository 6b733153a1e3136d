#pragma once

#include "content/images/image.h"

// The pictures of the app's shell and menus: the loading circle, the intro's logo,
// background and soldiers, the transition scene's pictures, the menus' backgrounds, the
// kings of the status panel and the tutorial's still.
namespace content {

inline constexpr int transition_picture_count = 6;

// A gold ring with a gap, on a clear ground.
image loading_ring();
// The maker's mark: a shield with two crossed swords.
image maker_logo();
// Dusk over a battlefield with two armies' banners in the distance.
image intro_background();
// `portrait` enlarged on a clear ground, lit from behind by a soft glow of `glow`.
image soldier_picture(const image& portrait, rgba glow);
// One of six landscapes, 0 to 5: dawn hills, a castle, a forest, a river ford, mountains
// and a night camp.
image transition_picture(int n);
// The menus' background: a walled town under a evening sky.
image menu_background();
// A faction's king: its shield under a gold crown.
image king_picture(int fraccion);
// The battle as a player first sees it, with the gestures marked: the tutorial's still.
image tutorial_still();

}  // namespace content
