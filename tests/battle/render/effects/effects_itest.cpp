#include <gtest/gtest.h>

#include <string>

#include "battle/render/effects/arrow_flight.h"
#include "support/render/battle_loading_fixture.h"
#include "platform/audio/audio_output.h"
#include "platform/core/object_template.h"
#include "platform/render/graphics.h"
#include "platform/render/recording_backend.h"

namespace {

using test_support::battle_loading_fixture;

const std::string ejercito_a = "101300560112200650132300600";
const std::string ejercito_b = "201350560212400650232350600";

class Effects : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<plat::recording_backend>();
        recorded = backend.get();
        graphics = std::make_unique<plat::graphics>(f.e(), std::move(backend));
        ASSERT_TRUE(f.load(ejercito_a, ejercito_b, 1));
    }

    int soldier_of(int player) {
        for (const soldados::soldado& s : f.b().soldiers) {
            if (s.variable.fijo->player == player && !f.b().divisioneslista[s.variable.fijo->division].soyrey) {
                return s.variable.soy;
            }
        }
        return -1;
    }

    battle_loading_fixture f;
    plat::recording_backend* recorded = nullptr;
    std::unique_ptr<plat::graphics> graphics;
};

TEST_F(Effects, ArrowsBeyondTheCapOfAFrameFlyOnUndrawn) {
    const int objetivo = soldier_of(1);
    const soldados::vec3 b = f.b().soldiers[static_cast<std::size_t>(objetivo)].posicionesimpbuena;
    const plat::mat4 salida = crowd::arrow_matrix({b.x, 1.0f, b.z - 30.0f}, {0.0f, 0.0f, 1.0f});
    const std::size_t antes = f.e().routine_count();
    for (int i = 0; i < 1100; ++i) {
        f.flow().start_routine(f.d().flechacall(salida, objetivo));
    }
    EXPECT_EQ(f.d().frame.transformListFlechas.size(), 1000u);
    f.b().empezada = true;
    f.runner.run_frames(1, 0.02);
    std::size_t dibujadas = 0;
    for (const plat::draw_record& r : recorded->last_frame().draws.records()) {
        if (r.drawn == f.d().flechamesh.get()) dibujadas += r.matrix_count;
    }
    EXPECT_EQ(dibujadas, 1000u);
    EXPECT_EQ(f.e().routine_count(), antes + 1100) << "every arrow is still in flight";
    // One second of arc and two lying on the ground, then every flight has ended.
    f.runner.run_frames(160, 0.02);
    EXPECT_EQ(f.e().routine_count(), antes);
}

TEST_F(Effects, AnArrowLandsOnTheGroundByItsTarget) {
    const int objetivo = soldier_of(1);
    const soldados::soldado& t = f.b().soldiers[static_cast<std::size_t>(objetivo)];
    const plat::mat4 salida = crowd::arrow_matrix({t.posicionesimpbuena.x, 1.0f, t.posicionesimpbuena.z - 40.0f},
                                                  {0.0f, 0.0f, 1.0f});
    const float suelo = f.d().soldiers[static_cast<std::size_t>(objetivo)].altura;  // the aim is taken at the loose
    f.flow().start_routine(f.d().flechacall(salida, objetivo));
    f.b().empezada = true;  // the frame step draws and empties the list every frame
    f.runner.run_frames(60, 0.02);
    ASSERT_EQ(f.d().frame.transformListFlechas.size(), 1u);
    const plat::vec3 donde = plat::vec3(f.d().frame.transformListFlechas[0][3]);
    // Scattered up to one unit either way, stuck 0.035 under the target's ground height.
    EXPECT_LE(std::abs(donde.x - t.posicionesimpbuena.x), 1.0f);
    EXPECT_LE(std::abs(donde.z - t.posicionesimpbuena.z), 1.0f);
    EXPECT_NEAR(donde.y, suelo - 0.035f, 1e-4f);
}

TEST_F(Effects, AFireShownAgainStartsFromASpark) {
    const auto plantilla = f.e().content().builtin<plat::object_template>("llamas2");
    ASSERT_TRUE(plantilla);
    plat::scene_object& fuego = f.e().instantiate(plantilla->root());
    f.runner.run_frames(30, 0.02);
    ASSERT_GT(fuego.child_count(), 0u);
    const float crecido = fuego.child(0).transform().local_scale().y;
    EXPECT_GT(crecido, 0.7f);
    fuego.set_active(false);
    fuego.set_active(true);
    f.runner.run_frames(1, 0.02);
    EXPECT_LT(fuego.child(0).transform().local_scale().y, crecido / 4.0f);
}

