#pragma once

#include <cstdint>

#include "platform/core/random.h"

// Draws that are part of the deterministic battle (the computer opponent's) come from the
// battle's own generator through this seam, so tests can script them.
namespace control {

class battle_draws {
public:
    virtual ~battle_draws() = default;
    // Integer in [min, max_exclusive).
    virtual std::int32_t range(std::int32_t min, std::int32_t max_exclusive) = 0;
    // Float in [min, max].
    virtual float range(float min, float max) = 0;
};

class generator_draws final : public battle_draws {
public:
    explicit generator_draws(plat::random& generador) : generador_(generador) {}
    std::int32_t range(std::int32_t min, std::int32_t max_exclusive) override {
        return generador_.range(min, max_exclusive);
    }
    float range(float min, float max) override { return generador_.range(min, max); }

private:
    plat::random& generador_;
};

}  // namespace control
