#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "battle/sim/battle_setup.h"
#include "battle/sim/contact_scan.h"

namespace {

using vec3 = soldados::vec3;

// Soldiers 0 to 2 infantry and 3 cavalry of player 0, soldier 4 infantry of player 1, each
// its own division; all stand far apart until a test places them. Default catalogue row:
// `colision` 700, `colision2` 600.
class ContactScan : public ::testing::Test {
protected:
    std::unique_ptr<soldados> b = std::make_unique<soldados>();
    static constexpr vec3 aqui{100400.0f, 0.0f, 100400.0f};  // middle of cell (125, 125)

    void SetUp() override {
        b = std::make_unique<soldados>();
        const std::vector<sim::division_inicial> d = {
            {1, 1, 2, {100, 0, 300}, 0, 1}, {1, 1, 2, {150, 0, 300}, 0, 1},
            {1, 1, 2, {200, 0, 300}, 0, 1}, {1, 4, 2, {250, 0, 300}, 0, 1},
            {1, 1, 2, {300, 0, 300}, 1, 1}};
        sim::preparar_batalla(*b, 2, d);
        sim::desplegar_batalla(*b);
        b->recorrido.aceleracion = 3;
        for (int i = 0; i < 5; ++i) place(i, {200000.0f + 10000.0f * i, 0.0f, 400000.0f});
    }

    soldados::soldado& s(int i) { return b->soldiers[i]; }

    // Stands soldier i at p.
    void place(int i, vec3 p) {
        soldados::soldadovar& v = s(i).variable;
        b->leave_footprint(v);
        v.posiciones = p;
        v.destinos2 = p;
        s(i).destinos = p;
        v.tiempos = 0;
        b->enter_footprint(v);
    }

    // Soldier i at `aqui`, walking towards +z: far from its destination unless `cerca`.
    void walk(int i, bool cerca = false) {
        place(i, aqui);
        s(i).variable.tiempos = 1;
        s(i).variable.destinos2 = aqui + vec3{0.0f, 0.0f, cerca ? 1000.0f : 20000.0f};
    }