// A soldier's object plays its death, lies, sinks half a unit and goes; a standing
// soldier falls 0.3 s later than one cut down on the move.
TEST_F(Effects, ADeathRoutinePlaysSinksAndRemovesTheBody) {
    for (const float espera : {0.0f, 0.3f}) {
        SCOPED_TRACE(espera);
        const int soy = soldier_of(0) | 1;
        soldados::soldado& s = f.b().soldiers[static_cast<std::size_t>(soy)];
        // Dead and handed over: the walk no longer touches it.
        s.variable.vivo = false;
        soldier_drawing& sd = f.d().soldiers[static_cast<std::size_t>(soy)];
        sd.procesarmuerte = true;
        plat::scene_object& cuerpo = f.e().create_object("body");
        sd.objeto = cuerpo;
        const plat::handle<plat::scene_object> vigilado = sd.objeto;
        f.flow().start_routine(f.d().LateCall(soy, espera));
        int frames = 0;
        float hondo = 0.0f;
        while (vigilado.alive() && frames < 1000) {
            f.runner.run_frames(1, 0.02);
            ++frames;
            if (const plat::scene_object* o = vigilado.get()) hondo = std::min(hondo, o->transform().local_position().y);
        }
        EXPECT_EQ(s.estados, soldados::death2) << "odd soldiers fall the other way";
        EXPECT_NEAR(hondo, -0.5f, 0.021f);
        // 1 s of death clip, 1 s lying, 25 frames of sinking, the wait, a frame to destroy.
        EXPECT_NEAR(frames * 0.02, 2.0 + 0.5 + espera, 0.07);
    }
}

// A soldier cut down on the move falls at once; a standing one 0.3 seconds after the
// blow, also when a giant struck it.
TEST_F(Effects, TheFallWaitsForTheBlowOnlyForAStandingSoldier) {
    struct caso {
        const char* nombre;
        int tiempos;
        int asesino;  // troop type of the killer
        double espera;
    };
    const caso casos[] = {{"on the move", 3, 1, 0.0}, {"standing", 0, 1, 0.3}, {"standing, struck by a giant", 0, 9, 0.3}};
    f.b().empezada = true;
    int k = 0;
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const int soy = soldier_of(0) + 2 * k++;
        soldados::soldado& s = f.b().soldiers[static_cast<std::size_t>(soy)];
        sim::vista_soldado& v = f.d().vistas[static_cast<std::size_t>(soy)];
        v.visibles = v.cerca = true;
        f.b().matar(s, c.asesino, 1);
        s.variable.tiempos = c.tiempos;
        int frames = 0;
        while (s.estados != soldados::death && s.estados != soldados::death2 && frames < 100) {
            f.runner.run_frames(1, 0.02);
            ++frames;
        }
        EXPECT_NEAR(frames * 0.02, c.espera + 0.02, 0.03);
    }
}

// A soldier that falls in view, near the camera, cries a second after its death begins,
// though the view forgot it the frame it died; one that falls out of view goes silently.
TEST_F(Effects, ASoldierSeenFallingCries) {
    plat::audio_output salida(plat::audio_mode::none);
    salida.set_recording(true);
    f.d().sonidos = true;
    f.b().empezada = true;
    for (const bool visto : {true, false}) {
        SCOPED_TRACE(visto);
        const int soy = soldier_of(visto ? 0 : 1);
        sim::vista_soldado& v = f.d().vistas[static_cast<std::size_t>(soy)];
        v.visibles = visto;
        v.cerca = visto;
        v.distan = 5.0f;
        salida.clear_requests();
        f.b().matar(f.b().soldiers[static_cast<std::size_t>(soy)], 1, 1);
        f.runner.run_frames(100, 0.02);
        int gritos = 0;
        for (const plat::sound_request& r : salida.requests()) {
            gritos += r.what == plat::sound_request::kind::one_shot && r.clip.find("deadSound") != std::string::npos;
        }
        EXPECT_EQ(gritos, visto ? 1 : 0);
    }
}

}  // namespace
