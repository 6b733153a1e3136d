#pragma once

#include "platform/core/math.h"

// The colours the HUD marks losses with (red, green, blue, alpha): a changed count flashes
// `blanco` and settles on `texto1`; a marker's ring flashes `rojo2` and settles on
// `negro2`; an emptied division's marker turns `negro`.
namespace control::hud_colours {

inline constexpr plat::vec4 blanco{0.9254902f, 0.9411765f, 0.94509804f, 1.0f};
inline constexpr plat::vec4 negro{0.17254902f, 0.24313726f, 0.3137255f, 1.0f};
inline constexpr plat::vec4 rojo2{0.7529412f, 0.22352941f, 0.16862746f, 1.0f};
inline constexpr plat::vec4 negro2{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr plat::vec4 texto1{0.7921569f, 0.73333335f, 0.6509804f, 1.0f};

}  // namespace control::hud_colours
