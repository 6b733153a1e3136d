#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace srv {

// Blocks SIGTERM and SIGINT in this thread and every thread it starts, so that only
// wait_for_stop_signal() receives them. Call it first in main.
void block_stop_signals();
// Returns the signal that asked the server to stop.
int wait_for_stop_signal();

// Tells whoever started the server where it listens: one line on standard output,
// "<server> listening on <host> name=port ...", and the same as JSON in `port_file`
// when one is named. Tests start servers on port 0 and read the ports from here.
// Waits until `running` says the server accepts connections: a stop asked before that
// would be lost. False after five seconds.
bool wait_until_running(const std::function<bool()>& running);

bool report_listening(const std::string& server, const std::string& host,
                      const std::vector<std::pair<std::string, int>>& ports,
                      const std::string& port_file);

}  // namespace srv
