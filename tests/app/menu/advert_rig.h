#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "menu_rig.h"
#include "platform/device/advert_service.h"
#include "platform/device/consent_service.h"

namespace menu_test {

// The device's consent and advert stand-ins plugged into a menu rig whose preferences
// live in `store`, with a clock the test sets; the app manager starts with its consent
// step, as the start scene starts it.
struct advert_stand_ins {
    plat::device::consent_service consentimiento;
    plat::device::advert_service servicio;
    std::int64_t now = 1'800'000'000;

    static plat::device::consent_settings allowed() { return {plat::device::consent_mode::not_required, true, 0.1}; }

    advert_stand_ins(menu_rig& r, const std::filesystem::path& store, plat::device::consent_settings c = allowed(),
                     plat::device::advert_settings a = {})
        : consentimiento(r.e(), c), servicio(r.e(), a) {
        r.prefs = plat::prefs_store(store);
        r.consent = {&consentimiento, &servicio, "gold-unit", [this] { return now; }};
    }

    // The app manager once its consent step has answered.
    static tienda& start_app(menu_rig& r) {
        tienda& t = r.e().create_object("tienda").add_component<tienda>();
        t.prefs = &r.prefs;
        t.consentimiento = &r.consent;
        r.run_until([&t] { return t.esperacarga; });
        return t;
    }

    bool advert_told(const std::string& what) const {
        const std::vector<std::string>& h = servicio.history();
        return std::find(h.begin(), h.end(), what) != h.end();
    }
    int advert_count(const std::string& what) const {
        const std::vector<std::string>& h = servicio.history();
        return static_cast<int>(std::count(h.begin(), h.end(), what));
    }
};

}  // namespace menu_test
