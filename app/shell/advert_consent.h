#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace plat::device {
class advert_service;
class consent_service;
}  // namespace plat::device

// What the app manager's gold adverts reach: the consent service, asked during the
// start-up and for the privacy options; the advertising service with the rewarded advert
// unit it loads; the clock of the wait between two adverts. Without a consent service the
// start-up asks nothing; without an advertising service no advert is ever offered.
struct advert_consent {
    plat::device::consent_service* consentimiento = nullptr;
    plat::device::advert_service* servicio = nullptr;
    std::string unidad_recompensa;  // the rewarded advert unit id
    // Whole seconds since 1970-01-01 00:00 UTC; the system clock's when empty.
    std::function<std::int64_t()> reloj_unix;
};
