/*
 * Computes mono float sound, one sample at a time. The generators each return a new buffer whose
 * length comes from `count_of`, shaped by an envelope so it dies away or swells and fades.
 * `mix_at` adds such buffers together without limiting the sum, so `normalise` belongs after the
 * last mix. `to_pcm16` is the last step, turning floats into integers.
 */
#include "content/sound/synth.h"

#include "platform/core/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

namespace {

constexpr float two_pi = 2.0f * std::numbers::pi_v<float>;

// Truncates to whole samples and treats negative times as zero: 0.09 s gives 1984. A zero count is
// harmless to the generators, whose loops then never divide by the size.
std::size_t count_of(float seconds) {
    return static_cast<std::size_t>(std::max(0.0f, seconds) * sample_rate);
}

// exp(-6.9 t / length) falls to about 1/1000 at the end.
float decay(std::size_t i, std::size_t n) { return std::exp(-6.9f * float(i) / float(n)); }

}  // namespace

samples silence(float seconds) { return samples(count_of(seconds), 0.0f); }

samples plucked(float frequency, float seconds, float gain) {
    samples s(count_of(seconds));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / sample_rate;
        // The two sines add up to at most 1.3, and the factor 0.77 below brings that back to about
        // `gain`.
        const float wave = std::sin(two_pi * frequency * t) + 0.3f * std::sin(two_pi * 2.0f * frequency * t);
        s[i] = gain * 0.77f * wave * decay(i, s.size());
    }
    return s;
}

samples held(float frequency, float seconds, float gain) {
    samples s(count_of(seconds));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / sample_rate;
        const float phase = float(i) / float(s.size());
        const float envelope = std::sin(std::numbers::pi_v<float> * phase);
        const float wave = std::sin(two_pi * frequency * t) + 0.2f * std::sin(two_pi * 3.0f * frequency * t);
        s[i] = gain * 0.8f * wave * envelope;
    }
    return s;
}

samples noise_burst(float seconds, float cutoff, float gain, int seed) {
    plat::random rng(seed);
    samples s(count_of(seconds));
    float low = 0.0f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Moves `low` a fraction `cutoff` of the way to the new noise value. At 1 the noise passes
        // unchanged, at 0 `low` stays silent, and between them it cannot leave [-1, 1].
        low += cutoff * (rng.range(-1.0f, 1.0f) - low);
        s[i] = gain * low * decay(i, s.size());
    }
    return s;
}

samples whoosh(float seconds, float from, float to, float gain, int seed) {
    plat::random rng(seed);
    samples s(count_of(seconds));
    float low = 0.0f;
    float band = 0.0f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float phase = float(i) / float(s.size());
        const float cutoff = from + (to - from) * phase;
        low += cutoff * (rng.range(-1.0f, 1.0f) - low);
        // `band` trails `low` slowly, so subtracting it removes the deep part of the noise. The
        // difference is small, hence the doubling below.
        band += 0.5f * (low - band);
        s[i] = gain * (low - band) * 2.0f * std::sin(std::numbers::pi_v<float> * phase);
    }
    return s;
}

samples thud(float frequency, float seconds, float gain) {
    samples s(count_of(seconds));
    float phase = 0.0f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float fall = 1.0f - 0.6f * float(i) / float(s.size());
        // Phase is summed step by step because the pitch changes: 60 Hz slides towards 24 Hz, and
        // each sample must continue from the last one's angle.
        phase += two_pi * frequency * fall / sample_rate;
        s[i] = gain * std::sin(phase) * decay(i, s.size());
    }
    return s;
}

samples clang(float frequency, float seconds, float gain) {
    static constexpr float partials[] = {1.0f, 2.76f, 5.40f, 8.93f};
    static constexpr float levels[] = {0.5f, 0.3f, 0.15f, 0.08f};
    samples s(count_of(seconds));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / sample_rate;
        float v = 0.0f;
        for (std::size_t k = 0; k < std::size(partials); ++k) {
            v += levels[k] * std::sin(two_pi * frequency * partials[k] * t);
        }
        s[i] = gain * v * decay(i, s.size());
    }
    return s;
}

void mix_at(samples& into, const samples& s, float at) {
    // `s` must not be `into` itself, since the loop reads `s` while writing `into`. A negative
    // `at` mixes from the start.
    const std::size_t start = count_of(at);
    if (into.size() < start + s.size()) into.resize(start + s.size(), 0.0f);
    for (std::size_t i = 0; i < s.size(); ++i) into[start + i] += s[i];
}

void normalise(samples& s, float peak) {
    float loudest = 0.0f;
    for (const float v : s) loudest = std::max(loudest, std::abs(v));
    // Silent or empty sound stays as it is, which avoids dividing by zero.
    if (loudest <= 0.0f) return;
    for (float& v : s) v *= peak / loudest;
}

void smooth_ends(samples& s, float seconds) {
    // At most half the sound, so the two fades never overlap.
    const std::size_t n = std::min(count_of(seconds), s.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
        const float f = float(i) / float(n);
        s[i] *= f;
        s[s.size() - 1 - i] *= f;
    }
}

std::vector<std::int16_t> to_pcm16(const samples& s) {
    std::vector<std::int16_t> out(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Clamping first keeps the value within 16 bits; -1 becomes -32767.
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(s[i], -1.0f, 1.0f) * 32767.0f));
    }
    return out;
}

}  // namespace content
