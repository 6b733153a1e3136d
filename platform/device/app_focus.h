#pragma once

#include <cstddef>
#include <functional>

namespace plat::device {

// The app's focus coming back, as a phone tells it when a share sheet or another app
// closes. The window's events and the device stand-ins raise it; listeners stay until
// removed by the id they were given.
using focus_listener_id = std::size_t;
focus_listener_id on_focus_regained(std::function<void()> listener);
void remove_focus_listener(focus_listener_id id);
void notify_focus_regained();

}  // namespace plat::device
