#pragma once

#include "servers/common/http_front.h"
#include "servers/rules/rate_limiter.h"

#include <string>

namespace CLI {
class App;
}

namespace srv {

// The command-line options of the front's limits, with the server's defaults shown.
void add_front_options(CLI::App& app, front_settings& s);
// "--NAME-burst" and "--NAME-every" for one allowance, `what` naming what it counts.
void add_rate_options(CLI::App& app, const std::string& name, const std::string& what, rate_limit& limit);

}  // namespace srv
