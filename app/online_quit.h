#pragma once

#include <functional>

namespace plat {
class engine;
}

// At the app's quit, an online battle in progress: its relay and lobby are left, the
// services get up to two seconds to hear it, and the battle's online objects go while
// the clients they talk through still exist. `run_frame` runs one frame of the app.
void leave_online_battle(plat::engine& e, const std::function<void()>& run_frame);
