#pragma once

#include <cstdint>
#include <vector>

// Building blocks for the synthesised sound effects and music: everything works on
// mono float samples in [-1, 1] at one rate.
namespace content {

inline constexpr int sample_rate = 22050;

using samples = std::vector<float>;

samples silence(float seconds);
// A tone with an exponential decay to about 1/1000 over its length.
samples plucked(float frequency, float seconds, float gain = 1.0f);
// A tone that swells in and fades out again, for held notes.
samples held(float frequency, float seconds, float gain = 1.0f);
// White noise through a one-pole low-pass; `cutoff` from 0 (dull) to 1 (bright).
samples noise_burst(float seconds, float cutoff, float gain, int seed);
// A sweep of band-limited noise whose brightness slides from `from` to `to`.
samples whoosh(float seconds, float from, float to, float gain, int seed);
// A low tone whose pitch falls, as a drum or a thud.
samples thud(float frequency, float seconds, float gain = 1.0f);
// Several inharmonic partials: a blade or armour struck.
samples clang(float frequency, float seconds, float gain = 1.0f);

// Adds `s` into `into` starting at `at` seconds, growing `into` as needed.
void mix_at(samples& into, const samples& s, float at);
// Scales the whole sound so its loudest sample reaches `peak`.
void normalise(samples& s, float peak);
// Fades the last `seconds` to zero and the first ones in, so a loop has no click.
void smooth_ends(samples& s, float seconds);
// 16-bit signed samples, clamped.
std::vector<std::int16_t> to_pcm16(const samples& s);

}  // namespace content
