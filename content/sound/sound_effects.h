#pragma once

#include "content/sound/synth.h"

#include <span>
#include <string_view>

// Every sound clip the game plays, by the name of the field that holds it.
namespace content {

struct named_sound {
    std::string_view name;
    samples (*make)();
};

std::span<const named_sound> sound_catalogue();

}  // namespace content
