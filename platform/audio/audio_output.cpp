/*
 * Turns the requests of sources into SDL_mixer calls on a fixed set of channels. start() fetches
 * the clip's converted chunk, picks an idle channel, sets its volume, plays, and then notes owner,
 * scale and clip in a table indexed by channel, which later calls on that channel rely on. The
 * converted chunk is cached on the clip and stamped with the device opening it was made for.
 * Without a device, start() returns -1 and valid() refuses every index, so the other channel calls
 * do nothing.
 */
#include "platform/audio/audio_output.h"

#include "platform/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace plat {

namespace {

audio_output* open_output = nullptr;
// Counts device openings across outputs and is raised before use, so the first is 1 and the 0 of a
// fresh clip never matches an open device.
std::uint64_t last_generation = 0;

int mixer_volume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

void free_chunk(void* chunk) { Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk)); }

}  // namespace

audio_output::audio_output(audio_mode mode) : owners_(channel_count) {
    if (open_output) throw std::logic_error("an audio output is already open");
    open_output = this;
    if (mode == audio_mode::device && !open_device()) {
        log_warning("audio: no sound device could be opened; the game runs silent");
    }
}

// Undoes the opening in reverse: sounds halt, the mixer closes, then SDL's audio goes. Clearing
// the pointer lets another output be made.
audio_output::~audio_output() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    open_output = nullptr;
}

audio_output* audio_output::current() { return open_output; }

bool audio_output::open_device() {
    // SDL never picks its dummy driver by itself; it stands in where no sound card answers.
    if (!try_open(nullptr) && !try_open("dummy")) return false;
    open_ = true;
    generation_ = ++last_generation;
    driver_ = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
    Mix_QuerySpec(&frequency_, &format_, &device_channels_);
    Mix_AllocateChannels(channel_count);
    log_info("audio: mixing " + std::to_string(channel_count) + " channels on SDL's \"" + driver_ + "\" driver");
    return true;
}

bool audio_output::try_open(const char* driver) {
    // SDL reads the hint when its audio subsystem starts, so it has to be set before the init
    // below.
    if (driver) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_debug(std::string("audio: SDL audio did not start: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_debug(std::string("audio: the mixer did not open: ") + Mix_GetError());
        // Undoes the init above, so that a second attempt starts SDL's audio afresh with the other
        // driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

channel_state audio_output::channel(int index) const {
    channel_state s;
    if (!valid(index)) return s;
    s.playing = Mix_Playing(index) != 0;
    s.paused = Mix_Paused(index) != 0;
    s.volume = static_cast<float>(Mix_Volume(index, -1)) / MIX_MAX_VOLUME;
    const owner_entry& o = owners_[static_cast<std::size_t>(index)];
    // The playing test has to come first. Freeing a clip's chunk halts its channels, so the
    // entry's pointer is not followed once its clip is gone. The chunk comparison then confirms
    // that the channel holds this clip's sound.
    if (s.playing && o.clip && Mix_GetChunk(index) == o.clip->device_copy_.data.get()) s.clip = o.clip;
    return s;
}

void* audio_output::device_copy(const audio_clip& clip) {
    auto& copy = clip.device_copy_;
    // A chunk made for an earlier device opening may have another format or rate, so it is dropped
    // and converted again.
    if (copy.data && copy.device_generation == generation_) return copy.data.get();
    copy.data.reset();
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channel_count()), clip.sample_rate(),
                          format_, static_cast<Uint8>(device_channels_), frequency_) < 0) {
        log_warning("audio: clip \"" + clip.name() + "\" cannot be converted: " + SDL_GetError());
        return nullptr;
    }
    const auto bytes = static_cast<int>(clip.samples().size() * sizeof(std::int16_t));
    cvt.len = bytes;
    // SDL converts in place and may need up to len_mult times the input size on the way.
    cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(cvt.len_mult)));
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!cvt.buf || !chunk) {
        // One of the two allocations may have succeeded; SDL_free ignores a null pointer.
        SDL_free(cvt.buf);
        SDL_free(chunk);
        log_warning("audio: no memory for clip \"" + clip.name() + "\"");
        return nullptr;
    }
    // An empty clip's vector may give a null pointer, which memcpy must not receive even for zero
    // bytes.
    if (bytes > 0) std::memcpy(cvt.buf, clip.samples().data(), static_cast<std::size_t>(bytes));
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        SDL_free(cvt.buf);
        SDL_free(chunk);
        log_warning("audio: clip \"" + clip.name() + "\" cannot be converted: " + SDL_GetError());
        return nullptr;
    }
    // Mix_FreeChunk frees both, and halts any channel still playing the clip.
    chunk->allocated = 1;
    chunk->abuf = cvt.buf;
    chunk->alen = static_cast<Uint32>(cvt.needed ? cvt.len_cvt : bytes);
    chunk->volume = MIX_MAX_VOLUME;
    copy.data = std::shared_ptr<void>(chunk, free_chunk);
    copy.device_generation = generation_;
    return chunk;
}

int audio_output::free_channel() const {
    // Takes the lowest idle index. A paused channel still counts as playing, so its sound is not
    // replaced.
    for (int c = 0; c < channel_count; ++c) {
        if (!Mix_Playing(c)) return c;
    }
    return -1;
}

int audio_output::start(std::uint64_t owner, const audio_clip& clip, bool loop, float volume, float scale) {
    if (!open_) return -1;
    auto* chunk = static_cast<Mix_Chunk*>(device_copy(clip));
    if (!chunk) return -1;
    const int c = free_channel();
    if (c < 0) {
        log_debug("audio: every channel is busy; \"" + clip.name() + "\" is not played");
        return -1;
    }
    // The volume goes first, so the sound never starts at the channel's old volume.
    Mix_Volume(c, mixer_volume(volume * scale));
    if (Mix_PlayChannel(c, chunk, loop ? -1 : 0) < 0) {
        log_warning("audio: \"" + clip.name() + "\" did not start: " + Mix_GetError());
        return -1;
    }
    // Written only after the sound has started, so a failed start leaves the entry as it was. This
    // is also where an earlier owner loses the channel.
    owners_[static_cast<std::size_t>(c)] = {owner, scale, &clip};
    return c;
}

// Stays true after a sound ends, until another source starts one on the channel; a caller that
// needs a running sound must also check channel().playing.
bool audio_output::owns(int channel, std::uint64_t owner) const {
    return valid(channel) && owners_[static_cast<std::size_t>(channel)].owner == owner;
}

// A source at 0.5 whose sound started with scale 0.5 gives 0.25, which is 32 of the mixer's 128
// steps.
void audio_output::set_volume(int channel, float source_volume) {
    if (valid(channel)) {
        Mix_Volume(channel, mixer_volume(source_volume * owners_[static_cast<std::size_t>(channel)].scale));
    }
}

void audio_output::pause(int channel) {
    if (valid(channel)) Mix_Pause(channel);
}

void audio_output::resume(int channel) {
    if (valid(channel)) Mix_Resume(channel);
}

void audio_output::stop(int channel) {
    if (valid(channel)) Mix_HaltChannel(channel);
}

void audio_output::record(sound_request request) {
    if (recording_) requests_.push_back(std::move(request));
}

}  // namespace plat
