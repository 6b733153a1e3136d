#include "app/menu/adsforgolds.h"

#include <algorithm>
#include <string>

#include "app/menu/menu_objects.h"
#include "app/shell/tienda.h"
#include "platform/core/engine.h"
#include "platform/core/waits.h"
#include "platform/prefs/prefs_store.h"
#include "profile/preference_keys.h"

namespace {

using menu_objects::show;

constexpr std::int64_t gold_per_victory = 5;
constexpr std::int64_t base_gold = 20;
constexpr std::int64_t most_gold = 150;
constexpr double retry_seconds = 5.0;
constexpr std::int64_t seconds_between_adverts = 120;

}  // namespace

int advert_gold(std::int32_t victorias) {
    // A stored count below 0 is no count: it offers what no victory does.
    const std::int64_t v = std::max<std::int32_t>(victorias, 0);
    return static_cast<int>(std::min(gold_per_victory * v + base_gold, most_gold));
}

void adsforgolds::start() {
    goldadd = advert_gold(prefs != nullptr ? pref::read(*prefs, pref::fraccion) : 0);
    if (plat::text* t = goldtext.get()) t->set_content("Ads for " + std::to_string(goldadd) + " Gold");
    if (tienda* t = tienda_of(engine())) {
        UpdatePrivacyButton();
        if (t->anuncios && !t->mobileadscargado && !t->iniciocarga) t->cargaranuncio();
    }
    start_routine(mostrarboton());
}

// Until an advert is loaded, it looks again every 5 s; then it waits out the 120 s since
// the last advert.
plat::routine adsforgolds::mostrarboton() {
    tienda* t = tienda_of(engine());
    if (t == nullptr || !t->mobileadscargado) {
        if (t != nullptr) prepare_advert(*t);
        co_await plat::wait_seconds(retry_seconds);
        start_routine(mostrarboton());
        co_return;
    }
    // A last advert stamped later than now (a clock set back) counts from now.
    const std::int64_t ultimo =
        std::min<std::int64_t>(prefs != nullptr ? pref::read(*prefs, pref::vergoldforads) : 0, t->GetUnixTime());
    const plat::handle<tienda> m(*t);
    auto espera = plat::wait_until([m, ultimo] {
        const tienda* a = m.get();
        return a == nullptr || a->GetUnixTime() >= ultimo + seconds_between_adverts;
    });
    co_await espera;
    if (const tienda* a = m.get(); a != nullptr && a->anuncios) show(boton, true);
}

// The service starts once adverts are allowed; an advert that failed to load is asked for
// again.
void adsforgolds::prepare_advert(tienda& t) {
    if (!t.anuncios || t.mobileadscargado) return;
    if (!t.iniciocarga) {
        t.cargaranuncio();
    } else if (!t.loading_advert()) {
        t.LoadRewardedAd();
    }
}

void adsforgolds::veranuncio() {
    show(boton, false);
    tienda* t = tienda_of(engine());
    if (t == nullptr || prefs == nullptr) return;
    // Stamped before the show, so a show that fails restarts the wait too; saved at once,
    // so the wait holds if the app ends during the advert.
    pref::write(*prefs, pref::vergoldforads, t->GetUnixTime());
    prefs->save();
    t->ShowRewardedAd(goldadd);
}

void adsforgolds::ShowPrivacyOptionsForm() {
    if (tienda* t = tienda_of(engine())) t->ShowPrivacyOptionsForm(botonprivacy);
}

void adsforgolds::UpdatePrivacyButton() {
    if (tienda* t = tienda_of(engine())) t->UpdatePrivacyButton(botonprivacy);
}
