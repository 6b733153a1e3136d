#pragma once

#include "platform/core/pending.h"

#include <string>

namespace plat {

// A relay allocation as a host or a client holds it: where the relay listens and the
// key that admits this connection. The key is a secret: it is never logged.
struct relay_allocation {
    std::string allocation_id;
    std::string relay_host;
    int relay_port = 0;
    std::string key;
    int max_connections = 0;
};

class relay_service {
public:
    virtual ~relay_service() = default;
    virtual pending<relay_allocation> create_allocation(int max_connections) = 0;
    virtual pending<std::string> get_join_code(std::string allocation_id) = 0;
    // A code that is not a join code fails before anything is sent.
    virtual pending<relay_allocation> join_allocation(std::string join_code) = 0;
};

}  // namespace plat
