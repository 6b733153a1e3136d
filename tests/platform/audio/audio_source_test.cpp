/*
 * Drives audio sources against a real mixer on a silent driver and checks two views of the result:
 * the state of the mixer channels and the list of requests the output recorded. A source is a
 * component on an engine object, and it reaches the output without being handed it, so an output
 * must exist before a source plays. The fixture shares one engine, one output and one source
 * within a test, while the later tests cover an output with no device and the checks a clip makes
 * on its samples.
 */
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/core/headless_runner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

namespace {

using kind = plat::sound_request::kind;

// Builds a mono clip at 22050 Hz, so frames / 22050 is its length in seconds. The ramp restarts
// every 100 frames and peaks at 99 * 300 = 29700, which still fits a 16-bit sample.
std::shared_ptr<const plat::audio_clip> tone(const char* name, int frames) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>((i % 100) * 300);
    return std::make_shared<const plat::audio_clip>(name, 22050, 1, std::move(samples));
}

// The mixer on SDL's dummy driver: no sound card needed, the channels are real.
class MixerChannels : public ::testing::Test {
protected:
    // Runs before the first fixture object is built. The variable has to be set by then, because
    // the member out opens its device during construction.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void SetUp() override {
        ASSERT_TRUE(out.has_device()) << "SDL's dummy audio driver did not open";
        out.set_recording(true);
    }

    // Declaration order matters: source is a reference to a component owned by the engine in
    // runner, so runner must be built first, and out is destroyed before it.
    plat::headless_runner runner;
    plat::audio_output out{plat::audio_mode::device};
    // A minute of sound, so the clip cannot run out while a test is still looking at its channel.
    std::shared_ptr<const plat::audio_clip> music = tone("music", 22050 * 60);
    plat::audio_source& source = runner.engine().create_object("speaker").add_component<plat::audio_source>();
};

