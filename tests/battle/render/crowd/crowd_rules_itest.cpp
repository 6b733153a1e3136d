#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/render/crowd/bake_set.h"
#include "support/render/battle_loading_fixture.h"
#include "platform/audio/audio_output.h"
#include "platform/core/scene.h"
#include "platform/render/graphics.h"
#include "platform/render/recording_backend.h"

namespace {

using test_support::battle_loading_fixture;
using soldado = soldados::soldado;

// Slot 0: its king, infantry, a giant and archers; slot 1: its king and infantry.
const std::string ejercito_a = "101300560112200650192300600132400650";
const std::string ejercito_b = "201350560212400650";
constexpr int infanteria = 1;
constexpr int arqueros = 3;

// A loaded battle drawn by the recording backend, its camera placed by the test.
class CrowdRules : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(f.load(ejercito_a, ejercito_b, 1));
        // No intro: the camera stays where the test puts it.
        f.manager->stop_all_routines();
        f.b().empezada = true;
    }

    soldados& b() { return f.b(); }
    battle_drawing& d() { return f.d(); }
    division_drawing& dib(int division) { return d().divisiones[static_cast<std::size_t>(division)]; }
    const soldados::tipo_division& division(int i) { return b().divisioneslista[static_cast<std::size_t>(i)]; }

    plat::vec3 centre_of(int division_indice) {
        const soldados::tipo_division& dv = division(division_indice);
        plat::vec3 suma{0.0f};
        int n = 0;
        for (int i = dv.primero; i <= dv.ultimo; ++i) {
            const soldados::vec3 p = d().soldiers[static_cast<std::size_t>(i)].posicionesimp;
            suma += plat::vec3(p.x, p.y, p.z);
            ++n;
        }
        return suma / static_cast<float>(std::max(n, 1));
    }

    // The camera `altura` over a point and behind it, looking at it; a moving camera makes
    // the next frame a refresh frame.
    void look_at(plat::vec3 hacia, float altura, bool moviendo = true) {
        f.look_from_above(hacia, altura);
        f.flow().playero->startMoving = moviendo;
    }

    void frames(int n) { f.runner.run_frames(n, 0.02); }

    battle_loading_fixture f;
    plat::graphics graphics{f.e(), std::make_unique<plat::recording_backend>()};
};

// A division's floating life bar shows its living soldiers' life in tenths, rounded up, from
// the next refresh frame on: 4 v wide, its left end kept in place.
TEST_F(CrowdRules, ADivisionsLifeBarFollowsItsLossesInTenths) {
    const soldados::tipo_division& dv = division(infanteria);
    const int muertos = dv.soldados * 45 / 100;
    for (int i = dv.primero; i < dv.primero + muertos; ++i) b().matar(b().soldiers[static_cast<std::size_t>(i)], 1, 1);
    const float v = 1.0f - static_cast<float>(muertos) / static_cast<float>(dv.soldados + muertos);
    const float esperado = std::ceil(v * 10.0f) / 10.0f;
    look_at(centre_of(arqueros), 20.0f);
    frames(10);
    EXPECT_FLOAT_EQ(dib(infanteria).barravidavalor, esperado);
    const plat::scene_object* barra = dib(infanteria).barravida.get();
    ASSERT_NE(barra, nullptr);
    EXPECT_FLOAT_EQ(barra->transform().local_scale().x, 4.0f * esperado);
    EXPECT_FLOAT_EQ(barra->transform().local_position().x, 2.0f * (esperado - 1.0f));
    EXPECT_FLOAT_EQ(barra->transform().local_position().y, 9.5f);
    EXPECT_FLOAT_EQ(dib(arqueros).barravidavalor, 1.0f) << "a whole division's bar stays full";
}

// A division whose baked set is not whole is drawn with animated objects only, as near as
// the camera is: no soldier of it is listed in a baked band.
TEST_F(CrowdRules, AnIncompleteBakeSetIsDrawnWithNearObjectsOnly) {
    ASSERT_TRUE(dib(infanteria).eligible());
    bake_set incompleto;  // nothing baked
    dib(infanteria).baked = &incompleto;
    ASSERT_FALSE(dib(infanteria).eligible());
    look_at(centre_of(infanteria), 25.0f);
    frames(40);
    int vistos = 0;
    const soldados::tipo_division& dv = division(infanteria);
    for (int i = dv.primero; i <= dv.ultimo; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!d().vistas[k].visibles) continue;
        ++vistos;
        EXPECT_TRUE(d().vistas[k].cerca) << i;
        EXPECT_EQ(d().soldiers[k].listado.en, crowd::banda::ninguna) << i;
    }
    EXPECT_GT(vistos, 0);
    int listados = 0;
    const soldados::tipo_division& otra = division(arqueros);
    for (int i = otra.primero; i <= otra.ultimo; ++i) {
        listados += d().soldiers[static_cast<std::size_t>(i)].listado.en != crowd::banda::ninguna;
    }
    EXPECT_GT(listados, 0) << "a whole set at the same distance draws baked";
    dib(infanteria).baked = nullptr;
}

