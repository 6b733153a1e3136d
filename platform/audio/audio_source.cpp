/*
 * Plays a source's sounds through the current output, keeping channel numbers rather than the
 * sounds themselves. A finished channel may pass to another source, so owns() is asked with this
 * source's id before a stored channel is touched. Requests that reach the output are also handed
 * to its record. Without an output, calls change at most the source's own fields.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace plat {

namespace {

// Starts at 1, so no source matches the owner 0 of a channel that was never used.
std::uint64_t next_owner() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// NaN is tested first because std::clamp would hand it back unchanged.
float clamped_volume(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

}  // namespace

audio_source::audio_source() : owner_(next_owner()) {}

// The copy gets its own id and no channels, so it cannot stop or alter the original's sounds.
audio_source::audio_source(const audio_source& other)
    : copyable_component<audio_source>(other),
      clip_(other.clip_),
      volume_(other.volume_),
      loop_(other.loop_),
      owner_(next_owner()) {}

template <class F>
void audio_source::for_each_channel(F&& act) {
    audio_output* out = audio_output::current();
    if (!out) return;
    if (out->owns(channel_, owner_)) act(*out, channel_);
    for (int c : one_shots_) {
        if (out->owns(c, owner_)) act(*out, c);
    }
}

void audio_source::record(sound_request::kind what, const audio_clip* clip, float volume, int channel) const {
    if (audio_output* out = audio_output::current()) {
        out->record({what, clip ? clip->name() : std::string(), volume, loop_, channel});
    }
}

void audio_source::set_volume(float volume) {
    volume_ = clamped_volume(volume);
    for_each_channel([this](audio_output& out, int c) { out.set_volume(c, volume_); });
    record(sound_request::kind::volume, nullptr, volume_, channel_);
}

void audio_source::play() {
    audio_output* out = audio_output::current();
    if (!out) return;
    // Stopping first frees the channel for the new sound and keeps an old loop from running on. It
    // happens even when the clip is now null.
    if (out->owns(channel_, owner_)) out->stop(channel_);
    channel_ = clip_ ? out->start(owner_, *clip_, loop_, volume_, 1.0f) : -1;
    record(sound_request::kind::play, clip_.get(), volume_, channel_);
}

// Runs before each new one-shot, since start() may return a number already in the list; without it
// the list would grow and hold duplicates.
void audio_source::forget_finished_one_shots() {
    audio_output* out = audio_output::current();
    std::erase_if(one_shots_, [&](int c) { return !out || !out->owns(c, owner_) || !out->channel(c).playing; });
}

void audio_source::play_one_shot(const std::shared_ptr<const audio_clip>& clip, float volume_scale) {
    audio_output* out = audio_output::current();
    if (!out || !clip) return;
    forget_finished_one_shots();
    const float scale = clamped_volume(volume_scale);
    const int c = out->start(owner_, *clip, false, volume_, scale);
    if (c >= 0) one_shots_.push_back(c);
    record(sound_request::kind::one_shot, clip.get(), volume_ * scale, c);
}

void audio_source::pause() {
    for_each_channel([](audio_output& out, int c) { out.pause(c); });
    record(sound_request::kind::pause, nullptr, volume_, channel_);
}

void audio_source::unpause() {
    for_each_channel([](audio_output& out, int c) { out.resume(c); });
    record(sound_request::kind::unpause, nullptr, volume_, channel_);
}

void audio_source::stop() {
    // Recorded before silence(), which resets the channel to -1.
    record(sound_request::kind::stop, nullptr, volume_, channel_);
    silence();
}

void audio_source::silence() {
    for_each_channel([](audio_output& out, int c) { out.stop(c); });
    channel_ = -1;
    one_shots_.clear();
}

}  // namespace plat
