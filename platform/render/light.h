#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace plat {

// The sun: lights lit materials from its object's +z direction.
class light : public copyable_component<light> {
public:
    vec3 color{1.0f};
    float intensity = 1.0f;

    vec3 direction() const;
};

// Light that reaches every surface alike.
struct ambient_light {
    vec3 color{0.35f, 0.38f, 0.45f};
    float intensity = 1.0f;
};

}  // namespace plat
