/*
 * Stands models of nine troop types in eight faction rows on the field's terrain, renders them
 * offscreen, saves the picture and counts the pixels near each player's hue. SetUp registers the
 * content that load fetches; place puts one model on the ground and dresses it; the picture from
 * draw_frame goes to pixels_of_team. The row number picks both the faction and the player slot.
 */
#include "battle/sim/listasoldados.h"
#include "content/register_content.h"
#include "platform/core/engine.h"
#include "platform/core/object_template.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/png.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/platform/offscreen_gl.h"
#include "platform/terrain/terrain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

namespace {

const std::string root = "Assets/Resources_moved/";
// One column per troop type: the king, infantry, heavy infantry, archers, cavalry,
// spearmen, wizards, giants and the dragon; one row per faction.
const int columns[] = {0, 1, 2, 3, 4, 6, 5, 9, 7};
const int rows[] = {1, 2, 3, 4, 8, 5, 6, 7};
constexpr float column_spacing = 3.2f;
constexpr float row_spacing = 3.8f;
const plat::vec3 lineup_centre{300.0f, 0.0f, 300.0f};
constexpr int picture_width = 1600;
constexpr int picture_height = 1000;

class army_lineup : public test_support::offscreen_gl_test {
protected:
    void SetUp() override {
        offscreen_gl_test::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be checked here before the engine is used.
        if (IsSkipped() || HasFailure()) return;
        resize(picture_width, picture_height);
        content::register_content(engine().content());
    }

    template <class T>
    plat::asset_handle<T> load(const std::string& key) {
        auto op = engine().content().load<T>(key);
        // The request is given one frame to complete. If it has not succeeded by then, an empty
        // handle is returned, which the callers assert on.
        runner.run_frames(1, 0.02);
        EXPECT_TRUE(op.succeeded()) << key;
        return op.succeeded() ? op.value() : plat::asset_handle<T>{};
    }

    // A row's model dressed for player slot `slot` as the battle dresses it.
    void place(const listasoldados::tiposoldado& row, int slot, plat::vec3 at, const plat::terrain& ground) {
        const std::string* models[] = {&row.modelo, &row.modelo2, &row.modelo3, &row.modelo4};
        // Rows with sintexturas have a separate model for each slot and are finished once
        // instantiated. The others share modelo and get their team colour as a material below.
        // slot indexes arrays of four, so it must be 0 to 3.
        const auto model = load<plat::object_template>(root + "modelos/" + *models[row.sintexturas ? slot : 0] + ".prefab");
        ASSERT_TRUE(model);
        at.y = ground.height_at(at.x, at.z);
        plat::scene_object& o = engine().instantiate(model->root(), at, plat::euler_degrees({0, 150, 0}));
        if (row.sintexturas) return;
        const std::string* team[] = {&row.materialazul, &row.materialrojo, &row.materialverde, &row.materialvioleta};
        const auto material = load<plat::material>(root + *team[slot] + ".mat");
        ASSERT_TRUE(material);
        // Where materialauxiliar is set, the team material goes to index 1 and index 0 keeps what
        // the model came with.
        o.get_component_in_children<plat::skinned_mesh_renderer>()->set_shared_material(
            material.shared(), row.materialauxiliar ? 1 : 0);
    }

    // Pixels whose colour is near a team's colour, in hue: the lit and shaded sides of a
    // tabard count alike.
    static int pixels_of_team(const plat::texture& picture, float hue) {
        int n = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const plat::rgba8 p = picture.pixel(x, y);
                const float r = p[0] / 255.0f, g = p[1] / 255.0f, b = p[2] / 255.0f;
                const float hi = std::max({r, g, b}), lo = std::min({r, g, b});
                // Drops greyish and dark pixels. It also keeps hi - lo above zero for the
                // divisions in the hue formula.
                if (hi - lo < 0.35f || hi < 0.3f) continue;
                float h = hi == r ? (g - b) / (hi - lo) : hi == g ? 2.0f + (b - r) / (hi - lo) : 4.0f + (r - g) / (hi - lo);
                // Turns sectors into degrees and folds negatives into 0 to 360: pure green gives 2
                // * 60 = 120, and a red leaning to blue at -0.2 gives -12, which becomes 348.
                h = std::fmod(h * 60.0f + 360.0f, 360.0f);
                // The second test handles the wrap at 360: for hue 5 a pixel at 355 differs by 350
                // on paper but is only 10 degrees away.
                if (std::abs(h - hue) < 12.0f || std::abs(h - hue) > 348.0f) ++n;
            }
        }
        return n;
    }
};

TEST_F(army_lineup, EveryArchetypeOfEveryFactionStandsOnTheFieldInItsPlayersColour) {
    const auto field = load<plat::object_template>(root + "mess/suelo1.prefab");
    ASSERT_TRUE(field);
    const auto& ground = *engine().instantiate(field->root()).get_component<plat::terrain>();
    plat::prefs_store prefs;
    const listasoldados catalogue;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int tipo = columns[c];
            // Type 7 is looked up under faction 1 in every row, so its column varies by player
            // slot alone.
            const int fraccion = tipo == 7 ? 1 : rows[r];
            // Centres the grid on lineup_centre: columns run from x +12.8 down to -12.8, rows from
            // z -13.3 up to +13.3.
            const plat::vec3 at = lineup_centre + plat::vec3((4.0f - c) * column_spacing, 0, (r - 3.5f) * row_spacing);
            // r % 4 gives each of the four player slots two of the eight rows. A failed assertion
            // inside place ends that call only, and the remaining models are still placed.
            place(catalogue.devolver_soldado(tipo, fraccion), r % 4, at, ground);
        }
    }
    plat::scene_object& eye = engine().create_object("camera");
    eye.transform().set_position(lineup_centre + plat::vec3(0, 11, -25));
    eye.transform().set_rotation(plat::look_rotation(lineup_centre + plat::vec3(0, 0, -2.0f) - eye.transform().position()));
    auto& cam = eye.add_component<plat::camera>();
    cam.field_of_view = 60.0f;
    cam.is_main = true;
    plat::scene_object& sun = engine().create_object("sun");
    sun.transform().set_rotation(plat::look_rotation(glm::normalize(plat::vec3(0.4f, -1.0f, 0.7f))));
    sun.add_component<plat::light>();
    runner.run_frames(10, 1.0 / 30.0);

    const plat::texture& picture = draw_frame();
    const std::filesystem::path file = std::filesystem::current_path() / "army_lineup.png";
    // The picture is written before the colours are counted, so it is there to look at when a
    // count falls short.
    ASSERT_TRUE(plat::write_png(file, picture));
    std::cout << "army line-up: " << file << "\n";
    // Blue, red, green and violet players each fill a good part of the picture.
    for (const float hue : {204.0f, 5.0f, 128.0f, 281.0f}) EXPECT_GT(pixels_of_team(picture, hue), 2000) << hue;
}

}  // namespace
