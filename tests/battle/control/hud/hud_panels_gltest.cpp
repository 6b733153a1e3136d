#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "battle/control/camera/camara.h"
#include "battle/control/hud/hud_lookup.h"
#include "support/control/catalogue_offers.h"
#include "support/control/hud_picture.h"
#include "platform/render/png.h"
#include "platform/ui/ui_frame.h"

namespace {

struct screen_size {
    int width;
    int height;
};

void PrintTo(const screen_size& s, std::ostream* os) { *os << s.width << " x " << s.height; }

// A rectangle of screen pixels, picture rows counted from the top.
struct pixel_box {
    int x0, y0, x1, y1;
};

// The HUD's panels drawn offscreen at the four screen sizes the HUD is laid out for.
class HudPanels : public control_test::hud_picture, public ::testing::WithParamInterface<screen_size> {
protected:
    void SetUp() override {
        hud_picture::SetUp();
        if (IsSkipped() || HasFailure()) return;
        open_battle_scene(GetParam().width, GetParam().height);
        if (HasFailure()) return;
        hud = flujo->hud.get();
        for (const char* n : {"cinema", "Barra"}) {
            if (plat::scene_object* o = engine().find_object(n, true)) o->set_active(false);
        }
    }

    // Where an object is drawn, one pixel in from its edges.
    pixel_box box_of(const plat::scene_object& o) {
        const plat::ui_node* n = ui->lay_out().node_of(o);
        EXPECT_NE(n, nullptr) << o.name();
        if (n == nullptr) return {0, 0, 0, 0};
        const plat::vec2 a = plat::vec2(n->to_screen * plat::vec4(n->rect.min, 0.0f, 1.0f));
        const plat::vec2 b = plat::vec2(n->to_screen * plat::vec4(n->rect.max, 0.0f, 1.0f));
        const int alto = GetParam().height;
        return {static_cast<int>(std::ceil(std::min(a.x, b.x))) + 1, alto - static_cast<int>(std::floor(std::max(a.y, b.y))) + 1,
                static_cast<int>(std::floor(std::max(a.x, b.x))) - 1, alto - static_cast<int>(std::ceil(std::min(a.y, b.y))) - 1};
    }

    // Pixels of the box that differ between two pictures.
    static int differing(const plat::texture& a, const plat::texture& b, pixel_box r) {
        int n = 0;
        for (int y = r.y0; y <= r.y1; ++y) {
            for (int x = r.x0; x <= r.x1; ++x) n += a.pixel(x, y) != b.pixel(x, y);
        }
        return n;
    }

    bool inside_screen(pixel_box r) const {
        return r.x0 >= 0 && r.y0 >= 0 && r.x1 < GetParam().width && r.y1 < GetParam().height;
    }

    void picture(const char* nombre, const plat::texture& t) {
        const std::string file = std::string(nombre) + "_" + std::to_string(GetParam().width) + "x" +
                                 std::to_string(GetParam().height) + ".png";
        ASSERT_TRUE(plat::write_png(file, t));
    }

    control::battle_hud* hud = nullptr;
};

// HOW TO PLAY opened over SETTINGS shows nothing of the settings through it.
TEST_P(HudPanels, APanelOpenedOverAnotherHidesIt) {
    flujo->verconfiguracion();
    flujo->abrirtutorial();
    const plat::texture encima = draw_frame();
    picture("tutorial_over_settings", encima);
    flujo->quitarconfiguracion();
    const plat::texture solo = draw_frame();
    const pixel_box tutorial = box_of(*hud->tutorial);
    EXPECT_TRUE(inside_screen(tutorial));
    EXPECT_EQ(differing(encima, solo, tutorial), 0);
}

// The results' statistics lie whole on the screen with counts big enough to read, and
// neither the victory banner, the centre banner nor the tour's black fade draws over them;
// the fade covers no more of the unlock dialog.
TEST_P(HudPanels, TheResultsPanelsAreReadableAndNothingDrawsOverThem) {
    load_battle("101300560112200650132300600142400600", "201350560212400650232350600");
    if (HasFailure()) return;
    control_test::catalogue_offers ofertas{*catalogo};
    flujo->catalogo_dialogo = &ofertas;
    plat::scene_object& negro = hud->negroimg->object();
    negro.set_active(true);
    flujo->playero->start = true;
    flujo->salirtiempo(0);
    // The results fade to black over a second and hold it for another.
    runner.run_frames(70, 1.0 / 60.0);

    flujo->estadisticas();
    control::set_shown(hud->infointro, true);
    const plat::texture cubierta = draw_frame();
    picture("statistics", cubierta);
    engine().find_object("imagencarga2", true)->set_active(false);
    control::set_shown(hud->infointro, false);
    negro.set_active(false);
    const plat::texture libre = draw_frame();
    const pixel_box panel = box_of(hud->pestadisticas->object());
    EXPECT_TRUE(inside_screen(panel));
    EXPECT_EQ(differing(cubierta, libre, panel), 0);

    plat::scene_object* columna = control::find_in_tree(&hud->pestadisticas->object(), "contentpestadistica");
    ASSERT_NE(columna, nullptr);
    ASSERT_GT(columna->child_count(), 0u);
    const plat::scene_object* cuenta = columna->child(0).find_child("Texts Group/Price Group/total/label");
    ASSERT_NE(cuenta, nullptr);
    const float pixeles = static_cast<float>(cuenta->get_component<plat::text>()->font_size()) *
                          cuenta->transform().lossy_scale().y;
    EXPECT_GE(pixeles, 10.0f) << "the cards' counts are drawn " << pixeles << " pixels high";

    negro.set_active(true);
    flujo->verdialogo();
    runner.run_frames(2, 1.0 / 60.0);
    ASSERT_TRUE(flujo->sevedialogo);
    // The turning model moves from frame to frame; the rest of the dialog holds still.
    control::find_in_tree(&hud->dialogo->object(), "dialogomodelo")->set_active(false);
    const plat::texture negra = draw_frame();
    picture("dialog_over_black", negra);
    negro.set_active(false);
    const plat::texture clara = draw_frame();
    EXPECT_EQ(differing(negra, clara, box_of(hud->dialogo->object())), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, HudPanels,
                         ::testing::Values(screen_size{1280, 720}, screen_size{960, 540}, screen_size{1920, 1080},
                                           screen_size{1024, 768}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
