/*
 * Draws the results' buttons over the battle scene at several screen sizes and compares pixels to
 * show that no two of them overlap. SetUp prepares a scene with the buttons hidden, and the test
 * keeps one frame of it as the base. Showing one button at a time and comparing with that base
 * gives a mask per button, and the masks are then crossed pair by pair. At the end all the buttons
 * are shown together and the picture is written to disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "battle/control/hud/hud_lookup.h"
#include "support/control/hud_picture.h"
#include "platform/render/png.h"

namespace {

struct screen_size {
    int width;
    int height;
    bool loaded;  // a battle loaded first: loading lays the HUD out again
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// screen_size. Without it a failing parameter is printed as raw bytes.
void PrintTo(const screen_size& s, std::ostream* os) {
    *os << s.width << " x " << s.height << (s.loaded ? ", loaded" : "");
}

// The results' buttons over the battle scene, without what the results put away and the
// intro's letterbox, long gone by then.
class ResultsButtons : public control_test::hud_picture, public ::testing::WithParamInterface<screen_size> {
protected:
    void SetUp() override {
        hud_picture::SetUp();
        // A fatal assertion or a skip inside a helper leaves only that helper, so the state is
        // checked after the steps before hud is used.
        if (IsSkipped() || HasFailure()) return;
        open_battle_scene(GetParam().width, GetParam().height);
        if (HasFailure()) return;
        if (GetParam().loaded) load_battle("101300560112200650", "201350560212400650");
        if (HasFailure()) return;
        hud = flujo->hud.get();
        for (const char* n : {"cinema", "Barra", "barras", "bconfig", "bocultarbarra", "mostrarbarra", "bhacercuadro",
                              "cuadroicono"}) {
            if (plat::scene_object* o = engine().find_object(n, true)) o->set_active(false);
        }
        // The base frame must hold none of the buttons, or their pixels would not differ when they
        // are shown.
        for (const control::object_ref& o : buttons()) control::set_shown(o, false);
    }

    // The order is fixed, so an index into the masks also names the right button in the overlap
    // message.
    std::vector<control::object_ref> buttons() const {
        return {hud->branking, hud->bestadistica, hud->bodialogo, hud->salirbuenoo};
    }

    // The pixels a button alone changes in the picture, each true where it draws.
    std::vector<bool> drawn_by(const control::object_ref& boton, const plat::texture& sin) {
        control::set_shown(boton, true);
        const plat::texture& con = draw_frame();
        control::set_shown(boton, false);
        // Row by row: on a screen 1280 wide, pixel (10, 2) is entry 2 * 1280 + 10 = 2570.
        std::vector<bool> cambiados(static_cast<std::size_t>(sin.width() * sin.height()));
        for (int y = 0; y < sin.height(); ++y) {
            for (int x = 0; x < sin.width(); ++x) {
                cambiados[static_cast<std::size_t>(y * sin.width() + x)] = sin.pixel(x, y) != con.pixel(x, y);
            }
        }
        return cambiados;
    }

    control::battle_hud* hud = nullptr;
};

// Each button is drawn whole, on the screen, and on no pixel another one draws.
TEST_P(ResultsButtons, NoneCoversAnother) {
    const screen_size s = GetParam();
    // Held by value, so it stays the picture without buttons while further frames are drawn.
    const plat::texture sin = draw_frame();
    std::vector<std::vector<bool>> dibujados;
    for (const control::object_ref& boton : buttons()) {
        const plat::rect_transform* rect = boton->get_component<plat::rect_transform>();
        ASSERT_NE(rect, nullptr);
        const plat::vec3 centro = rect->transform().position();
        // Half the size in screen pixels, with the position taken as the centre: 200 x 80 at scale
        // 0.5 reaches 50 sideways and 20 up and down.
        const plat::vec2 medio = rect->size() * plat::vec2(rect->transform().lossy_scale()) * 0.5f;
        EXPECT_GE(centro.x - medio.x, 0.0f) << boton->name();
        EXPECT_LE(centro.x + medio.x, static_cast<float>(s.width)) << boton->name();
        EXPECT_GE(centro.y - medio.y, 0.0f) << boton->name();
        EXPECT_LE(centro.y + medio.y, static_cast<float>(s.height)) << boton->name();
        dibujados.push_back(drawn_by(boton, sin));
        // A button that draws nothing would pass the overlap check without proving anything.
        EXPECT_NE(std::count(dibujados.back().begin(), dibujados.back().end(), true), 0) << boton->name();
    }
    for (std::size_t a = 0; a < dibujados.size(); ++a) {
        for (std::size_t b = a + 1; b < dibujados.size(); ++b) {
            int comunes = 0;
            for (std::size_t i = 0; i < dibujados[a].size(); ++i) comunes += dibujados[a][i] && dibujados[b][i];
            EXPECT_EQ(comunes, 0) << buttons()[a]->name() << " and " << buttons()[b]->name();
        }
    }

    for (const control::object_ref& boton : buttons()) control::set_shown(boton, true);
    const std::filesystem::path file = std::filesystem::current_path() /
        ("results_buttons_" + std::to_string(s.width) + "x" + std::to_string(s.height) + (s.loaded ? "_loaded" : "") + ".png");
    ASSERT_TRUE(plat::write_png(file, draw_frame()));
    std::cout << "results buttons: " << file << "\n";
}

INSTANTIATE_TEST_SUITE_P(Screens, ResultsButtons,
                         ::testing::Values(screen_size{1280, 720, false}, screen_size{960, 540, false},
                                           screen_size{1920, 1080, false}, screen_size{1024, 768, false},
                                           screen_size{1280, 720, true}, screen_size{960, 540, true},
                                           screen_size{1920, 1080, true}, screen_size{1024, 768, true}),
                         [](const auto& info) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores, hence "1280x720" and "1280x720Loaded".
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                    (info.param.loaded ? "Loaded" : "");
                         });

}  // namespace
