/*
 * Pins the troop catalogue that listasoldados builds: the order of its rows, the values shared
 * within a troop type, the overrides of each faction and the lookups by id. The expected values
 * come from small rule tables applied to the first eight rows, so a change to one of those rows
 * also moves what is expected of the other blocks. The fixture makes a fresh catalogue for each
 * test and captures the log, because a failed lookup is expected to leave a message as well as
 * return a fallback.
 */
#include "battle/sim/listasoldados.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "support/platform/log_capture.h"

namespace {

using tiposoldado = listasoldados::tiposoldado;

class Catalogue : public ::testing::Test {
protected:
    // Declared before the catalogue, so it is constructed first and also captures whatever
    // building the catalogue logs.
    test_support::log_capture log;
    listasoldados cat;
};

// --- The rules behind the rows ---

constexpr int faction_of_block[] = {1, 2, 3, 4, 8, 5, 6, 7};
// Troop type by position within a block. Type 6 comes before 5, and the giants' 9 closes the
// block, so a position cannot be used as a type id.
constexpr int types_of_block[] = {0, 1, 2, 3, 4, 6, 5, 9};
// Eight blocks of eight rows fill 0 to 63, and the dragon follows them.
constexpr int dragon_row = 64;

// The row whose type values a row shares: the Humans row of its troop type.
const tiposoldado& type_row(const listasoldados& cat, const tiposoldado& t) {
    // The Humans block comes first, so the first row with a matching type is the Humans one. The
    // dragon has a single row and is compared with itself.
    for (const tiposoldado& r : cat.lista_soldados) {
        if (r.tipo == t.tipo) return r;
    }
    return t;
}

// Gathers the six team materials in a fixed order so that two rows can be compared with one ==.
std::vector<std::string> materials_of(const tiposoldado& t) {
    return {t.materialazul,  t.materialazul2, t.materialrojo,
            t.materialrojo2, t.materialverde, t.materialvioleta};
}

TEST_F(Catalogue, RowsComeInFactionBlocksOfEightTroopTypesAndTheDragon) {
    for (int i = 0; i < listasoldados::cantidad_soldados; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const tiposoldado& t = cat.lista_soldados[static_cast<std::size_t>(i)];
        const bool dragon = i == dragon_row;
        // Row 43 is in block 43 / 8 = 5, which is faction 5, at position 43 % 8 = 3, which is type
        // 3. The dragon is handled apart because 64 / 8 = 8 would read past the end of
        // faction_of_block.
        EXPECT_EQ(t.fraccion, dragon ? 1 : faction_of_block[i / 8]);
        EXPECT_EQ(t.tipo, dragon ? 7 : types_of_block[i % 8]);
        EXPECT_EQ(t.posicion, i);
        // Comparing addresses proves that the lookup returns the stored row itself and not an
        // equal copy.
        EXPECT_EQ(&cat.devolver_soldado(t.tipo, t.fraccion), &t);
        EXPECT_EQ(t.nombre_fraccion,
                  t.fraccion == 1 ? "Human clan" : cat.devolver_nombre_fraccion(t.fraccion));
        // Rows 8 to 39 are bought; their unlock id is the row's number counted from 1.
        const bool bought = i >= 8 && i <= 39;
        EXPECT_EQ(t.desbloqueado, !bought);
        EXPECT_EQ(t.iddesbloqueo, bought ? std::to_string(i + 1) : "");
    }
    // A few results worked out by hand.
    EXPECT_EQ(cat.devolver_soldado(0, 3).vida, 9000);
    // The tie goes to the even number, so 38.5 becomes 38 where rounding half up would give 39.
    EXPECT_EQ(cat.devolver_soldado(1, 2).dano, 38);  // 35 x 1.1 = 38.5
    EXPECT_EQ(cat.devolver_soldado(4, 7).dano, 58);  // 45 x 1.3 = 58.5
    EXPECT_EQ(cat.devolver_soldado(3, 4).velocidad, 55);
    EXPECT_EQ(cat.devolver_soldado(3, 5).velocidad, 44);
}

// These fields depend on the troop type alone. Life, damage, speed, price and division size vary
// by faction and are checked against the block factors further down.
TEST_F(Catalogue, EveryRowOfATroopTypeHasItsTypesValues) {
    for (const tiposoldado& t : cat.lista_soldados) {
        SCOPED_TRACE("row " + std::to_string(t.posicion));
        const tiposoldado& ty = type_row(cat, t);
        EXPECT_EQ(t.distancia, ty.distancia);
        EXPECT_EQ(t.distataque, ty.distataque);
        EXPECT_EQ(t.colision, ty.colision);
        EXPECT_EQ(t.colision2, ty.colision2);
        EXPECT_EQ(t.separacion, ty.separacion);
        EXPECT_EQ(t.buenovs, ty.buenovs);
        EXPECT_EQ(t.siempreataca, ty.siempreataca);
        EXPECT_EQ(t.nuncaataca, ty.nuncaataca);
        EXPECT_EQ(t.ataque, ty.ataque);
        EXPECT_EQ(t.nombre, ty.nombre);
        // Giants and the dragon have a model per team colour instead of team materials.
        const bool four_models = t.tipo == 7 || t.tipo == 9;
        EXPECT_EQ(t.sintexturas, four_models);
        EXPECT_EQ(!t.modelo4.empty(), four_models);
        EXPECT_FALSE(t.modelo.empty());
    }
}

// Each block is a copy of the Humans rows with its own overrides: unlock thresholds, the
// mounted models' second material and the giant's preview scale.
TEST_F(Catalogue, BlocksOverrideTheBaseRowsByTheirRules) {
    struct block {
        int first_row;
        int king_unlock;
        int troop_unlock;  // infantry's; each of the next five troop types 5 more
        int giant_unlock;
        bool mounted_aux;  // king and cavalry keep `materialauxiliar`
        float giant_scale;
        const char* cavalry_material2;
    };
    const block blocks[] = {
        {8, 30, 5, 100, false, 0.4f, ""},   {16, 60, 35, 110, false, 0.8f, ""},
        {24, 90, 65, 120, false, 0.8f, ""}, {32, 0, 0, 0, true, 0.8f, "Materials/WK_Horse_B"},
        {40, 0, 0, 0, false, 0.4f, ""},     {48, 0, 0, 0, true, 0.5f, "Materials/ORC_Wolf_A"},
        {56, 0, 0, 0, false, 0.5f, ""},
    };
    for (const block& b : blocks) {
        for (int k = 0; k < 8; ++k) {
            const int i = b.first_row + k;
            SCOPED_TRACE("row " + std::to_string(i));
            const tiposoldado& base = cat.lista_soldados[static_cast<std::size_t>(k)];
            const tiposoldado& t = cat.lista_soldados[static_cast<std::size_t>(i)];
            const bool mounted = base.tipo == 0 || base.tipo == 4;
            // k - 1 counts troop types from the infantry: row 22 has k = 6 in the block at 16, so
            // it unlocks at 35 + 5 * 5 = 60. A block with threshold 0 has to skip the sum, or its
            // later types would get 5, 10 and so on.
            int unlock = b.troop_unlock == 0 ? 0 : b.troop_unlock + 5 * (k - 1);
            // The king and the giant have thresholds of their own, so these two lines must follow
            // the sum. For the king of the block at 16 it gave 35 - 5 = 30, which is replaced by
            // 60.
            if (k == 0) unlock = b.king_unlock;
            if (k == 7) unlock = b.giant_unlock;
            EXPECT_EQ(t.desbloqueo, unlock);
            // The flag is never added by a block: it survives only where the Humans row has it,
            // the type is mounted and the block keeps it.
            EXPECT_EQ(t.materialauxiliar, mounted && b.mounted_aux && base.materialauxiliar);
            EXPECT_EQ(t.escala3d, base.tipo == 9 ? b.giant_scale : base.escala3d);
            EXPECT_EQ(t.material2, base.tipo == 4 ? b.cavalry_material2 : "");
            EXPECT_EQ(t.material22, "");
        }
    }
}

// A faction's rows wear its team materials; the giants of the Humans and High Humans and
// the dragon, which have a model per colour, carry none.
TEST_F(Catalogue, TeamMaterialsBelongToTheFaction) {
    for (const tiposoldado& t : cat.lista_soldados) {
        SCOPED_TRACE("row " + std::to_string(t.posicion));
        // The king stands for his faction's materials, since each faction has exactly one row of
        // type 0.
        const tiposoldado& king = cat.devolver_soldado(0, t.fraccion);
        const bool none = t.posicion == 7 || t.posicion == 39 || t.posicion == dragon_row;
        EXPECT_EQ(materials_of(t), none ? std::vector<std::string>(6) : materials_of(king));
        EXPECT_EQ(t.materialverde2, "");
        EXPECT_EQ(t.materialvioleta2, "");
    }
    for (int f : faction_of_block) {
        const tiposoldado& king = cat.devolver_soldado(0, f);
        for (const std::string& m : materials_of(king)) EXPECT_FALSE(m.empty()) << f;
        for (int g : faction_of_block) {
            // Factions 1 and 8 wear the same materials. The loops visit each pair in both orders,
            // so the exception is written both ways. Any other two factions must differ in at
            // least one material.
            const bool shared = f == g || (f == 1 && g == 8) || (f == 8 && g == 1);
            EXPECT_EQ(materials_of(king) == materials_of(cat.devolver_soldado(0, g)), shared)
                << f << " " << g;
        }
    }
}

// The faction blocks are the Humans rows scaled by the block's factors (float, half to even).
// This pins the shipped numbers against that rule, with the Barbarian archer as the one
// known exception.
struct block_rule {
    // The defaults leave a Humans value unchanged, so a rule names only the factors that differ.
    int first_row;
    float cantdivision = 1.0f;
    float dano = 1.0f;
    float precio = 1.0f;
    float vida = 1.0f;
    float velocidad = 1.0f;
    // Applied to the king's life before the vida factor: in the block at 16, 5000 * 2 * 0.9 =
    // 9000.
    int king_vida = 1;
    int archer_dano = 0;  // replaces the base damage before the factor when set
};

// The product is taken in float and rounded by nearbyint, which follows the current rounding mode;
// half to even holds as long as that mode is the default.
int scale(int value, float factor) {
    return static_cast<int>(std::nearbyint(static_cast<float>(value) * factor));
}

// Speeds of types 3 and 5 are scaled one point higher, and the point is taken off after rounding.
// With a factor of 1 the two steps cancel out.
bool loses_a_speed_point(int tipo) { return tipo == 3 || tipo == 5; }

TEST_F(Catalogue, FactionBlocksFollowTheirFactorsExceptTheBarbarianArcher) {
    const block_rule rules[] = {
        {.first_row = 8, .cantdivision = 0.9f, .dano = 1.1f, .archer_dano = 45},
        {.first_row = 16, .cantdivision = 1.2f, .dano = 0.9f, .precio = 1.5f, .vida = 0.9f,
         .king_vida = 2},
        {.first_row = 24, .dano = 1.1f, .precio = 2.0f, .vida = 0.9f, .king_vida = 2},
        {.first_row = 32, .dano = 1.1f, .precio = 3.0f, .king_vida = 2},
        {.first_row = 40, .cantdivision = 1.1f, .dano = 1.4f, .vida = 0.9f, .velocidad = 0.8f,
         .king_vida = 3},
        {.first_row = 48, .cantdivision = 1.1f, .dano = 1.1f, .king_vida = 3},
        {.first_row = 56, .dano = 1.3f, .king_vida = 3},
    };
    for (const block_rule& rule : rules) {
        for (int k = 0; k < 8; ++k) {
            const int i = rule.first_row + k;
            SCOPED_TRACE("row " + std::to_string(i));
            const tiposoldado& base = cat.lista_soldados[static_cast<std::size_t>(k)];
            const tiposoldado& t = cat.lista_soldados[static_cast<std::size_t>(i)];
            // For the type 3 row of the block at 40, base speed 55 gives 56 * 0.8 = 44.8, rounded
            // to 45, less 1 = 44.
            const int speed_point = loses_a_speed_point(base.tipo) ? 1 : 0;
            const int vida = base.tipo == 0 ? base.vida * rule.king_vida : base.vida;
            // The replacement goes in before the factor: the archer of the block at 8 starts from
            // 45, and 45 * 1.1 = 49.5 rounds to 50.
            const int dano = base.tipo == 3 && rule.archer_dano ? rule.archer_dano : base.dano;

            EXPECT_EQ(t.cantdivision, scale(base.cantdivision, rule.cantdivision));
            EXPECT_EQ(t.vida, scale(vida, rule.vida));
            EXPECT_EQ(t.velocidad,
                      scale(base.velocidad + speed_point, rule.velocidad) - speed_point);
            EXPECT_EQ(t.precio, scale(base.precio, rule.precio));
            // Row 27 is position 3 of the block at 24. Its rule gives 44 while the row holds 50,
            // and both numbers are pinned so that a change to either one shows.
            if (i == 27) {
                EXPECT_EQ(scale(dano, rule.dano), 44);
                EXPECT_EQ(t.dano, 50);
            } else {
                EXPECT_EQ(t.dano, scale(dano, rule.dano));
            }
        }
    }
}

TEST_F(Catalogue, FactionAndTroopTypeRows) {
    const int faction_ids[] = {1, 2, 3, 4, 8, 5, 6, 7};
    // This list has 5 before 6 and ends with the dragon's 7, unlike types_of_block, so the two
    // orders must not be swapped.
    const int type_ids[] = {0, 1, 2, 3, 4, 5, 6, 9, 7};
    for (int i = 0; i < listasoldados::cantidad_fracciones; ++i) {
        const listasoldados::fracciones& f = cat.lista_fracciones[static_cast<std::size_t>(i)];
        EXPECT_EQ(f.id, faction_ids[i]);
        // The image name follows the id and not the position: the fifth faction row has id 8 and
        // uses clan8.
        EXPECT_EQ(f.imagen, "clan" + std::to_string(f.id));
    }
    for (int i = 0; i < listasoldados::cantidad_armas; ++i) {
        const listasoldados::armas& a = cat.lista_armas[static_cast<std::size_t>(i)];
        EXPECT_EQ(a.id, type_ids[i]);
        EXPECT_EQ(a.imagen, "tipo" + std::to_string(a.id));
    }
    EXPECT_EQ(cat.devolver_nombre_fraccion(8), "High Humans");
    EXPECT_EQ(cat.devolver_descripcion_fraccion(1), "The Human clan is the most balanced.");
    EXPECT_EQ(cat.devolver_nombre_arma(5), "Wizzards");
    EXPECT_EQ(cat.devolver_nombre_arma(7), "Dragons");
    EXPECT_EQ(cat.devolver_descripcion_arma(2), "Numerous troops and with great attack.");
}

TEST_F(Catalogue, NameLookupsOfUnknownIdsAnswerEmptyTextAndLog) {
    // Type ids run from 0 to 7 and then jump to 9, so 8 is a gap inside the range. Factions 0 and
    // 9 lie just outside 1 to 8.
    EXPECT_EQ(cat.devolver_nombre_arma(8), "");
    EXPECT_EQ(cat.devolver_descripcion_arma(-1), "");
    EXPECT_EQ(cat.devolver_nombre_fraccion(0), "");
    EXPECT_EQ(cat.devolver_descripcion_fraccion(9), "");
    EXPECT_EQ(log.all().size(), 4u);
}

// --- devolver_soldado ---

TEST_F(Catalogue, SoldierLookupGivesTheLastMatchingRow) {
    struct lookup {
        int tipo;
        int fraccion;
        int row;
    };
    // The expected row is block * 8 + position: type 9 of faction 7 is position 7 of block 7, so 7
    // * 8 + 7 = 63.
    const lookup cases[] = {{7, 1, 64}, {0, 3, 16}, {0, 1, 0}, {9, 7, 63}, {3, 5, 43}};
    for (const lookup& c : cases) {
        const tiposoldado& t = cat.devolver_soldado(c.tipo, c.fraccion);
        EXPECT_EQ(&t, &cat.lista_soldados[static_cast<std::size_t>(c.row)])
            << c.tipo << "/" << c.fraccion;
    }
    EXPECT_EQ(cat.devolver_soldado(0, 3).vida, 9000);
    // A lookup that finds its row leaves no message, and neither does building the catalogue.
    EXPECT_TRUE(log.all().empty());
}

TEST_F(Catalogue, SoldierLookupWithoutRowGivesAnUnstoredDefaultRowAndLogs) {
    struct lookup {
        int tipo;
        int fraccion;
    };
    // The first pair uses two valid ids that have no row together, since the dragon belongs to
    // faction 1 alone. In each of the others one id is unknown.
    const lookup cases[] = {{7, 2}, {1, 99}, {-1, 1}, {8, 1}, {1, 0}};
    const tiposoldado defaults;
    for (const lookup& c : cases) {
        SCOPED_TRACE(std::to_string(c.tipo) + "/" + std::to_string(c.fraccion));
        const tiposoldado& t = cat.devolver_soldado(c.tipo, c.fraccion);
        // The address must lie outside the array, so the fallback cannot be mistaken for a
        // catalogue row.
        EXPECT_TRUE(&t < cat.lista_soldados.data() ||
                    &t >= cat.lista_soldados.data() + cat.lista_soldados.size());
        EXPECT_EQ(t.vida, 10000);
        EXPECT_EQ(t.velocidad, 32);
        EXPECT_EQ(t.distancia, 800);
        EXPECT_EQ(t.dano, 100);
        EXPECT_EQ(t.cantdivision, defaults.cantdivision);
        EXPECT_EQ(t.modelo, "");
    }
    // Each failed lookup logs exactly one message, five in all.
    EXPECT_EQ(log.all().size(), std::size(cases));
}

}  // namespace
