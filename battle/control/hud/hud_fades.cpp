#include <algorithm>

#include "battle/control/hud/battle_hud.h"
#include "battle/control/flow/battle_flow.h"
#include "platform/core/engine.h"
#include "platform/core/waits.h"

namespace {

using image_ref = plat::handle<plat::image>;

float frame_time(const plat::image& img) { return img.engine().time().delta_time(); }

// The black cover lifts fast at first and never slower than half its alpha a second;
// hidden at the first frame that finds it clear.
plat::routine lift_cover(image_ref cubierta) {
    float i = 0.0f;
    while (true) {
        plat::image* img = cubierta.get();
        if (img == nullptr) co_return;
        if (i >= 1.0f) {
            img->object().set_active(false);
            co_return;
        }
        const float dt = frame_time(*img);
        i += std::max(8.0f * (1.0f - i) * dt, 0.5f * dt);
        img->set_color({0.0f, 0.0f, 0.0f, 1.0f - i});
        co_await plat::next_frame{};
    }
}

// `img` in `color` from alpha 1 down to 0, or from 0 up to 1, by the frame time.
plat::routine fade(image_ref imagen, plat::vec3 color, bool fadeAway, control::rect_ref al_acabar,
                   bool alfa_exacta) {
    float x = fadeAway ? 1.0f : 0.0f;
    while (fadeAway ? x >= 0.0f : x <= 1.0f) {
        plat::image* img = imagen.get();
        if (img == nullptr) co_return;
        img->set_color({color, x});
        const float dt = frame_time(*img);
        x += fadeAway ? -dt : dt;
        co_await plat::next_frame{};
    }
    if (alfa_exacta) {
        if (plat::image* img = imagen.get()) img->set_color({color, fadeAway ? 0.0f : 1.0f});
    }
    if (fadeAway) control::set_shown(al_acabar, false);
}

}  // namespace

void control::battle_flow::FadeImageinicio() {
    control::battle_hud* h = hud.get();
    if (h == nullptr) return;
    h->start_routine(lift_cover(h->fondonegro));
}

void control::battle_flow::FadeImage(bool fadeAway, plat::image& img) {
    control::battle_hud* h = hud.get();
    if (h == nullptr) return;
    // The white fade away ends the start picture.
    h->start_routine(fade(img, plat::vec3(1.0f), fadeAway, h->imageninicio, false));
}

void control::battle_flow::FadeImage2(bool fadeAway, plat::image& img) {
    control::battle_hud* h = hud.get();
    if (h == nullptr) return;
    h->start_routine(fade(img, plat::vec3(0.0f), fadeAway, {}, true));
}
