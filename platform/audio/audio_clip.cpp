/*
 * Builds a clip and refuses sample data that its rate and channel count cannot describe.
 */
#include "platform/audio/audio_clip.h"

#include <stdexcept>
#include <utility>

namespace plat {

audio_clip::audio_clip(std::string name, int sample_rate, int channel_count, std::vector<std::int16_t> samples)
    : name_(std::move(name)), sample_rate_(sample_rate), channel_count_(channel_count), samples_(std::move(samples)) {
    if (sample_rate_ <= 0) throw std::invalid_argument("audio clip \"" + name_ + "\": the sample rate must be positive");
    if (channel_count_ != 1 && channel_count_ != 2) {
        throw std::invalid_argument("audio clip \"" + name_ + "\": one or two channels");
    }
    // Needs the channel check above, as a count of 0 would divide by zero. Five samples in two
    // channels leave a remainder of 1 and are refused.
    if (samples_.size() % static_cast<std::size_t>(channel_count_) != 0) {
        throw std::invalid_argument("audio clip \"" + name_ + "\": the samples end inside a frame");
    }
}

}  // namespace plat