    sim::resultado_contacto scan(int i) { return sim::contact_scan(*b, s(i), false); }
};

TEST_F(ContactScan, GapToTheNearestOverlapDependsOnWhatIsThere) {
    struct caso {
        const char* que;
        int otro;       // soldier ahead, -1 for a tree
        bool cerca;     // the scanning soldier is near its destination
        float hueco;
        bool enemigo;
    };
    const float cerca_de_su_sitio = -std::sqrt(490000.0f - 501.0f * 501.0f);
    const caso casos[] = {
        {"friend, marching: half the second sizes", 1, false, 501.0f - 600.0f, false},
        {"friend, near its spot: the collision sizes", 1, true, cerca_de_su_sitio, false},
        {"enemy: the stand-off", 4, false, 501.0f - 800.0f, true},
        {"tree: the soldier's own collision size", -1, false, 500.0f - 700.0f, false},
    };
    for (const caso& c : casos) {
        SetUp();
        walk(0, c.cerca);
        const vec3 delante = aqui + vec3{0.0f, 0.0f, 500.0f};
        int codigo = -1;
        if (c.otro >= 0) {
            place(c.otro, delante);
            codigo = c.otro;
        } else {
            b->enter_trees({delante / 1000.0f});
            codigo = b->arboles[0].soy;
        }
        const sim::resultado_contacto r = scan(0);
        EXPECT_EQ(r.bloqueo, codigo) << c.que;
        EXPECT_FLOAT_EQ(r.huecobloqueo, c.hueco) << c.que;
        EXPECT_EQ(r.bloqueoenemigo, c.enemigo) << c.que;
        // Friends and trees push back, enemies do not.
        EXPECT_EQ(r.empujado, !c.enemigo) << c.que;
        if (!c.enemigo) {
            EXPECT_FLOAT_EQ(r.empuje.z, c.hueco) << c.que;
        }
        // The enemy ahead also became the rival; a tree never does.
        EXPECT_EQ(s(0).rival, c.enemigo ? 4 : -1) << c.que;
    }
}

// A friend overlaps when its distance rounded half to even, plus one, is below the limit:
// 600 while marching, 700 near the destination; just beyond it, nothing pushes.
TEST_F(ContactScan, AFriendOverlapsOnlyBelowTheRoundedLimit) {
    struct caso {
        bool cerca;
        float distancia;
        bool solapa;
    };
    const caso casos[] = {
        {false, 598.25f, true}, {false, 598.5f, true},  {false, 598.75f, false},
        {false, 599.0f, false}, {false, 650.0f, false}, {true, 698.5f, true},
        {true, 698.75f, false}, {true, 699.0f, false},
    };
    for (const caso& c : casos) {
        SetUp();
        walk(0, c.cerca);
        place(1, aqui + vec3{0.0f, 0.0f, c.distancia});
        const sim::resultado_contacto r = scan(0);
        EXPECT_EQ(r.empujado, c.solapa) << c.distancia;
        EXPECT_EQ(r.bloqueo, c.solapa ? 1 : -1) << c.distancia;
    }
}

TEST_F(ContactScan, ChargingCavalrySlowsBehindFriendsByWhatTheyDo) {
    struct caso {
        bool carga, anda;
        int frenado;  // acceleration steps lost
    };
    for (const caso c : {caso{false, false, 5}, caso{false, true, 4}, caso{true, true, 3}}) {
        SetUp();
        walk(3);
        s(3).variable.carga = true;
        s(3).fvelreal = 100;
        place(1, aqui + vec3{0.0f, 0.0f, 500.0f});
        s(1).variable.tiempos = c.anda ? 1 : 0;
        s(1).variable.carga = c.carga;
        scan(3);
        EXPECT_EQ(s(3).fvelreal, 100 - 3 * c.frenado) << c.frenado;
    }
}

TEST_F(ContactScan, StuckFriendsOnBothSidesAheadMakeTheSoldierStop) {
    walk(0);
    s(0).contadort = 5;
    place(1, aqui + vec3{300.0f, 0.0f, 600.0f});
    s(1).variable.luchando = true;
    EXPECT_FALSE(scan(0).debeparar);

    place(2, aqui + vec3{-300.0f, 0.0f, 600.0f});
    s(2).variable.luchando = true;
    EXPECT_TRUE(scan(0).debeparar);
    EXPECT_EQ(s(0).contadort, soldados::maxcontadort);
}

TEST_F(ContactScan, OutsideTheUsableRangeItFindsNothing) {
    walk(0);
    place(1, aqui + vec3{0.0f, 0.0f, 500.0f});
    b->limpos2 = 125;  // the soldier's cell is no longer usable
    const sim::resultado_contacto r = scan(0);
    EXPECT_EQ(r.bloqueo, -1);
    EXPECT_FALSE(r.empujado);
    EXPECT_TRUE(r.puedellegar);
}

TEST(Steering, NewDirectionBlendsPushAndHeading) {
    soldados b;
    struct caso {
        vec3 empuje, rumbo, punto;
    };
    const caso casos[] = {
        // No push: straight on by the divisor.
        {{0, 0, 0}, {0, 0, 1}, {0, 0, 350}},
        // A push straight back is outweighed by the heading.
        {{0, 0, -100}, {0, 0, 1}, {0, 0, 350}},
        // A push across the heading bends the point off it.
        {{-100, 0, 0}, {0, 0, 1}, {-350.0f / std::sqrt(1.0f + 3.0625f), 0,
                                   350.0f * 1.75f / std::sqrt(1.0f + 3.0625f)}},
    };
    for (const caso& c : casos) {
        const vec3 p = b.nuevadireccion_funcion({1000, 0, 1000}, c.empuje, c.rumbo, 350.0f);
        EXPECT_NEAR(p.x, 1000.0f + c.punto.x, 0.01f);
        EXPECT_NEAR(p.z, 1000.0f + c.punto.z, 0.01f);
        EXPECT_EQ(p.y, 0.0f);
    }
}

TEST(Steering, AngleDirTellsTheSideOfATarget) {
    const vec3 arriba{0, 1, 0};
    EXPECT_EQ(soldados::AngleDir({0, 0, 1}, {1, 0, 0}, arriba), 1);
    EXPECT_EQ(soldados::AngleDir({0, 0, 1}, {-1, 0, 0}, arriba), -1);
    EXPECT_EQ(soldados::AngleDir({0, 0, 1}, {0, 0, -1}, arriba), 0);
}

}  // namespace
