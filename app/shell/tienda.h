#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "battle/control/flow/app_manager.h"
#include "online/online_links.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/core/task.h"

struct advert_consent;
class entrada;
class escenaintro;

namespace plat {
class engine;
class prefs_store;
}  // namespace plat

namespace plat::device {
class rewarded_advert;
}

// The app manager, on the start scene's object "tienda", which it keeps across every
// scene load: the start-up (loading circle, advert consent or its 15-second time-out, the
// menu music, the intro), every scene change through the transition scene, the menu
// music, what the menus leave for the battle (control::app_manager), and the gold advert
// that the main menu offers.
//
// One scene change runs at a time; a change asked for while one runs is refused. The
// change runs on this component, which outlives the scenes it replaces. A failed load or
// unload is logged and the change falls back to the main menu.
class tienda final : public plat::component, public control::app_manager {
public:
    // Set by the start scene.
    plat::prefs_store* prefs = nullptr;
    advert_consent* consentimiento = nullptr;
    plat::handle<plat::scene_object> loadingini;  // the loading circle
    plat::handle<plat::scene_object> circulo;
    plat::handle<escenaintro> escena;

    plat::handle<plat::audio_source> audioData;  // the menu music
    bool activarsonido = false;  // faded out for a battle; the main menu restarts it
    bool esperacarga = false;    // the intro has been started
    bool cargahecha = false;     // the transition scene has shown its picture
    plat::scene_handle sceneHandle;  // the content scene loaded last
    entrada* entra = nullptr;    // the main menu's controller while its scene is open

    // The gold advert.
    bool anuncios = false;          // adverts may be requested under the player's consent
    bool iniciocarga = false;       // the advertising service has reported its start
    bool mobileadscargado = false;  // a rewarded advert is loaded and waiting
    // A loaded advert and whether its end has been handled: each advert has its own, so a
    // late event of one that has ended touches neither the next one nor the gold.
    struct rewarded_ad {
        std::shared_ptr<plat::device::rewarded_advert> anuncio;
        bool cont = false;
    };
    std::shared_ptr<rewarded_ad> rewardedAd;
    online::online_links enlaces;  // what online battles run on

    // Ends the loading circle and starts the intro, once.
    void empezarintro();
    // The menu music from its start, or stopped, as the stored setting says; volume 0.2.
    void sonidof();
    void quitarsonido() override;

    // Adverts. The consent step of the start-up: the intro starts when it is over.
    void GatherConsent();
    // Starts the advertising service; its first report loads the first advert.
    void cargaranuncio();
    // Destroys the advert held and asks for a new one, under the player's consent.
    void LoadRewardedAd();
    bool loading_advert() const { return cargando_; }
    // Shows the advert held; its reward adds `goldadd` to the pending gold, saved at once.
    void ShowRewardedAd(int goldadd);
    // The advert's close or failure to show ends it, once.
    void continuar(const std::shared_ptr<rewarded_ad>& ad);
    // `boton` is shown exactly when the consent service wants a way to the privacy
    // options; their form brings the consent up to date and then the button.
    void UpdatePrivacyButton(const plat::handle<plat::scene_object>& boton);
    void ShowPrivacyOptionsForm(const plat::handle<plat::scene_object>& boton);
    // Whole seconds since 1970-01-01 00:00 UTC, as 32 bits.
    std::int32_t GetUnixTime() const;

    // Scene changes: the main menu after the intro (nothing to unload) and from anywhere
    // later, the online and offline battle menus, and the battle of type `tipobatalla`;
    // an online one (types 2 to 4) starts its lobby once its scene is loaded, with the
    // private battle's `codigo` and `creador` the menu left here.
    void cargarescena0();
    void cargarescena1() override;
    void cargarescena3();
    void cargarescena4();
    void cargarescena5(int tipobatalla);
    // A run that goes to a battle without the menus: the start-up ends as the intro's
    // end would end it, and the battle of `tipobatalla` loads.
    void cargarescena5_directa(int tipobatalla);
    bool changing_scene() const { return cambio_.running(); }

protected:
    void awake() override;
    void start() override;

private:
    struct scene_change {
        std::string destino;
        bool descargar = true;  // unload the content scene loaded last first
        bool musica = false;    // the music comes back if a battle faded it
    };
    void change_scene(scene_change cambio);
    plat::routine run_change(scene_change cambio);
    plat::task<> fall_back(std::string why);
    // The lobby and relay of an online battle in the battle scene just loaded.
    bool start_online_battle();
    plat::routine grow_circle();
    plat::routine shrink_circle();
    plat::routine consent_time_out();
    plat::routine fade_music();
    void size_circle(float size);
    void consent_gathered();
    void hold_advert(std::shared_ptr<plat::device::rewarded_advert> anuncio);
    void earn_reward(int goldadd);
    void show_cover(bool shown);

    plat::routine_handle cambio_;
    plat::routine_handle arranque_;  // the start-up's circle and time-out
    plat::routine_handle espera_;
    plat::routine_handle fundido_;
    bool cargando_ = false;  // an advert has been asked for and has not answered
};

// The app manager of the running app; null before the start scene has made it.
tienda* tienda_of(const plat::engine& e);
