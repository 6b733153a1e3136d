#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/core/component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// A sound source on a scene object: its clip, played (looping or not) on a channel of the
// audio output, and one-shots of any clip on channels of their own. Pause, un-pause, stop
// and volume act on all of them; a one-shot asked for while paused plays at once. A copy
// (instantiate) has the fields and plays nothing yet. The sounds stop with the object, and
// a clip's sounds stop when the clip is freed.
class audio_source : public copyable_component<audio_source> {
public:
    audio_source();
    audio_source(const audio_source& other);

    const std::shared_ptr<const audio_clip>& clip() const { return clip_; }
    // Takes effect at the next play.
    void set_clip(std::shared_ptr<const audio_clip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    // Clamped to [0, 1]; a value that is not a number is silence.
    void set_volume(float volume);
    bool loop() const { return loop_; }
    // Takes effect at the next play.
    void set_loop(bool loop) { loop_ = loop; }

    // The clip from its start, in place of whatever the source's clip was playing.
    void play();
    // The clip once at the source's volume times `volume_scale` (clamped to [0, 1]).
    void play_one_shot(const std::shared_ptr<const audio_clip>& clip, float volume_scale = 1.0f);
    void pause();
    void unpause();
    void stop();

    // The channel of the source's own clip, -1 when it has none.
    int channel() const { return channel_; }

protected:
    void on_destroy() override { silence(); }

private:
    template <class F>
    void for_each_channel(F&& act);
    void forget_finished_one_shots();
    void silence();
    void record(sound_request::kind what, const audio_clip* clip, float volume, int channel) const;

    std::shared_ptr<const audio_clip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    std::uint64_t owner_;
    int channel_ = -1;
    std::vector<int> one_shots_;
};

}  // namespace plat
