#pragma once

#include "platform/core/clock.h"

#include <string>

namespace srv {

// What a route served by an http_front may ask of it about the request it is answering.
// Outside such a route nothing is held, and the request arrived just now.

// When the request arrived whole, on the steady clock; a request run again keeps it.
plat::microseconds request_arrival();

// The request runs again, after it was held: what it counted against its caller's
// allowances the first time must not count twice.
bool request_resumed();

// Answers nothing now: the front keeps the connection, without a worker, and runs the
// request again once `key` is woken (http_front::wake) or `until` has passed. False when
// the request cannot be held, and the route must answer at once.
bool hold_request(const std::string& key, plat::microseconds until);

}  // namespace srv
