#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"

class tienda;

namespace plat {
class prefs_store;
class scene;
}  // namespace plat

// The main menu's gold advert: its button ("Ads for " the reward " Gold"), shown once in a
// visit when an advert is loaded, adverts are allowed and 120 s have passed since the last
// advert was shown (by the stored Unix time, so the wait lasts across restarts); and the
// privacy-options button, shown where the consent service wants one. The app manager
// loads, shows and ends the advert.
class adsforgolds final : public plat::component {
public:
    // Set by the scene.
    plat::prefs_store* prefs = nullptr;
    plat::handle<plat::scene_object> boton;
    plat::handle<plat::text> goldtext;
    plat::handle<plat::scene_object> botonprivacy;

    int goldadd = 20;  // the reward of the next advert

    // Buttons.
    void veranuncio();
    void ShowPrivacyOptionsForm();

    void UpdatePrivacyButton();

protected:
    void start() override;

private:
    plat::routine mostrarboton();
    void prepare_advert(tienda& t);
};

// The reward of an advert for the victory count: 5 a victory over 20, at most 150.
int advert_gold(std::int32_t victorias);

// The advert's and the privacy options' buttons, in a row low on the main menu's
// `canvas`, and the black cover "fondonegro" laid over the whole menu while an advert
// plays.
void build_advert_buttons(plat::scene& escena, plat::scene_object& canvas, plat::prefs_store* prefs);
