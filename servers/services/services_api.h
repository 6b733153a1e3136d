#pragma once

#include "servers/services/service_state.h"

namespace httplib {
class Server;
}

namespace srv {

// The HTTP and JSON API of sign-in, the lobby service and relay control.
void install_services_api(httplib::Server& server, service_state& state);

}  // namespace srv
