/*
 * Opens the unlock dialog in the battle scene and compares two offscreen pictures of it, one taken
 * before the dialog's model arrives and one after. Pixels that differ must lie in the square
 * around the model's holder. The fixture loads the scene without starting a battle and hides the
 * loading covers, so the dialog is what changes between the two pictures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "battle/control/battle_hud.h"
#include "battle/control/battle_scene.h"
#include "battle/control/hud_lookup.h"
#include "battle/render/battle_drawing.h"
#include "battle/soldados.h"
#include "content/register_content.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/png.h"
#include "platform/support/offscreen_gl.h"
#include "platform/ui/ui_system.h"

namespace {

// The battle scene with its HUD, offscreen at the HUD's reference size.
class DialogPicture : public test_support::offscreen_gl_test {
protected:
    void SetUp() override {
        ui = std::make_unique<plat::ui_system>(engine());
        ui->attach(touches);
        offscreen_gl_test::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it is
        // checked here before the engine is used.
        if (IsSkipped() || HasFailure()) return;
        resize(1280, 720);
        content::register_content(engine().content());
        catalogo = std::make_unique<listasoldados>(prefs);
        control::register_battle_scene(engine(), {.prefs = &prefs, .catalogo = catalogo.get()});
        engine().load_scene(std::string(control::battle_scene_key));
        ASSERT_TRUE(runner.run_until([this] { return control::battle_manager(engine()) != nullptr; }, 0.02, 10));
        batalla = control::battle_manager(engine());
        batalla->catalogo_dialogo = catalogo.get();
        // Without a battle loaded the loading covers would hide everything.
        control::battle_hud& h = *batalla->hud;
        for (plat::scene_object* o : {&h.fondonegro->object(), &h.negroimg->object(), h.imagencarga.get(), &h.imageninicio->object()}) {
            o->set_active(false);
        }
    }

    plat::scene_object& holder() { return *control::find_in_tree(&batalla->hud->dialogo->object(), "dialogomodelo"); }

    plat::input touches;
    std::unique_ptr<plat::ui_system> ui;
    plat::prefs_store prefs;
    std::unique_ptr<listasoldados> catalogo;
    soldados* batalla = nullptr;
};

TEST_F(DialogPicture, TheDialogShowsItsModelInThePictureAreaAndNowhereElse) {
    // A wait of 5 for whatever name is asked keeps the holder empty long enough for the first
    // picture.
    batalla->drawing().frames_before_load = [](std::string_view) { return 5; };
    batalla->verdialogo();
    // Kept by value, so drawing the second picture cannot change it.
    const plat::texture vacio = draw_frame();  // the panel while the model loads
    ASSERT_TRUE(runner.run_until([this] { return holder().child_count() > 0; }, 1.0 / 60.0, 20));
    const plat::texture& lleno = draw_frame();
    const std::filesystem::path file = std::filesystem::current_path() / "unlock_dialog.png";
    ASSERT_TRUE(plat::write_png(file, lleno));
    std::cout << "unlock dialog: " << file << "\n";

    // The holder's square, in picture pixels from the top left.
    const plat::vec3 centro = holder().transform().position();
    const int x0 = static_cast<int>(centro.x) - 150;
    // The holder's y grows upwards and picture rows grow downwards: a centre at y 360 gives 720 -
    // 360 - 150 = 210 as the top row.
    const int y0 = 720 - static_cast<int>(centro.y) - 150;
    int dentro = 0;
    int fuera = 0;
    for (int y = 0; y < 720; ++y) {
        for (int x = 0; x < 1280; ++x) {
            if (vacio.pixel(x, y) == lleno.pixel(x, y)) continue;
            const bool en_cuadro = x >= x0 && x < x0 + 300 && y >= y0 && y < y0 + 300;
            ++(en_cuadro ? dentro : fuera);
        }
    }
    // At least a twentieth of the square, more than 4500 pixels, has to change; the model need not
    // fill it.
    EXPECT_GT(dentro, 300 * 300 / 20);
    EXPECT_EQ(fuera, 0);
}

}  // namespace
