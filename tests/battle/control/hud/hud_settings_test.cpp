#include <gtest/gtest.h>

#include <cstdlib>

#include "support/control/hud_fixture.h"
#include "platform/audio/audio_output.h"
#include "profile/preference_keys.h"

namespace {

using control_test::hud_scene;

struct channel_of {
    bool playing;
    bool paused;
};

channel_of state(const plat::audio_output& out, int channel) {
    const plat::channel_state c = out.channel(channel);
    return {c.playing, c.paused};
}

// Off pauses the ambience and whatever the one-shot source plays, and stops the music; on
// restarts the two ambience loops from silence and the music, and the one-shot source
// plays on. Each change is stored.
TEST(HudSettings, SoundOffAndOnDriveEverySourceAndAreStored) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    plat::audio_output out(plat::audio_mode::device);
    ASSERT_TRUE(out.has_device());
    hud_scene s;
    s.start();
    control::battle_hud& h = *s.hud;
    s.dibujo->source->play_one_shot(h.music2, 0.2f);
    const int fanfarria = [&] {
        for (int c = 0; c < plat::audio_output::channel_count; ++c) {
            if (out.channel(c).clip == h.music2.get()) return c;
        }
        return -1;
    }();
    ASSERT_GE(fanfarria, 0);
    h.source3->play();

    s.flujo->cambiarsonido();
    EXPECT_FALSE(s.dibujo->sonidos);
    EXPECT_EQ(pref::read(s.stored(), pref::sonidos), 0);
    EXPECT_TRUE(state(out, s.dibujo->source1->channel()).paused);
    EXPECT_TRUE(state(out, s.dibujo->source2->channel()).paused);
    EXPECT_FALSE(state(out, h.source3->channel()).playing);
    EXPECT_TRUE(state(out, fanfarria).paused);

    s.flujo->cambiarsonido();
    EXPECT_TRUE(s.dibujo->sonidos);
    EXPECT_EQ(pref::read(s.stored(), pref::sonidos), 1);
    for (const plat::audio_source* loop : {s.dibujo->source1.get(), s.dibujo->source2.get(), h.source3.get()}) {
        EXPECT_TRUE(state(out, loop->channel()).playing);
        EXPECT_FALSE(state(out, loop->channel()).paused);
    }
    EXPECT_EQ(s.dibujo->source1->volume(), 0.0f);
    EXPECT_EQ(s.dibujo->source2->volume(), 0.0f);
    EXPECT_EQ(h.source3->volume(), 0.2f);
    EXPECT_FALSE(state(out, fanfarria).paused);
}

TEST(HudSettings, VibrationAndQualityAreStored) {
    hud_scene s;
    s.start();
    s.flujo->cambiarvibrar();
    EXPECT_FALSE(s.flujo->vibracion);
    EXPECT_EQ(pref::read(s.stored(), pref::vibracion), 0);
    s.flujo->cambiarvibrar();
    EXPECT_EQ(pref::read(s.stored(), pref::vibracion), 1);

    s.hud->calidad->set_value(0.8f);
    EXPECT_FLOAT_EQ(pref::read(s.stored(), pref::calidad), 0.8f);
}

// The slider, opened from the small menu as a player does, changes the level-of-detail
// distances at once: from quality 0 to quality 1 the touch-pick distance goes 20 to 60.
TEST(HudSettings, TheQualitySliderChangesTheDistancesAtOnce) {
    hud_scene s;
    s.prefs.set_float(pref::calidad.name, 0.0f);
    s.start();
    EXPECT_EQ(s.dibujo->calidad.discerca2, 20);
    control::set_shown(s.hud->bconfig, true);
    ASSERT_TRUE(s.ui.tap("Canvas/bconfig"));
    ASSERT_TRUE(s.ui.tap("Canvas/menuconfig/imagenfmenu/ajustes"));
    ASSERT_TRUE(control::shown(s.hud->configuracion));
    const plat::ui_node* carril = s.ui.lay_out().node_of(s.hud->calidad->object());
    ASSERT_NE(carril, nullptr);
    const plat::vec2 derecha{carril->rect.max.x - 0.5f, carril->rect.center().y};
    ASSERT_TRUE(s.ui.tap_at(plat::vec2(carril->to_screen * plat::vec4(derecha, 0.0f, 1.0f))));
    EXPECT_NEAR(s.hud->calidad->value(), 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(pref::read(s.stored(), pref::calidad), s.hud->calidad->value());
    EXPECT_EQ(s.dibujo->calidad.discerca2, 60);
    EXPECT_EQ(s.dibujo->calidad.discercamax, 20);
    EXPECT_FLOAT_EQ(s.dibujo->calidad.discerca, 15.0f);
}

// Opening the panel sets its switches and slider to the settings without calling their
// handlers; afterwards a tap on a switch changes the setting.
TEST(HudSettings, ThePanelShowsTheSettingsQuietlyAndItsSwitchesChangeThem) {
    hud_scene s;
    s.prefs.set_float(pref::calidad.name, 0.25f);
    s.start();
    s.dibujo->sonidos = false;
    s.flujo->verconfiguracion();
    EXPECT_TRUE(s.hud->configuracion->object().active_self());
    EXPECT_FALSE(s.hud->sonidoconf->is_on());
    EXPECT_TRUE(s.hud->vibracionconf->is_on());
    EXPECT_FLOAT_EQ(s.hud->calidad->value(), 0.25f);
    EXPECT_FALSE(s.stored().has_key(pref::sonidos.name));
    EXPECT_FALSE(s.stored().has_key(pref::calidad.name));

    ASSERT_TRUE(s.ui.tap("Canvas/configuracion/vibracionconf"));
    EXPECT_FALSE(s.flujo->vibracion);
    EXPECT_FALSE(s.hud->vibracionconf->is_on());
    EXPECT_EQ(pref::read(s.stored(), pref::vibracion), 0);
    ASSERT_TRUE(s.ui.tap("Canvas/configuracion/sonidoconf"));
    EXPECT_TRUE(s.dibujo->sonidos);
    EXPECT_TRUE(s.hud->sonidoconf->is_on());
}

// The small menu opens with the stored settings (a setting turned off in the menus shows
// off) and closes on a second press.
TEST(HudSettings, TheSmallMenuTogglesAndReadsTheStoredSettings) {
    hud_scene s;
    s.start();
    s.prefs.set_int(pref::vibracion.name, 0);
    control::set_shown(s.hud->bconfig, true);
    ASSERT_TRUE(s.ui.tap("Canvas/bconfig"));
    EXPECT_TRUE(s.flujo->configseve);
    EXPECT_TRUE(s.hud->botvolumen->active_self());
    EXPECT_FALSE(s.flujo->vibracion);
    EXPECT_EQ(s.hud->textovibrar->content(), "VIBRATION\nOFF");
    EXPECT_EQ(s.hud->textovolumen->content(), "SOUND ON");
    ASSERT_TRUE(s.ui.tap("Canvas/bconfig"));
    EXPECT_FALSE(s.flujo->configseve);
    EXPECT_FALSE(s.hud->botvolumen->active_self());
}

}  // namespace
