#pragma once

#include "platform/core/pending.h"

#include <string>

namespace plat {

// Initialisation and anonymous sign-in. The player id, once signed in, is an opaque
// non-empty text that stays the same for the rest of the process.
class game_services {
public:
    virtual ~game_services() = default;
    // Idempotent; fails when the services cannot be reached.
    virtual pending<void> initialize() = 0;
    virtual bool is_signed_in() const = 0;
    virtual pending<void> sign_in_anonymously() = 0;
    virtual const std::string& player_id() const = 0;
};

}  // namespace plat
