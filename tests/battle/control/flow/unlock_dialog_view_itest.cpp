/*
 * Checks which cameras draw the dialog's model and how it sits in view, using recorded draws and
 * projected bounds in place of real pixels. The fixture hands a recording backend to the graphics
 * and keeps a pointer to it for reading frames. A test calls show to open or page and wait for the
 * model; then last_frame sorts the draws by pass and layer, or the model's bounds are projected
 * through the dialog's camera.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "battle/control/hud/battle_hud.h"
#include "battle/control/hud/hud_lookup.h"
#include "support/control/catalogue_offers.h"
#include "support/render/battle_loading_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/recording_backend.h"
#include "platform/render/renderer.h"
#include "platform/ui/image.h"

namespace {

// Draws carrying this layer count as the dialog's, and those on other layers as the battle's.
constexpr int dialog_layer = 5;

// The battle scene with its HUD, drawing into the recording backend.
class DialogView : public ::testing::Test {
protected:
    DialogView() {
        auto backend = std::make_unique<plat::recording_backend>();
        // The pointer is taken before the backend moves into graphics, which owns it from then on;
        // recorder is valid only while graphics lives.
        recorder = backend.get();
        graphics = std::make_unique<plat::graphics>(f.e(), std::move(backend));
        f.flow().catalogo_dialogo = &ofertas;
    }

    plat::scene_object& holder() {
        return *control::find_in_tree(&f.flow().hud->dialogo->object(), "dialogomodelo");
    }
    // The texture shown by the holder's image is also the target the dialog's camera draws into,
    // so comparing pointers identifies that camera's pass.
    plat::texture* picture() { return holder().get_component<plat::image>()->sprite()->texture().get(); }
    plat::scene_object* model_shown() {
        for (std::size_t i = 0; i < holder().child_count(); ++i) {
            if (holder().child(i).active_self()) return &holder().child(i);
        }
        return nullptr;
    }
    // Opens or pages, and runs until the candidate's model is there and drawn once.
    void show(void (control::battle_flow::*boton)()) {
        (f.flow().*boton)();
        ASSERT_TRUE(f.run_until([this] { return model_shown() != nullptr && !model_shown()->get_components_in_children<plat::renderer>().empty(); }, 50));
        // A condition that is never true makes run_until use its whole count, here one frame.
        f.run_until([] { return false; }, 1);
    }
    // Per pass of the last frame, the draws on the dialog's layer and on the others.
    struct pass_draws {
        plat::texture* target;
        int dialog = 0;
        int world = 0;
    };
    std::vector<pass_draws> last_frame() {
        const plat::recorded_frame& frame = recorder->last_frame();
        std::vector<pass_draws> out;
        for (const plat::camera_pass& p : frame.passes) out.push_back({p.target});
        for (std::size_t i = 0; i < frame.draws.records().size(); ++i) {
            // draw_pass runs parallel to the draw records and gives each draw's pass as an index,
            // which fits out because the passes were copied in order.
            pass_draws& p = out[static_cast<std::size_t>(frame.draw_pass[i])];
            (frame.draws.records()[i].params.layer == dialog_layer ? p.dialog : p.world) += 1;
        }
        return out;
    }

    test_support::battle_loading_fixture f;
    control_test::catalogue_offers ofertas{*f.catalogo};
    plat::recording_backend* recorder = nullptr;
    std::unique_ptr<plat::graphics> graphics;
};

TEST_F(DialogView, OnlyTheDialogsCameraDrawsTheModelAndOnlyWhileTheDialogShows) {
    // A frame has to be recorded before last_frame can look at it.
    f.run_until([] { return false; }, 1);
    for (const pass_draws& p : last_frame()) EXPECT_NE(p.target, picture()) << "the dialog is closed";

    show(&control::battle_flow::verdialogo);
    int into_picture = 0;
    for (const pass_draws& p : last_frame()) {
        if (p.target == picture()) {
            ++into_picture;
            EXPECT_GT(p.dialog, 0);
            EXPECT_EQ(p.world, 0);
        } else {
            EXPECT_EQ(p.dialog, 0) << "a camera of the battle draws the dialog's model";
        }
    }
    // The checks in the loop would also hold if no pass drew into the picture, so the passes are
    // counted.
    EXPECT_EQ(into_picture, 1);
    const plat::camera* main = plat::camera::main(f.e());
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->draws_layer(dialog_layer));
}

// Every candidate's model, as the first opening and paging show it, lies whole in the
// picture at every angle of its turn and fills a good part of its height (the long cavalry a third).
TEST_F(DialogView, TheCameraFramesEachCandidatesModel) {
    const plat::camera* vista = f.flow().hud->dialogo->object().get_component_in_children<plat::camera>(true);
    ASSERT_NE(vista, nullptr);
    show(&control::battle_flow::verdialogo);
    const std::size_t candidatos = f.flow().devolvergratis.size();
    ASSERT_GT(candidatos, 1u);
    for (std::size_t c = 0; c < candidatos; ++c) {
        // soldcons is the flow's own index of the troop on show, so a failure names that troop
        // even if paging and c disagree.
        SCOPED_TRACE(f.flow().devolvergratis[static_cast<std::size_t>(f.flow().soldcons)]->nombre);
        for (int vuelta = 0; vuelta < 4; ++vuelta) {
            // The extremes start at the opposite edges of the viewport so that corners inside it
            // replace them: a model from 0.2 to 0.7 ends with bajo 0.2, alto 0.7 and a height of
            // 0.5.
            float bajo = 1.0f;
            float alto = 0.0f;
            for (const plat::renderer* r : model_shown()->get_components_in_children<plat::renderer>()) {
                const plat::bounds b = r->world_bounds();
                for (int esquina = 0; esquina < 8; ++esquina) {
                    // The three bits of esquina choose max or min for x, y and z: 5 is binary 101,
                    // so it takes max x, min y and max z.
                    const plat::vec3 p{esquina & 1 ? b.max().x : b.min().x, esquina & 2 ? b.max().y : b.min().y,
                                       esquina & 4 ? b.max().z : b.min().z};
                    const plat::vec3 v = vista->world_to_viewport_point(p);
                    EXPECT_GE(v.x, 0.0f);
                    EXPECT_LE(v.x, 1.0f);
                    // A corner outside the clip planes would be cut from the picture even with x
                    // and y in range.
                    EXPECT_GT(v.z, vista->near_clip);
                    EXPECT_LT(v.z, vista->far_clip);
                    bajo = std::min(bajo, v.y);
                    alto = std::max(alto, v.y);
                }
            }
            EXPECT_GE(bajo, 0.0f);
            EXPECT_LE(alto, 1.0f);
            EXPECT_GT(alto - bajo, 0.3f);
            // A quarter of a turn.
            f.run_until([] { return false; }, 112);
        }
        // Paging wraps round, so a step after the last troop would only load the first again.
        if (c + 1 < candidatos) show(&control::battle_flow::dialogonext);
    }
}

}  // namespace
