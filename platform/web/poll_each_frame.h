#pragma once

#include "platform/core/engine.h"

#include <memory>
#include <utility>

namespace plat {

// Hangs a client's poll() on the loop's input step, so its replies, events and messages
// arrive on the main thread between frames. The loop holds only a weak reference: a
// client that is gone is no longer polled.
template <class Client>
void poll_each_frame(engine& loop, std::weak_ptr<Client> client) {
    loop.on_input([client = std::move(client)] {
        if (const auto c = client.lock()) c->poll();
    });
}

}  // namespace plat
