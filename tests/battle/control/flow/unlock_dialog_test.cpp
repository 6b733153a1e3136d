/*
 * Checks the wording of the unlock line as a plain function of price, gold and unlocked state,
 * then the dialog's behaviour in a running scene. The dialog tests share a started HUD scene and a
 * catalogue lent to its flow. Most put their own troops in devolvergratis before verdialogo opens
 * the dialog; the last leaves the list empty so that the catalogue fills it. Results are read back
 * from the HUD tree by object name: the title, and the children of the model holder.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/control/hud/hud_lookup.h"
#include "battle/control/flow/unlock_dialog.h"
#include "battle/render/battle_drawing.h"
#include "support/control/hud_fixture.h"
#include "support/control/catalogue_offers.h"
#include "platform/core/engine.h"
#include "profile/preference_keys.h"

namespace {

using control_test::hud_scene;

struct line_case {
    const char* name;
    int gold;
    int pending;
    bool unlocked;
    std::string line;
};

TEST(UnlockDialog, TheLineUnderTheModelSaysHowToGetTheTroop) {
    // Stored and pending gold count together against the price of 500: 300 + 100 = 400 falls
    // short, and the line names the whole price, not the missing 100, while 400 + 100 = 500 is
    // just enough. The last case has no gold, so being unlocked must win over the gold test.
    const line_case cases[] = {
        {"short of gold", 300, 100, false, "Unlock 500 Gold"},
        {"exactly the price", 400, 100, false, "You have gold to unlock"},
        {"gold and pending gold enough", 450, 100, false, "You have gold to unlock"},
        {"already unlocked", 0, 0, true, "Select this soldier in ARMY"},
    };
    for (const line_case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::prefs_store p;
        pref::write(p, pref::gold, c.gold);
        pref::write(p, pref::anadiroro, c.pending);
        listasoldados::tiposoldado fila;
        fila.precio = 500;
        fila.desbloqueado = c.unlocked;
        EXPECT_EQ(control::unlock_line(fila, &p), c.line);
    }
}

class dialog_scene : public ::testing::Test {
protected:
    void SetUp() override {
        s.start();
        s.flujo->catalogo_dialogo = &ofertas;
    }
    plat::scene_object* part(const char* n) { return control::find_in_tree(&s.hud->dialogo->object(), n); }
    std::string title() { return part("dialogotitulo")->get_component_in_children<plat::text>(true)->content(); }
    // Counts active children only, so a model that is attached but hidden does not count;
    // child_count tells about those.
    int models_shown() {
        plat::scene_object* holder = part("dialogomodelo");
        int n = 0;
        for (std::size_t i = 0; i < holder->child_count(); ++i) n += holder->child(i).active_self() ? 1 : 0;
        return n;
    }
    // The flow keeps pointers into filas, an array of three, so n may be at most 3. The rows are
    // appended, so this is called once, before the dialog opens.
    void candidates(int n) {
        for (int i = 0; i < n; ++i) {
            filas[i].nombre = "troop " + std::to_string(i);
            filas[i].modelo = "nothing";
            s.flujo->devolvergratis.push_back(&filas[i]);
        }
    }

    hud_scene s;
    listasoldados catalogo;
    control_test::catalogue_offers ofertas{catalogo};
    std::array<listasoldados::tiposoldado, 3> filas;
};

// Paging goes round: next on the last shows the first, previous on the first the last.
TEST_F(dialog_scene, PagingWrapsRoundTheCandidates) {
    candidates(3);
    control::battle_flow& f = *s.flujo;
    f.verdialogo();
    EXPECT_TRUE(control::shown(s.hud->dialogo));
    EXPECT_TRUE(f.sevedialogo && f.dialogoapc);
    EXPECT_TRUE(part("dialogonextb")->active_self());
    // Reads the title with no frame run in between, so each handler must change it at once, not
    // when the model arrives.
    const auto page = [&](void (control::battle_flow::*boton)()) {
        (f.*boton)();
        return title();
    };
    EXPECT_EQ(title(), "troop 0");
    EXPECT_EQ(page(&control::battle_flow::dialogoprev), "troop 2");
    EXPECT_EQ(page(&control::battle_flow::dialogonext), "troop 0");
    EXPECT_EQ(page(&control::battle_flow::dialogonext), "troop 1");
    EXPECT_EQ(page(&control::battle_flow::dialogonext), "troop 2");
    EXPECT_EQ(page(&control::battle_flow::dialogonext), "troop 0");
    f.dialogoclose();
    EXPECT_FALSE(control::shown(s.hud->dialogo));
    EXPECT_FALSE(f.sevedialogo);
}

TEST_F(dialog_scene, OneCandidateHidesThePagingButtons) {
    candidates(1);
    s.flujo->verdialogo();
    EXPECT_FALSE(part("dialogonextb")->active_self());
    EXPECT_FALSE(part("dialogoprevb")->active_self());
    // The handler is called directly because its button is hidden; with one candidate, the next
    // one is itself.
    s.flujo->dialogonext();
    EXPECT_EQ(title(), "troop 0");
}

// Two quick pages while a model loads: only the last candidate's model shows.
TEST_F(dialog_scene, PagingWhileAModelLoadsShowsOneModel) {
    candidates(3);
    // Each load is held for five frames. One frame after opening, the first is still pending when
    // two pages move from 0 to 2, and the 20 frames that follow let the late loads finish.
    s.dibujo->frames_before_load = [](std::string_view) { return 5; };
    s.flujo->verdialogo();
    s.frames(1);
    s.flujo->dialogonext();
    s.flujo->dialogonext();
    s.frames(20);
    EXPECT_EQ(models_shown(), 1);
    EXPECT_EQ(title(), "troop 2");
}

// Opened from NEW TROOPS and paged 40 times, the dialog holds one model, and the models it
// replaced went with their spinning.
TEST_F(dialog_scene, EachPageReplacesTheModelAndItsSpin) {
    candidates(3);
    // The button is hidden when a scene starts, so it is shown before the tap.
    control::set_shown(s.hud->bodialogo, true);
    ASSERT_TRUE(s.ui.tap("Canvas/bdialogo"));
    s.frames(2);
    ASSERT_TRUE(s.flujo->sevedialogo);
    // Taken with the first model already open, so the count includes what one open dialog needs.
    const std::size_t rutinas = s.engine().routine_count();
    for (int pagina = 0; pagina < 40; ++pagina) {
        ASSERT_TRUE(s.ui.tap("Canvas/dialogo/dialogonextb"));
        s.frames(2);
    }
    // 40 pages over three troops are 13 full rounds and one more step, from troop 0 to troop 1.
    EXPECT_EQ(title(), "troop 1");
    // Hidden children count here too, so replaced models must be gone from the holder, not just
    // inactive.
    EXPECT_EQ(part("dialogomodelo")->child_count(), 1u);
    EXPECT_EQ(models_shown(), 1);
    // One spin left behind per page would add 40 routines; fewer than at the start is fine, as
    // others may have ended.
    EXPECT_LE(s.engine().routine_count(), rutinas);
}

// The catalogue's own listing: the locked priced troops first; with the dialog's list
// empty and no catalogue, nothing opens.
TEST_F(dialog_scene, CandidatesComeFromTheCatalogueAndAnEmptyListShowsNothing) {
    s.flujo->verdialogo();
    ASSERT_FALSE(s.flujo->devolvergratis.empty());
    EXPECT_FALSE(s.flujo->devolvergratis.front()->desbloqueado);
    EXPECT_EQ(title(), s.flujo->devolvergratis.front()->nombre);

    // This scene is given no catalogue, so its list stays empty and paging must cope with having
    // no current troop.
    hud_scene vacio;
    vacio.start();
    vacio.flujo->verdialogo();
    vacio.flujo->dialogonext();
    vacio.flujo->dialogoprev();
    EXPECT_FALSE(control::shown(vacio.hud->dialogo));
    EXPECT_FALSE(vacio.flujo->sevedialogo);
    EXPECT_FALSE(vacio.flujo->dialogoapc);
}

}  // namespace
