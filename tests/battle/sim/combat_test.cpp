#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/battle/combat_battle.h"
#include "battle/sim/soldados.h"

namespace {

using battle_test::combat_battle;
using battle_test::luchador;
using battle_test::place;
using battle_test::soldier;
using soldado = soldados::soldado;

constexpr float x0 = 100000.0f;
constexpr float z0 = 100000.0f;

// Starts a fight of `a` against its rival and runs it until the first blow has landed.
void fight_one_blow(soldados& b, soldado& a) {
    b.fight(a);
    ASSERT_TRUE(a.variable.luchando);
    ASSERT_NE(a.tiempoataque, -1);
    b.tiempo = a.tiempoataque;
    b.fight(a);
}

struct caso_dano {
    const char* nombre;
    int tipo;
    int ataque;
    int buenovs;
    int tipo_rival;
    int buenovs_rival;
    int sumarey;         // 2 once the attacker's king has died
    bool en_su_sitio;    // a spearman holding its slot
    bool rival_ocupado;  // the rival fights another soldier beside it
    int vida_despues;    // the rival's life after one blow, from 10000
};

TEST(Damage, OneBlowDealsTheDamageOfItsCase) {
    const std::vector<caso_dano> casos = {
        {"infantry", 1, 30, -1, 1, -1, 0, true, false, 9970},
        {"strong against the rival's type", 1, 30, 4, 4, -1, 0, true, false, 9910},
        {"king dead", 1, 30, -1, 1, -1, 2, true, false, 9990},
        {"king dead never heals", 5, 15, -1, 1, -1, 2, true, false, 9999},
        {"spearman holding its slot", 6, 20, -1, 1, -1, 0, true, false, 9940},
        {"spearman away from its slot", 6, 20, -1, 1, -1, 0, false, false, 9980},
        {"arrow against archer-proof troops", 3, 40, -1, 1, 3, 0, true, false, 9990},
        {"arrow after the king's death, at least 1", 3, 5, -1, 1, 3, 2, true, false, 9999},
        {"melee against an archer kills outright", 1, 30, -1, 3, -1, 0, true, false, -1},
        {"a rival busy with another dies outright", 1, 30, -1, 1, -1, 0, true, true, -1},
        {"busy cavalry only takes the plain blow", 1, 30, 4, 4, -1, 0, true, true, 9970},
    };
    for (const caso_dano& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto b = combat_battle({{0, c.tipo}, {1, c.tipo_rival}, {0, 1}});
        soldado& a = b->soldiers[soldier(*b, 0)];
        soldado& r = b->soldiers[soldier(*b, 1)];
        soldado& otro = b->soldiers[soldier(*b, 2)];
        place(*b, soldier(*b, 0), x0, z0);
        place(*b, soldier(*b, 1), x0 + 500.0f, z0);
        place(*b, soldier(*b, 2), x0 + 1000.0f, z0);
        if (c.rival_ocupado) {
            b->ataca(r, otro, otro.variable.soy, true);
            r.variable.luchando = true;
        }
        b->fijos[0].ataque = c.ataque;
        b->fijos[0].buenovs = c.buenovs;
        b->fijos[1].buenovs = c.buenovs_rival;
        b->sumarey1 = c.sumarey;
        if (!c.en_su_sitio) a.destinos3 = {x0 - 10000.0f, 0.0f, z0};
        b->diezazar = a.variable.soy % 10;  // an archer hits this period
        r.vida = 10000;
        b->ataca(a, r, r.variable.soy, true);
        ASSERT_TRUE(b->in_reach(a));
        fight_one_blow(*b, a);
        EXPECT_EQ(r.vida, c.vida_despues);
    }
}

TEST(Damage, GiantHitsEveryEnemyInTheRivalsCellOnceAndNoFriend) {
    auto b = combat_battle({{0, 9}, {0, 1}, {1, 1}, {1, 1}});
    soldado& gigante = b->soldiers[soldier(*b, 0)];
    soldado& amigo = b->soldiers[soldier(*b, 1)];
    soldado& rival = b->soldiers[soldier(*b, 2)];
    soldado& vecino = b->soldiers[soldier(*b, 3)];
    place(*b, soldier(*b, 0), x0, z0);
    place(*b, soldier(*b, 2), x0 + 1200.0f, z0 + 100.0f);
    place(*b, soldier(*b, 3), x0 + 1300.0f, z0 + 200.0f);
    place(*b, soldier(*b, 1), x0 + 1250.0f, z0 + 150.0f);
    b->fijos[0].ataque = 1;
    b->fijos[0].distancia = 2000;
    b->sumarey1 = 2;  // even a blow worth nothing hurts by 1
    for (soldado* s : {&amigo, &rival, &vecino}) s->vida = 100;
    b->ataca(gigante, rival, rival.variable.soy, true);
    fight_one_blow(*b, gigante);
    EXPECT_EQ(rival.vida, 99);
    EXPECT_EQ(vecino.vida, 99);
    EXPECT_EQ(amigo.vida, 100);
}

TEST(Damage, SpellLineReachesOneCellPer800MmShortOfTheRange) {
    struct caso {
        int distancia;
        float bystander;  // distance of an enemy on the line, mm
        int vida_despues;
    };
    // A soldier stands in the 3 x 3 cells around its own, so a line can cross it twice.
    for (const caso c :
         {caso{3000, 1600.0f, 40}, caso{3000, 2400.0f, 70}, caso{1000, 800.0f, 100}}) {
        SCOPED_TRACE(c.distancia);
        auto b = combat_battle({{0, 5}, {1, 1}, {1, 1}});
        soldado& mago = b->soldiers[soldier(*b, 0)];
        soldado& rival = b->soldiers[soldier(*b, 1)];
        soldado& linea = b->soldiers[soldier(*b, 2)];
        place(*b, soldier(*b, 0), x0 + 400.0f, z0 + 400.0f);
        place(*b, soldier(*b, 2), x0 + 400.0f + c.bystander, z0 + 400.0f);
        place(*b, soldier(*b, 1), x0 + 400.0f + static_cast<float>(c.distancia), z0 + 400.0f);
        b->fijos[0].distancia = c.distancia;
        b->fijos[0].ataque = 30;
        linea.vida = 100;
        b->ataca(mago, rival, rival.variable.soy, true);
        fight_one_blow(*b, mago);
        EXPECT_EQ(linea.vida, c.vida_despues);
    }
}

// A splash that brings a soldier below 1 kills it like any other blow, and the victim's
// side pays the life whoever shot; hurting a friend counts against the damage total.
TEST(Damage, SplashKillGoesThroughMatar) {
    for (const int victim_player : {1, 0}) {
        SCOPED_TRACE(victim_player);
        auto b = combat_battle({{0, 3}, {victim_player, 1}, {1, 1}});
        const int arquero_i = soldier(*b, 0);
        soldado& arquero = b->soldiers[arquero_i];
        soldado& victima = b->soldiers[soldier(*b, 1)];
        soldado& rival = b->soldiers[soldier(*b, 2)];
        place(*b, arquero_i, x0 - 400.0f, z0);
        // Entered first, the victim is the first occupant of the cells it shares with the rival.
        place(*b, soldier(*b, 1), x0 + 4000.0f + 800.0f, z0);
        place(*b, soldier(*b, 2), x0 + 4000.0f, z0);
        b->fijos[0].distancia = 5000;
        b->fijos[0].ataque = 40;
        victima.vida = 5;
        rival.vida = 1000;
        b->diezazar = (arquero.variable.soy + 1) % 10;
        b->recorrido.division = 0;
        const int vidas_antes = b->vidasplayers[victim_player];
        const int muertos_antes = b->soldadosmuertos[victim_player];
        b->open_division(b->divisioneslista[0]);
        b->ataca(arquero, rival, rival.variable.soy, true);
        fight_one_blow(*b, arquero);
        b->close_division(b->divisioneslista[0]);
        EXPECT_FALSE(victima.variable.vivo);
        EXPECT_EQ(victima.tiempomuerto, b->tiempo);
        EXPECT_EQ(victima.rival, 3);
        EXPECT_EQ(b->soldadosmuertos[victim_player], muertos_antes - 1);
        EXPECT_EQ(b->vidasplayers[victim_player], vidas_antes - b->divisioneslista[1].vida);
        EXPECT_EQ(rival.vida, 1000);
        EXPECT_EQ(b->recorrido.danio, victim_player == 0 ? -40 : 40);
        // A third whose damage total is negative adds nothing to the division's total.
        EXPECT_EQ(b->divisioneslista[0].totalmatado, victim_player == 0 ? 0.0f : 40.0f);
    }
}

// A splash looks at the first occupant of each of the 3 x 3 cells round the rival, x
// offset outer, and hurts the first live one other than the rival: a body lying first in
// the early cells is passed over, not hit again.
TEST(Damage, SplashPassesOverBodiesToTheFirstLiveSoldier) {
    auto b = combat_battle({{0, 3}, {1, 1}, {1, 1}, {1, 1}});
    const int arquero_i = soldier(*b, 0);
    soldado& arquero = b->soldiers[arquero_i];
    soldado& cuerpo = b->soldiers[soldier(*b, 1)];
    soldado& vivo = b->soldiers[soldier(*b, 2)];
    soldado& rival = b->soldiers[soldier(*b, 3)];
    // Rival in cell (130, 125); the body's footprint covers the cells on the low side of it
    // and comes first in them, the live soldier's the cells on the high side.
    place(*b, arquero_i, 99600.0f, 100400.0f);
    place(*b, soldier(*b, 1), 103600.0f, 99600.0f);
    place(*b, soldier(*b, 2), 105200.0f, 100800.0f);
    place(*b, soldier(*b, 3), 104400.0f, 100400.0f);
    b->matar(cuerpo, 1, 0);
    cuerpo.vida = 50;
    vivo.vida = 100;
    rival.vida = 1000;
    b->fijos[0].distancia = 5000;
    b->fijos[0].ataque = 40;
    b->diezazar = (arquero.variable.soy + 1) % 10;
    b->ataca(arquero, rival, rival.variable.soy, true);
    fight_one_blow(*b, arquero);
    EXPECT_EQ(cuerpo.vida, 50);
    EXPECT_EQ(vivo.vida, 60);
    EXPECT_EQ(rival.vida, 1000);
}

// A rival pushed past the field's edge: the giant's cell and the arrow's splash look into
// no cell outside the usable range, and nobody else is hurt.
TEST(Damage, AreaHitsLookOnlyIntoUsableCells) {
    for (const int tipo : {9, 3}) {
        SCOPED_TRACE(tipo);
        auto b = combat_battle({{0, tipo}, {1, 1}});
        soldado& a = b->soldiers[soldier(*b, 0)];
        soldado& r = b->soldiers[soldier(*b, 1)];
        place(*b, soldier(*b, 0), 604000.0f, z0);
        place(*b, soldier(*b, 1), 605000.0f, z0);
        b->fijos[0].distancia = 2000;
        b->fijos[0].ataque = 30;
        b->diezazar = (a.variable.soy + 1) % 10;  // an archer's arrow splashes
        r.vida = 1000;
        b->ataca(a, r, r.variable.soy, true);
        fight_one_blow(*b, a);
        EXPECT_EQ(r.vida, tipo == 9 ? 970 : 1000);
    }
}

// Who strikes first in a duel follows the two indexes and the digit of the search period.
TEST(Duel, FirstStrikeByParityAndDigitThenBlowsAlternateEvery20Ticks) {
    struct caso {
        int a;
        int b;
        bool atacapar;
        bool atacaalto;
        bool a_primero;
    };
    // Soldiers 0 and 1 belong to player 0, soldiers 2 and 3 to player 1.
    const std::vector<caso> casos = {
        {0, 2, false, true, false},  // equal parity, higher first
        {0, 2, false, false, true},  // equal parity, lower first
        {1, 2, true, false, false},  // different parity, even first
        {1, 2, false, false, true},  // different parity, odd first
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.a) + " against " + std::to_string(c.b));
        auto b = combat_battle({{0, 1}, {0, 1}, {1, 1}, {1, 1}});
        soldado& a = b->soldiers[c.a];
        soldado& r = b->soldiers[c.b];
        place(*b, c.a, x0, z0);
        place(*b, c.b, x0 + 600.0f, z0);
        b->atacapar = c.atacapar;
        b->atacaalto = c.atacaalto;
        b->ataca(a, r, c.b, true);
        b->ataca(r, a, c.a, true);
        std::vector<int> golpes;  // soldier index of each blow, in order
        std::vector<int> cuando;
        for (int t = 0; t < 100; ++t) {
            for (soldado* s : {&a, &r}) {
                soldado& otro = s == &a ? r : a;
                const int vida = otro.vida;
                b->fight(*s);
                if (otro.vida != vida) {
                    golpes.push_back(s->variable.soy);
                    cuando.push_back(b->tiempo);
                }
            }
            ++b->tiempo;
        }
        ASSERT_GE(golpes.size(), 4u);
        EXPECT_EQ(golpes[0], c.a_primero ? c.a : c.b);
        for (std::size_t k = 1; k < golpes.size(); ++k) {
            EXPECT_NE(golpes[k], golpes[k - 1]);
            EXPECT_EQ(cuando[k] - cuando[k - 1], 20);
        }
    }
}

