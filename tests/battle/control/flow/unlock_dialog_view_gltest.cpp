/*
 * Draws the dialog once while its model loads and once after it arrives, then compares the two
 * pictures pixel by pixel to see where the model appears.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "battle/control/hud/hud_lookup.h"
#include "battle/render/battle_drawing.h"
#include "support/control/catalogue_offers.h"
#include "support/control/hud_picture.h"
#include "platform/render/png.h"

namespace {

// The battle scene with its HUD, offscreen at the HUD's reference size.
class DialogPicture : public control_test::hud_picture {
protected:
    void SetUp() override {
        hud_picture::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that call, so it is tested
        // here before going on.
        if (IsSkipped() || HasFailure()) return;
        open_battle_scene(1280, 720);
        if (HasFailure()) return;
        // Built only now because it needs the catalogue, which is there once the scene is open.
        ofertas = std::make_unique<control_test::catalogue_offers>(*catalogo);
        flujo->catalogo_dialogo = ofertas.get();
    }

    plat::scene_object& holder() { return *control::find_in_tree(&flujo->hud->dialogo->object(), "dialogomodelo"); }

    std::unique_ptr<control_test::catalogue_offers> ofertas;
};

TEST_F(DialogPicture, TheDialogShowsItsModelInThePictureAreaAndNowhereElse) {
    manager->dibujo.frames_before_load = [](std::string_view) { return 5; };
    flujo->verdialogo();
    // Held by value, so the second draw cannot change it.
    const plat::texture vacio = draw_frame();  // the panel while the model loads
    ASSERT_TRUE(runner.run_until([this] { return holder().child_count() > 0; }, 1.0 / 60.0, 20));
    const plat::texture& lleno = draw_frame();
    const std::filesystem::path file = std::filesystem::current_path() / "unlock_dialog.png";
    ASSERT_TRUE(plat::write_png(file, lleno));
    std::cout << "unlock dialog: " << file << "\n";

    // The holder's square, in picture pixels from the top left.
    const plat::vec3 centro = holder().transform().position();
    const int x0 = static_cast<int>(centro.x) - 150;
    // Screen y grows upwards and picture rows downwards: a centre at y 400 gives 720 - 400 - 150 =
    // 170, the top row of the 300-pixel square.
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
    // At least a twentieth of the square, 4500 pixels, must change, so a few stray pixels do not
    // pass for a model.
    EXPECT_GT(dentro, 300 * 300 / 20);
    EXPECT_EQ(fuera, 0);
}

}  // namespace
