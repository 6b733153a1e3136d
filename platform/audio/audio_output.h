#pragma once

#include "platform/audio/audio_clip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

enum class audio_mode {
    device,  // SDL2_mixer on the sound card, or on SDL's dummy driver where there is none
    none,    // headless: no device; requests are only recorded
};

// What a source was asked to do, for tests to read back.
struct sound_request {
    enum class kind { play, one_shot, pause, unpause, stop, volume };
    kind what;
    std::string clip;  // empty for requests about the whole source
    float volume;      // the channel volume asked for, after clamping
    bool loop;
    int channel;  // -1 without a device or when no channel was free
};

// A mixing channel as the mixer reports it.
struct channel_state {
    bool playing = false;  // a paused channel is still playing
    bool paused = false;
    float volume = 0.0f;
    const audio_clip* clip = nullptr;
};

// The game's one audio output. SDL2_mixer mixes the channels on its own thread; the game
// talks to it from the main thread through sources. There is one output at a time, as
// there is one mixer.
class audio_output {
public:
    static constexpr int channel_count = 64;

    // Throws std::logic_error while another output is open.
    explicit audio_output(audio_mode mode);
    ~audio_output();
    audio_output(const audio_output&) = delete;
    audio_output& operator=(const audio_output&) = delete;

    // The open output, nullptr when there is none.
    static audio_output* current();

    bool has_device() const { return open_; }
    // SDL's audio driver ("pulseaudio", "alsa", "dummy"...), empty without a device.
    const std::string& driver_name() const { return driver_; }
    channel_state channel(int index) const;

    void set_recording(bool on) { recording_ = on; }
    const std::vector<sound_request>& requests() const { return requests_; }
    void clear_requests() { requests_.clear(); }

    // For sources. A channel belongs to the source that started its sound until another
    // sound starts on it; sources touch only the channels they own.
    int start(std::uint64_t owner, const audio_clip& clip, bool loop, float volume, float scale);
    bool owns(int channel, std::uint64_t owner) const;
    // The channel's volume from its source's, times the scale its sound started with.
    void set_volume(int channel, float source_volume);
    void pause(int channel);
    void resume(int channel);
    void stop(int channel);
    void record(sound_request request);

private:
    struct owner_entry {
        std::uint64_t owner = 0;
        float scale = 1.0f;
        const audio_clip* clip = nullptr;
    };

    bool open_device();
    bool try_open(const char* driver);
    int free_channel() const;
    void* device_copy(const audio_clip& clip);
    bool valid(int channel) const { return open_ && channel >= 0 && channel < channel_count; }

    bool open_ = false;
    std::string driver_;
    std::uint64_t generation_ = 0;
    int frequency_ = 0;
    std::uint16_t format_ = 0;
    int device_channels_ = 0;
    std::vector<owner_entry> owners_;
    bool recording_ = false;
    std::vector<sound_request> requests_;
};

}  // namespace plat
