/*
 * Handles the player's consent, the rewarded advert and the gold it earns. GatherConsent() settles
 * `anuncios`, which LoadRewardedAd() needs before it asks for an advert; hold_advert() wires the
 * advert's events and stores it, ShowRewardedAd() plays it, and continuar() discards it and asks
 * for the next. The services answer through callbacks that may come late, so these capture a
 * handle to the app manager and test it before use. Without a service no advert is loaded, but the
 * consent step still lets the intro begin.
 */
#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <string>

#include "app/menu/entrada.h"
#include "app/shell/advert_consent.h"
#include "app/shell/tienda.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/device/advert_service.h"
#include "platform/device/consent_service.h"
#include "platform/prefs/prefs_store.h"
#include "profile/preference_keys.h"

namespace {

// The game asks no one's age: every player counts as of the age of consent.
constexpr bool under_age_of_consent = false;

plat::device::consent_service* consent_of(const advert_consent* a) { return a != nullptr ? a->consentimiento : nullptr; }
plat::device::advert_service* adverts_of(const advert_consent* a) { return a != nullptr ? a->servicio : nullptr; }

// An empty `error` means success and logs nothing, so callbacks can pass on their result untested.
void log_failure(const std::string& what, const std::optional<std::string>& error) {
    if (error) plat::log_warning(what + ": " + *error);
}

}  // namespace

void tienda::GatherConsent() {
    plat::device::consent_service* servicio = consent_of(consentimiento);
    // Without a service no callback would come, so the step ends here and the intro need not wait
    // for the time-out.
    if (servicio == nullptr) {
        consent_gathered();
        return;
    }
    const plat::handle<tienda> yo(*this);
    servicio->request_consent_info_update(under_age_of_consent, [yo](std::optional<std::string> error) {
        tienda* t = yo.get();
        if (t == nullptr) return;
        log_failure("The consent information was not updated", error);
        plat::device::consent_service* s = consent_of(t->consentimiento);
        // A failed update ends the step too. The error does not decide whether adverts are
        // allowed: consent_gathered() asks the service for that.
        if (error || s == nullptr || s->can_request_ads()) {
            t->consent_gathered();
            return;
        }
        // The service calls back at once when it needs no form, so the intro never waits
        // for the time-out then.
        s->load_and_show_consent_form_if_required([yo](std::optional<std::string> fallo) {
            log_failure("The consent form failed", fallo);
            if (tienda* m = yo.get()) m->consent_gathered();
        });
    });
}

// This can run after the time-out has already started the intro: `anuncios` is still brought up to
// date, but the intro is not started a second time.
void tienda::consent_gathered() {
    const plat::device::consent_service* servicio = consent_of(consentimiento);
    anuncios = servicio != nullptr && servicio->can_request_ads();
    if (!esperacarga) empezarintro();
}

void tienda::cargaranuncio() {
    plat::device::advert_service* servicio = adverts_of(consentimiento);
    if (servicio == nullptr) return;
    const plat::handle<tienda> yo(*this);
    servicio->initialize([yo] {
        tienda* t = yo.get();
        if (t == nullptr) return;
        // The service may report more than once; only its first report loads.
        if (!t->iniciocarga) t->LoadRewardedAd();
        t->iniciocarga = true;
    });
}

// The old advert goes before the consent is checked, so a call made without consent leaves no
// advert held.
void tienda::LoadRewardedAd() {
    if (rewardedAd) {
        if (rewardedAd->anuncio) rewardedAd->anuncio->destroy();
        rewardedAd.reset();
        mobileadscargado = false;
    }
    plat::device::advert_service* servicio = adverts_of(consentimiento);
    if (servicio == nullptr || !anuncios) return;
    // Set before the request, because an answer given inside load_rewarded() clears it; in the
    // other order loading_advert() would stay true with nothing pending.
    cargando_ = true;
    const plat::handle<tienda> yo(*this);
    // adverts_of() gave a service, so `consentimiento` can't be null here.
    servicio->load_rewarded(consentimiento->unidad_recompensa,
                            [yo](std::shared_ptr<plat::device::rewarded_advert> anuncio, std::optional<std::string> error) {
                                tienda* t = yo.get();
                                if (t == nullptr) return;
                                t->cargando_ = false;
                                if (error || !anuncio) {
                                    plat::log_info("No rewarded advert: " + error.value_or("none came"));
                                    return;
                                }
                                t->hold_advert(std::move(anuncio));
                            });
}

