#pragma once

#include "servers/services/service_state.h"

#include <string>
#include <utility>

namespace httplib {
class Server;
}

namespace srv {

// The HTTP and JSON API of sign-in, the lobby service and relay control.
void install_services_api(httplib::Server& server, service_state& state);

// What the front answers itself (too many requests or connections, a request too large
// or too slow), in the API's own failure form.
std::pair<std::string, std::string> services_refusal(int status, const std::string& why);

}  // namespace srv