// A soldier turning near takes the object its division's pool holds before a new one.
TEST_F(CrowdRules, TheNextSoldierToTurnNearTakesThePooledObject) {
    look_at(centre_of(infanteria) + plat::vec3(0.0f, 0.0f, 400.0f), 10.0f);
    frames(3);
    const soldados::tipo_division& rey = division(0);
    ASSERT_FALSE(d().vistas[static_cast<std::size_t>(rey.primero)].visibles);
    division_drawing& dd = dib(0);
    plat::scene_object& guardado = f.e().instantiate(*dd.objeto);
    guardado.set_active(false);
    dd.buffer.push_back(guardado);
    dd.bufferanim.push_back(guardado.get_component_in_children<plat::animator>(true));
    // The king's division is always near: the frame that sees him gives him an object.
    look_at(centre_of(0), 10.0f);
    frames(1);
    const soldier_drawing& sd = d().soldiers[static_cast<std::size_t>(rey.primero)];
    ASSERT_TRUE(d().vistas[static_cast<std::size_t>(rey.primero)].cerca);
    EXPECT_EQ(sd.objeto.get(), &guardado);
    EXPECT_TRUE(guardado.active_self());
}

// Marching soldiers in hearing raise the step loop's volume a little at every refresh; with
// nobody marching in hearing it falls back to silence.
TEST_F(CrowdRules, TheStepLoopFollowsTheMarchingSoldiersInHearing) {
    plat::audio_output salida(plat::audio_mode::none);
    d().sonidos = true;
    plat::audio_source* pasos = d().source1.get();
    ASSERT_NE(pasos, nullptr);
    pasos->set_volume(0.0f);
    for (int i = division(infanteria).primero; i <= division(infanteria).ultimo; ++i) {
        b().soldiers[static_cast<std::size_t>(i)].variable.tiempos = 5;
    }
    look_at(centre_of(infanteria), 6.0f, false);
    float antes = 0.0f;
    float mayor_paso = 0.0f;
    for (int k = 0; k < 30; ++k) {
        frames(1);
        for (int i = division(infanteria).primero; i <= division(infanteria).ultimo; ++i) {
            b().soldiers[static_cast<std::size_t>(i)].variable.tiempos = 5;
        }
        mayor_paso = std::max(mayor_paso, pasos->volume() - antes);
        antes = pasos->volume();
    }
    EXPECT_GT(pasos->volume(), 0.2f);
    EXPECT_LE(mayor_paso, 7 * 0.02f + 1e-6f) << "at most the refresh period times 0.02 a refresh";
    look_at(centre_of(infanteria) + plat::vec3(0.0f, 0.0f, 400.0f), 6.0f, false);
    frames(200);
    EXPECT_EQ(pasos->volume(), 0.0f);
}

// Soldiers standing near the camera now and then play an idle variation, each soldier
// once among the last 30 picked.
TEST_F(CrowdRules, StandingSoldiersNearTheCameraVaryTheirIdle) {
    const soldados::tipo_division& formada = division(infanteria);
    for (int k = 0; k < 3000 && b().soldiers[static_cast<std::size_t>(formada.ultimo)].variable.tiempos != 0; ++k) frames(1);
    look_at(centre_of(infanteria), 4.0f, false);
    bool variado = false;
    for (int k = 0; k < 1500 && !variado; ++k) {
        frames(1);
        const soldados::tipo_division& dv = division(infanteria);
        for (int i = dv.primero; i <= dv.ultimo; ++i) {
            const soldado& s = b().soldiers[static_cast<std::size_t>(i)];
            if (d().vistas[static_cast<std::size_t>(i)].cerca &&
                (s.estados == soldados::entrada1 || s.estados == soldados::entrada3)) {
                variado = true;
            }
        }
    }
    EXPECT_TRUE(variado);
    const auto& elegidos = b().soldadosnoentrada;
    EXPECT_LE(elegidos.size(), 30u);
    for (const int e : elegidos) {
        if (e != -1) {
            EXPECT_EQ(std::count(elegidos.begin(), elegidos.end(), e), 1) << e;
        }
    }
}

