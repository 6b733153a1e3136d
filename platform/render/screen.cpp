/*
 * Keeps the drawable size and the keep-awake flag in one static object shared by the whole
 * process, with no locking around it.
 */
#include "platform/render/screen.h"

namespace plat::screen {

namespace {

struct screen_state {
    int width = 1280;
    int height = 720;
    bool keep_awake = false;
};

screen_state& state() {
    static screen_state s;
    return s;
}

}  // namespace

int width() { return state().width; }
int height() { return state().height; }

void set_size(int width, int height) {
    // A bad size is dropped whole: 0 x 600 changes neither value, so both stay positive.
    if (width <= 0 || height <= 0) return;
    state().width = width;
    state().height = height;
}

bool keep_awake() { return state().keep_awake; }
void set_keep_awake(bool on) { state().keep_awake = on; }

}  // namespace plat::screen
