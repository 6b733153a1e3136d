#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// A sound held in memory: 16-bit PCM, interleaved when it has two channels. Content makes
// clips by synthesis; the audio output converts each to the device's format once.
class audio_clip {
public:
    // Refuses (std::invalid_argument) a rate of 0, other than 1 or 2 channels, or a sample
    // count that is not a whole number of frames.
    audio_clip(std::string name, int sample_rate, int channel_count, std::vector<std::int16_t> samples);

    const std::string& name() const { return name_; }
    int sample_rate() const { return sample_rate_; }
    int channel_count() const { return channel_count_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    std::size_t frame_count() const { return samples_.size() / static_cast<std::size_t>(channel_count_); }
    float length_seconds() const { return static_cast<float>(frame_count()) / static_cast<float>(sample_rate_); }

private:
    friend class audio_output;
    struct device_copy {
        std::uint64_t device_generation = 0;
        std::shared_ptr<void> data;
    };

    std::string name_;
    int sample_rate_;
    int channel_count_;
    std::vector<std::int16_t> samples_;
    mutable device_copy device_copy_;
};

}  // namespace plat
