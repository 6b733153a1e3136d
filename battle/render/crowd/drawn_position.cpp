#include "battle/render/crowd/drawn_position.h"


namespace crowd {

namespace {

using vec3 = soldados::vec3;

// A moving soldier this many ticks of marching behind B catches up at its own pace; from
// 9 ticks behind it hurries.
constexpr float ticks_alcance = 6.0f;
constexpr float ticks_prisa = 9.0f;
constexpr float factor_prisa = 1.1f;
constexpr float factor_suave = 3.0f;

vec3 toward(vec3 p, vec3 b, float paso) { return p + sim::unit(b - p) * paso; }

// A soldier whose simulated position moved in the last tick closes on it by what that
// tick moved it, scaled to the frame; it never passes B.
vec3 catch_up(const seguimiento& s, const pasos_frame& f) {
    const float g = sim::distance(s.b, s.p);
    const float m = sim::distance(s.b, s.b2);
    const float alcance = ticks_alcance * s.v;
    if (g < alcance) {
        const float k = f.s1 * (g / alcance) * m;
        return g > k ? toward(s.p, s.b, k) : s.p + (s.b - s.p) * f.dt;
    }
    const float paso = (g >= ticks_prisa * s.v ? f.s2 : f.s1) * m;
    return paso < g ? toward(s.p, s.b, paso) : s.b;
}

}  // namespace

pasos_frame frame_steps(float dt) {
    pasos_frame f;
    f.dt = dt;
    f.s1 = dt / soldados::multtdconst;
    f.s2 = f.s1 * factor_prisa;
    f.half = dt * 0.5f;
    f.ease = dt * factor_suave;
    return f;
}

bool at_simulated(vec3 p, vec3 b) { return sim::length_squared(b - p) <= 1e-10f; }

vec3 follow(const seguimiento& s, const pasos_frame& f) {
    if (s.recien_visible && !at_simulated(s.p, s.b)) return s.b2;
    if (!s.visible) return s.de_pie && s.necesita_actualizar ? s.b : s.p;
    if (at_simulated(s.p, s.b)) return s.p;
    if (s.de_pie && sim::distance(s.b, s.p) < f.half) return s.b;
    if (!s.de_pie && !(s.b2 == s.b)) return catch_up(s, f);
    return s.p + (s.b - s.p) * f.ease;
}

}  // namespace crowd