void tienda::hold_advert(std::shared_ptr<plat::device::rewarded_advert> anuncio) {
    auto ad = std::make_shared<rewarded_ad>();
    ad->anuncio = std::move(anuncio);
    const plat::handle<tienda> yo(*this);
    // The rewarded_ad owns the advert and the advert stores these callbacks, so a shared pointer
    // here would make an ownership cycle. The weak one also expires once LoadRewardedAd() has
    // dropped the record, and a late event then finds nothing to end.
    const std::weak_ptr<rewarded_ad> este = ad;
    const auto terminar = [yo, este] {
        tienda* t = yo.get();
        const std::shared_ptr<rewarded_ad> a = este.lock();
        if (t != nullptr && a) t->continuar(a);
    };
    // A click leaves the advert playing: the reward may still come, so only the close or
    // a failure to show ends it.
    ad->anuncio->on_closed = terminar;
    ad->anuncio->on_failed_to_show = [terminar](const std::string& error) {
        plat::log_warning("The rewarded advert was not shown: " + error);
        terminar();
    };
    rewardedAd = std::move(ad);
    mobileadscargado = true;
}

void tienda::ShowRewardedAd(int goldadd) {
    const rewarded_ad* ad = rewardedAd.get();
    if (ad == nullptr || !ad->anuncio || !ad->anuncio->can_show()) return;
    // The cover goes up before show(), so that a failure reported inside that call can take it
    // down again through continuar().
    show_cover(true);
    const plat::handle<tienda> yo(*this);
    // `pagado` lives in the lambda, so each showing starts with its own false; `mutable` lets the
    // first reward change it.
    ad->anuncio->show([yo, goldadd, pagado = false]() mutable {
        // One reward for each showing, however often the service tells of it.
        if (pagado) return;
        pagado = true;
        if (tienda* t = yo.get()) t->earn_reward(goldadd);
    });
}

// Saved at once: the phone may well end the app while the advert plays.
void tienda::earn_reward(int goldadd) {
    if (prefs == nullptr) return;
    // The reward is added to what is already pending, so several add up: 50 stored and 100 earned
    // leave 150.
    pref::write(*prefs, pref::anadiroro, pref::read(*prefs, pref::anadiroro) + goldadd);
    prefs->save();
}

// The close and the failure to show both lead here; `cont` makes a second call for the same advert
// return before it destroys or loads anything.
void tienda::continuar(const std::shared_ptr<rewarded_ad>& ad) {
    if (!ad || ad->cont) return;
    if (ad->anuncio) ad->anuncio->destroy();
    ad->anuncio.reset();
    ad->cont = true;
    if (rewardedAd == ad) {
        rewardedAd.reset();
        mobileadscargado = false;
    }
    LoadRewardedAd();
    show_cover(false);
    // `entra` is null while the main menu is closed; the gold is already in the preferences by
    // then.
    if (entra != nullptr) entra->anadiroro_funcion();
}

void tienda::show_cover(bool shown) {
    if (plat::scene_object* fondo = engine().find_object("fondonegro", true)) fondo->set_active(shown);
}

void tienda::UpdatePrivacyButton(const plat::handle<plat::scene_object>& boton) {
    const plat::device::consent_service* servicio = consent_of(consentimiento);
    // Without a consent service the button is hidden.
    if (plat::scene_object* b = boton.get()) b->set_active(servicio != nullptr && servicio->privacy_options_required());
}

void tienda::ShowPrivacyOptionsForm(const plat::handle<plat::scene_object>& boton) {
    plat::device::consent_service* servicio = consent_of(consentimiento);
    if (servicio == nullptr) return;
    const plat::handle<tienda> yo(*this);
    servicio->show_privacy_options_form([yo, boton](std::optional<std::string> error) {
        log_failure("The privacy options failed", error);
        tienda* t = yo.get();
        if (t == nullptr) return;
        // A consent withdrawn here stops the adverts from now on; one given starts them.
        const plat::device::consent_service* s = consent_of(t->consentimiento);
        // Read again even after an error, so `anuncios` follows what the service now allows and
        // not how the form ended.
        t->anuncios = s != nullptr && s->can_request_ads();
        t->UpdatePrivacyButton(boton);
    });
}

std::int32_t tienda::GetUnixTime() const {
    // `reloj_unix`, when set, takes the place of the system clock.
    const std::int64_t segundos =
        consentimiento != nullptr && consentimiento->reloj_unix
            ? consentimiento->reloj_unix()
            : std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // Clamping holds a time outside 32 bits at the nearest limit: 2147483648 becomes 2147483647,
    // where a plain cast would turn it negative.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(segundos, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
