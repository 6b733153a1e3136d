#pragma once

#include "platform/services/protocol/service_error.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>

namespace plat {

// A JSON whole number within [low, high]. A fraction, an exponent form, text or a number
// out of the range is refused with service_error(invalid_argument), never cut down to
// fit: 4294967298 is not 2, and 2.9 is not 2.
template <class T = int>
T whole_number(const nlohmann::json& value, const std::string& name, T low = std::numeric_limits<T>::min(),
               T high = std::numeric_limits<T>::max()) {
    const auto refused = [&] { return service_error(service_failure::invalid_argument, name + " must be a whole number in range"); };
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(high) || (low > 0 && n < static_cast<std::uint64_t>(low))) throw refused();
        return static_cast<T>(n);
    }
    if (!value.is_number_integer()) throw refused();
    const auto n = value.get<std::int64_t>();
    if (n < static_cast<std::int64_t>(low) || n > static_cast<std::int64_t>(high)) throw refused();
    return static_cast<T>(n);
}

}  // namespace plat
