/*
 * Builds the sound clips out of computed tones and noise. Each recipe lays synth parts into one
 * float buffer, mostly with `mix_at`, and ends in `finished`, which sets the loudness. Recipes
 * meant to loop also cut the buffer to a set length and fade its ends before that. `catalogue`
 * ties clip names to recipes through function pointers, so nothing is synthesised until a caller
 * of `sound_catalogue` runs an entry's `make`, and each run builds a new buffer.
 */
#include "content/sound/sound_effects.h"

#include <array>
#include <cmath>

namespace content {

namespace {

// Note frequencies of the tempered scale, A4 = 440 Hz, by semitones from A4.
float note(int semitones) { return 440.0f * std::pow(2.0f, semitones / 12.0f); }

// Runs last in a recipe because summed layers can pass 1, and only the complete mix shows how far
// to scale. The buffer comes in by value, so recipes can move theirs in without a copy.
samples finished(samples s, float peak) {
    normalise(s, peak);
    return s;
}

// Marching feet: muffled noise steps at `steps_per_second`, as a loop.
samples marching(float steps_per_second, float cutoff, int seed) {
    samples s = silence(2.0f);
    const int steps = static_cast<int>(2.0f * steps_per_second);
    for (int i = 0; i < steps; ++i) {
        // Each step has its own seed, so the steps are not copies of one burst. The extra 0, 13 or
        // 26 ms from `i % 3` breaks the even beat: at 4 steps a second, step 7 starts at 1.75 +
        // 0.013 = 1.763 s.
        mix_at(s, noise_burst(0.09f, cutoff, 1.0f, seed + i), i / steps_per_second + 0.013f * (i % 3));
    }
    // The cut must come before the fade: a late burst can make `mix_at` grow the buffer, and the
    // fade has to land on the loop's real end.
    s.resize(static_cast<std::size_t>(2.0f * sample_rate));
    smooth_ends(s, 0.01f);
    return finished(std::move(s), 0.6f);
}

samples battle_noise() {
    samples s = silence(3.0f);
    // The pitch pattern repeats after 7 strikes and the delay pattern after 4, so a pairing would
    // return only after 28, more than the 18 played.
    for (int i = 0; i < 18; ++i) {
        mix_at(s, clang(300.0f + 47.0f * (i % 7), 0.25f, 0.5f), 0.16f * i + 0.05f * (i % 4));
        mix_at(s, noise_burst(0.12f, 0.3f, 0.6f, 70 + i), 0.16f * i);
    }
    // Strike 17 starts at 2.72 + 0.05 = 2.77 s and rings for 0.25 s, so the mix has grown to about
    // 3.02 s and is cut back to 3 s.
    s.resize(static_cast<std::size_t>(3.0f * sample_rate));
    smooth_ends(s, 0.02f);
    return finished(std::move(s), 0.6f);
}

samples cry(float pitch, int seed) {
    samples s = held(pitch, 0.45f, 0.7f);
    const samples rasp = noise_burst(0.45f, 0.4f, 0.5f, seed);
    mix_at(s, rasp, 0.0f);
    // An octave below the voice, and mixed in before the voice ends at 0.45 s, so the two overlap
    // and the clip grows to 0.3 + 0.5 = 0.8 s.
    const samples fall = thud(pitch * 0.5f, 0.5f, 0.6f);
    mix_at(s, fall, 0.3f);
    return finished(std::move(s), 0.8f);
}

samples hit(float pitch, int seed) {
    samples s = clang(pitch, 0.35f);
    mix_at(s, noise_burst(0.06f, 0.7f, 0.8f, seed), 0.0f);
    return finished(std::move(s), 0.8f);
}

samples arrow(float from, float to, int seed) { return finished(whoosh(0.35f, from, to, 1.0f, seed), 0.7f); }

samples shout(float pitch, int seed) {
    samples s = held(pitch, 0.25f, 0.8f);
    mix_at(s, held(pitch * 1.5f, 0.2f, 0.4f), 0.03f);
    mix_at(s, noise_burst(0.2f, 0.3f, 0.3f, seed), 0.0f);
    return finished(std::move(s), 0.7f);
}

samples trample() {
    samples s = thud(70.0f, 0.4f);
    mix_at(s, noise_burst(0.25f, 0.25f, 0.8f, 90), 0.02f);
    mix_at(s, thud(55.0f, 0.3f, 0.7f), 0.12f);
    return finished(std::move(s), 0.9f);
}

samples click() {
    samples s = plucked(note(15), 0.12f);
    mix_at(s, noise_burst(0.01f, 0.9f, 0.5f, 5), 0.0f);
    return finished(std::move(s), 0.7f);
}

// Starts from an empty buffer that `mix_at` grows strike by strike; the fifth, at 2720 Hz, runs
// from 0.28 s to 0.58 s.
samples coins() {
    samples s;
    for (int i = 0; i < 5; ++i) mix_at(s, clang(1800.0f + 230.0f * i, 0.3f, 0.6f), 0.07f * i);
    return finished(std::move(s), 0.7f);
}

// A tune of (semitone, start beat, length in beats) notes over a bass line and drums.
struct tune_note {
    int semitone;
    float beat;
    float beats;
};

// Positions and lengths are in beats, so `beat_seconds` alone sets the tempo. `total_beats` must
// reach the end of the last note, because the final resize cuts off whatever lies beyond it.
samples tune(std::span<const tune_note> melody, float beat_seconds, float total_beats, bool drums,
             bool loop) {
    samples s = silence(total_beats * beat_seconds);
    for (const tune_note& n : melody) {
        mix_at(s, held(note(n.semitone), n.beats * beat_seconds, 0.5f), n.beat * beat_seconds);
        // The bass is the melody itself, plucked an octave lower at half the level.
        mix_at(s, plucked(note(n.semitone - 12), n.beats * beat_seconds, 0.25f), n.beat * beat_seconds);
    }
    if (drums) {
        for (int b = 0; b < static_cast<int>(total_beats); ++b) {
            // Low and higher thuds alternate on the beats, with a short noise tick halfway between
            // them.
            mix_at(s, thud(b % 2 == 0 ? 60.0f : 90.0f, beat_seconds * 0.8f, 0.7f), b * beat_seconds);
            mix_at(s, noise_burst(0.05f, 0.8f, 0.2f, 300 + b), (b + 0.5f) * beat_seconds);
        }
    }
    s.resize(static_cast<std::size_t>(total_beats * beat_seconds * sample_rate));
    if (loop) smooth_ends(s, 0.01f);
    return finished(std::move(s), 0.8f);
}

samples battle_music() {
    static constexpr tune_note notes[] = {
        {-12, 0, 2}, {-9, 2, 2}, {-5, 4, 2}, {-7, 6, 2}, {-12, 8, 2}, {-9, 10, 2}, {-4, 12, 2}, {-5, 14, 2}};
    return tune(notes, 0.5f, 16.0f, true, true);
}

samples fanfare() {
    static constexpr tune_note notes[] = {{-5, 0, 0.5f}, {-5, 0.5f, 0.5f}, {0, 1, 1}, {4, 2, 1}, {7, 3, 2}};
    return tune(notes, 0.4f, 5.0f, false, false);
}

samples win_jingle() {
    static constexpr tune_note notes[] = {{0, 0, 1}, {4, 1, 1}, {7, 2, 1}, {12, 3, 3}};
    return tune(notes, 0.35f, 6.0f, false, false);
}

samples loss_jingle() {
    static constexpr tune_note notes[] = {{0, 0, 1}, {-2, 1, 1}, {-5, 2, 1}, {-9, 3, 3}};
    return tune(notes, 0.45f, 6.0f, false, false);
}

samples menu_music() {
    static constexpr tune_note notes[] = {
        {0, 0, 2}, {4, 2, 2}, {7, 4, 2}, {5, 6, 2}, {4, 8, 2}, {2, 10, 2}, {-1, 12, 2}, {0, 14, 2},
        {-3, 16, 2}, {0, 18, 2}, {4, 20, 2}, {2, 22, 2}, {0, 24, 2}, {-1, 26, 2}, {-5, 28, 2}, {0, 30, 2}};
    return tune(notes, 0.5f, 32.0f, false, true);
}

// The array size must equal the number of entries: a larger one compiles but leaves entries with a
// null `make`.
constexpr std::array<named_sound, 31> catalogue = {{
    {"stepSound", [] { return shout(note(-10), 11); }},
    {"stepSound1", [] { return shout(note(-8), 12); }},
    {"stepSound2", [] { return shout(note(-12), 13); }},
    {"stepSound3", [] { return click(); }},
    {"stepSound4", [] { return marching(4.0f, 0.15f, 20); }},
    {"onitSound", [] { return shout(note(-5), 14); }},
    {"attack1", [] { return battle_noise(); }},
    {"attack2", [] { return marching(5.0f, 0.3f, 40); }},
    {"deadSound", [] { return cry(note(-17), 21); }},
    {"deadSound1", [] { return cry(note(-14), 22); }},
    {"deadSound2", [] { return cry(note(-10), 23); }},
    {"deadSound3", [] { return shout(note(-3), 24); }},
    {"deadSound4", [] { return shout(note(-7), 25); }},
    {"arrowSound", [] { return arrow(0.2f, 0.7f, 31); }},
    {"arrowSound1", [] { return arrow(0.6f, 0.2f, 32); }},
    {"arrowSound2", [] { return arrow(0.3f, 0.8f, 33); }},
    {"arrowSound3", [] { return arrow(0.8f, 0.3f, 34); }},
    {"soulSound", [] { return hit(520.0f, 41); }},
    {"soulSound1", [] { return hit(610.0f, 42); }},
    {"soulSound2", [] { return hit(450.0f, 43); }},
    {"soulSound3", [] { return hit(700.0f, 44); }},
    {"soulSound4", [] { return hit(380.0f, 45); }},
    {"choquecaballo", [] { return trample(); }},
    {"yesSound", [] { return click(); }},
    {"goldnuevo", [] { return coins(); }},
    {"goldgastar", [] { return coins(); }},
    {"music1", [] { return win_jingle(); }},
    {"music2", [] { return fanfare(); }},
    {"music3", [] { return loss_jingle(); }},
    {"music4", [] { return battle_music(); }},
    {"audioData", [] { return menu_music(); }},
}};

}  // namespace

std::span<const named_sound> sound_catalogue() { return catalogue; }

}  // namespace content
