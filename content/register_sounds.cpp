/*
 * Registers a built-in audio clip for each entry of the sound catalogue; synthesis and conversion
 * to 16-bit samples run inside the maker.
 */
#include "content/content_keys.h"
#include "content/registration.h"
#include "content/sound/sound_effects.h"

namespace content {

void register_sounds(registration& r) {
    for (const named_sound& s : sound_catalogue()) {
        const std::string name = sound_name(s.name);
        r.builtin<plat::audio_clip>(name, [name, make = s.make] {
            return std::make_shared<plat::audio_clip>(name, sample_rate, 1, to_pcm16(make()));
        });
    }
}

}  // namespace content
