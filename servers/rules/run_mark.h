#pragma once

#include <string>
#include <string_view>

namespace srv {

// Ids a server makes in one run of its process: "<kind>-<run>-<number>...". An id of that
// form with another run's mark names a thing that ended when the server restarted.
std::string id_of_run(std::string_view kind, std::string_view run, unsigned long long number);
bool names_another_run(std::string_view id, std::string_view kind, std::string_view run);

}  // namespace srv