// A giant that falls in view lies 7 seconds after its death begins, sinks for 3 more and
// goes with its object.
TEST_F(CrowdRules, AGiantLiesSevenSecondsAndThenSinks) {
    const soldados::tipo_division& gigantes = division(2);
    look_at(centre_of(2), 10.0f);
    frames(2);
    const auto k = static_cast<std::size_t>(gigantes.primero);
    ASSERT_TRUE(d().vistas[k].cerca);
    const plat::handle<plat::scene_object> cuerpo = d().soldiers[k].objeto;
    ASSERT_TRUE(cuerpo.alive());
    b().matar(b().soldiers[k], 1, 1);
    frames(1);
    const float suelo = cuerpo->transform().local_position().y;
    frames(30);
    EXPECT_TRUE(b().soldiers[k].estados == soldados::death || b().soldiers[k].estados == soldados::death2);
    frames(7 * 50 - 30);
    ASSERT_TRUE(cuerpo.alive());
    EXPECT_FLOAT_EQ(cuerpo->transform().local_position().y, suelo) << "it lies still for 7 seconds";
    frames(100);
    ASSERT_TRUE(cuerpo.alive());
    EXPECT_LT(cuerpo->transform().local_position().y, suelo - 1.0f);
    frames(80);
    EXPECT_FALSE(cuerpo.alive());
}

// A soldier a wizard's fire killed in view leaves the ground burning for a second and a
// half; one a blade killed leaves nothing.
TEST_F(CrowdRules, AFireKillLeavesTheGroundBurningBriefly) {
    // The fires burning on the ground: instances of the template "incendio".
    const auto fuegos = [&] {
        int n = 0;
        const plat::scene& escena = *f.e().active_scene();
        for (std::size_t r = 0; r < escena.root_count(); ++r) n += escena.root(r).name().starts_with("incendio");
        return n;
    };
    look_at(centre_of(infanteria), 20.0f);
    frames(2);
    const soldados::tipo_division& dv = division(infanteria);
    const auto visto = [&](int desde) {
        for (int i = desde; i <= dv.ultimo; ++i) {
            if (d().vistas[static_cast<std::size_t>(i)].visibles) return i;
        }
        return -1;
    };
    const int espada = visto(dv.primero);
    ASSERT_GE(espada, 0);
    b().matar(b().soldiers[static_cast<std::size_t>(espada)], 1, 1);
    frames(2);
    EXPECT_EQ(fuegos(), 0);
    const int llama = visto(espada + 1);
    ASSERT_GE(llama, 0);
    b().matar(b().soldiers[static_cast<std::size_t>(llama)], 5, 1);
    frames(2);
    EXPECT_EQ(fuegos(), 1);
    frames(80);
    EXPECT_EQ(fuegos(), 0);
}

// A division whose model has no baked death shows a dying soldier of the baked bands with
// an animated object of its own, which plays the death.
TEST_F(CrowdRules, WithoutABakedDeathADyingSoldierGetsAnObject) {
    look_at(centre_of(infanteria), 25.0f);
    frames(20);
    const soldados::tipo_division& dv = division(infanteria);
    int listado = -1;
    for (int i = dv.primero; i <= dv.ultimo && listado < 0; ++i) {
        if (d().soldiers[static_cast<std::size_t>(i)].listado.en != crowd::banda::ninguna) listado = i;
    }
    ASSERT_GE(listado, 0) << "a soldier drawn baked";
    bake_set& set = *dib(infanteria).baked;
    const int dframes = set.dframes;
    set.dframes = 0;
    const auto k = static_cast<std::size_t>(listado);
    b().soldiers[k].variable.tiempos = 0;
    b().matar(b().soldiers[k], 1, 1);
    frames(1);
    EXPECT_TRUE(d().soldiers[k].objeto.alive()) << "the body takes an animated object";
    EXPECT_EQ(d().soldiers[k].listado.en, crowd::banda::ninguna);
    frames(20);
    EXPECT_TRUE(b().soldiers[k].estados == soldados::death || b().soldiers[k].estados == soldados::death2);
    set.dframes = dframes;
}

}  // namespace