TEST_F(MixerChannels, TheVolumeIsClampedOnTheSourceAndTheChannel) {
    struct volume_case {
        float asked;
        float kept;
    };
    // NaN needs its own row: it fails every ordered comparison, so a clamp written with plain
    // less-than tests could let it through. Here it must come out as silence.
    const std::vector<volume_case> cases = {
        {-0.5f, 0.0f}, {0.0f, 0.0f},  {0.25f, 0.25f},
        {1.0f, 1.0f},  {2.5f, 1.0f},  {std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {-std::numeric_limits<float>::infinity(), 0.0f}, {std::numeric_limits<float>::infinity(), 1.0f},
    };
    source.set_clip(music);
    source.set_loop(true);
    source.play();
    const int c = source.channel();
    ASSERT_GE(c, 0);
    for (const auto& v : cases) {
        SCOPED_TRACE(v.asked);
        source.set_volume(v.asked);
        EXPECT_EQ(source.volume(), v.kept);
        // The channel gets a tolerance of one part in 128 because the mixer keeps volume in coarse
        // whole steps; the source and the request must match exactly.
        EXPECT_NEAR(out.channel(c).volume, v.kept, 1.0f / 128);
        EXPECT_EQ(out.requests().back().what, kind::volume);
        EXPECT_EQ(out.requests().back().volume, v.kept);
    }
}

TEST_F(MixerChannels, PauseUnpauseAndStopReachTheSourcesChannels) {
    source.set_clip(music);
    source.set_loop(true);
    // Set before anything plays, yet it is still recorded, which is why the list checked at the
    // end begins with a volume request.
    source.set_volume(0.5f);
    source.play();
    const int own = source.channel();
    ASSERT_GE(own, 0);
    EXPECT_EQ(out.channel(own).clip, music.get());
    EXPECT_NEAR(out.channel(own).volume, 0.5f, 1.0f / 128);

    const auto hit = tone("hit", 22050 * 30);
    // The one-shot's own volume multiplies the source's: 0.5 * 0.5 gives the 0.25 expected on its
    // channel.
    source.play_one_shot(hit, 0.5f);
    // A one-shot's channel is read from the last request, since source.channel() reports the one
    // that play() took.
    const int shot = out.requests().back().channel;
    ASSERT_GE(shot, 0);
    ASSERT_NE(shot, own);
    EXPECT_NEAR(out.channel(shot).volume, 0.25f, 1.0f / 128);

    source.pause();
    EXPECT_TRUE(out.channel(own).paused);
    EXPECT_TRUE(out.channel(shot).paused);
    // A one-shot while paused plays at once; un-pausing is not needed to hear it.
    source.play_one_shot(hit);
    const int later = out.requests().back().channel;
    ASSERT_GE(later, 0);
    EXPECT_TRUE(out.channel(later).playing);
    EXPECT_FALSE(out.channel(later).paused);

    source.unpause();
    EXPECT_FALSE(out.channel(own).paused);
    EXPECT_FALSE(out.channel(shot).paused);
    EXPECT_TRUE(out.channel(own).playing);

    // Stop reaches the looped clip and both one-shots, including the one started during the pause,
    // and the source then reports -1 for no channel.
    source.stop();
    EXPECT_FALSE(out.channel(own).playing);
    EXPECT_FALSE(out.channel(shot).playing);
    EXPECT_FALSE(out.channel(later).playing);
    EXPECT_EQ(source.channel(), -1);

    // The whole history in order. Setting the clip and the loop flag adds no entry, so index 1 is
    // the play request.
    std::vector<kind> asked;
    for (const auto& r : out.requests()) asked.push_back(r.what);
    EXPECT_EQ(asked, (std::vector<kind>{kind::volume, kind::play, kind::one_shot, kind::pause, kind::one_shot,
                                        kind::unpause, kind::stop}));
    EXPECT_EQ(out.requests()[1].clip, "music");
    EXPECT_TRUE(out.requests()[1].loop);
}

TEST_F(MixerChannels, ASourceLeavesAloneAChannelThatAnotherSourceHasTakenOver) {
    // Ten frames last under half a millisecond, so the channel is soon free again. The wait below
    // polls with a five-second limit, so a stuck driver fails the test instead of hanging it.
    source.play_one_shot(tone("blip", 10));
    const int c = out.requests().back().channel;
    ASSERT_GE(c, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (out.channel(c).playing && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(out.channel(c).playing) << "the dummy driver never played the clip out";

    auto& other = runner.engine().create_object("other").add_component<plat::audio_source>();
    other.set_clip(music);
    other.play();
    // The rest proves something only if the second source received the very channel the first one
    // used, hence an assert.
    ASSERT_EQ(other.channel(), c);
    // The first source still acts on its own behalf here, but the pause, the zero volume and the
    // stop must not touch a channel that now carries the other source's clip.
    source.pause();
    source.set_volume(0.0f);
    EXPECT_FALSE(out.channel(c).paused);
    EXPECT_NEAR(out.channel(c).volume, 1.0f, 1.0f / 128);
    source.stop();
    EXPECT_TRUE(out.channel(c).playing);
}

TEST_F(MixerChannels, PlayRestartsTheClipAndDestroyingTheObjectSilencesIt) {
    auto playing_channels = [&] {
        int n = 0;
        for (int c = 0; c < plat::audio_output::channel_count; ++c) n += out.channel(c).playing ? 1 : 0;
        return n;
    };
    source.set_clip(music);
    source.play();
    // A second play() replaces the first sound; if it took another channel as well, the count
    // would be 2.
    source.play();
    EXPECT_EQ(playing_channels(), 1);
    const int c = source.channel();
    ASSERT_GE(c, 0);

    // A cloned source shares the same clip object but starts without a channel, so it can't
    // control the sound of the source it was copied from.
    auto& copy = *runner.engine().instantiate(source.object()).get_component<plat::audio_source>();
    EXPECT_EQ(copy.channel(), -1);
    EXPECT_EQ(copy.clip(), music);

    runner.engine().destroy(source.object());
    // One frame runs before the check, so the destruction may take effect during the frame and
    // need not be immediate.
    runner.run_frames(1, 0.02);
    EXPECT_FALSE(out.channel(c).playing);
}

TEST(HeadlessAudio, WithoutADeviceRequestsAreRecordedAndNothingPlays) {
    plat::headless_runner runner;
    plat::audio_output out{plat::audio_mode::none};
    out.set_recording(true);
    EXPECT_FALSE(out.has_device());
    auto& source = runner.engine().create_object("speaker").add_component<plat::audio_source>();
    source.set_clip(tone("step", 100));
    source.set_loop(true);
    source.play();
    // The asked volume of 3.0 is clamped to 1.0 in the request even with no device, so recorded
    // requests can be compared the same way in both modes.
    source.play_one_shot(tone("dead", 100), 3.0f);
    ASSERT_EQ(out.requests().size(), 2u);
    EXPECT_EQ(out.requests()[0].clip, "step");
    EXPECT_EQ(out.requests()[0].channel, -1);
    EXPECT_EQ(out.requests()[1].what, kind::one_shot);
    EXPECT_EQ(out.requests()[1].volume, 1.0f);
    EXPECT_FALSE(out.channel(0).playing);
    // Only one output may exist at a time, and an output without a device counts too: the second
    // constructor throws while out is alive.
    EXPECT_THROW(plat::audio_output second{plat::audio_mode::none}, std::logic_error);
}

TEST(AudioClip, RefusesPcmItCannotDescribe) {
    EXPECT_THROW(plat::audio_clip("a", 0, 1, {}), std::invalid_argument);
    EXPECT_THROW(plat::audio_clip("a", 44100, 3, {}), std::invalid_argument);
    // Three samples cannot be split into stereo frames of two.
    EXPECT_THROW(plat::audio_clip("a", 44100, 2, {1, 2, 3}), std::invalid_argument);
    // 400 samples over 2 channels make 200 frames, and at 100 frames a second that is 2 seconds.
    EXPECT_FLOAT_EQ(plat::audio_clip("a", 100, 2, std::vector<std::int16_t>(400)).length_seconds(), 2.0f);
}

}  // namespace