TEST(Trample, ChargeKillsOrEndsAndSlowsTheCharger) {
    struct caso {
        const char* nombre;
        int tipo_enemigo;
        float hueco;
        bool de_frente;  // the enemy walks against the charger
        bool muere;
        int fvel_despues;  // from 300, speed 60
        bool sigue_cargando;
    };
    const std::vector<caso> casos = {
        {"spearman head-on", 6, -300.0f, true, true, 180, true},
        {"infantry head-on", 1, -300.0f, true, true, 270, true},
        {"spearman standing", 6, -300.0f, false, true, 240, true},
        {"infantry standing", 1, -300.0f, false, true, 280, true},
        {"barely overlapped", 1, -200.0f, true, false, 300, true},
        {"cavalry stops the charge", 4, -300.0f, true, false, 300, false},
        {"a giant stops the charge", 9, -300.0f, true, false, 300, false},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto b = combat_battle({{0, 4}, {1, c.tipo_enemigo}});
        soldado& jinete = b->soldiers[soldier(*b, 0)];
        soldado& enemigo = b->soldiers[soldier(*b, 1)];
        place(*b, soldier(*b, 0), x0, z0);
        place(*b, soldier(*b, 1), x0 + 500.0f, z0);
        b->fijos[0].speed = 60;
        b->fijos[0].colision = 700;  // tramples below -233 mm
        jinete.variable.carga = true;
        jinete.fvel = 300;
        if (c.de_frente) enemigo.variable.tiempos = 1;
        b->charge_into(jinete, enemigo, c.hueco, c.de_frente ? -0.9f : 0.0f);
        EXPECT_EQ(!enemigo.variable.vivo, c.muere);
        EXPECT_EQ(jinete.fvel, c.fvel_despues);
        EXPECT_EQ(jinete.variable.carga, c.sigue_cargando);
    }
}

}  // namespace
