#include "battle/sim/listasoldados.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "platform/core/log.h"
#include "platform/prefs/prefs_store.h"

namespace {

using tiposoldado = listasoldados::tiposoldado;

std::vector<std::string>& logged() {
    static std::vector<std::string> lines;
    return lines;
}

void record_log(plat::log_level, std::string_view text) { logged().emplace_back(text); }

class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        logged().clear();
        plat::set_log_sink(record_log);
    }
    void TearDown() override { plat::set_log_sink(nullptr); }

    std::vector<int> indices(const std::vector<tiposoldado*>& filas) const {
        std::vector<int> r;
        for (const tiposoldado* t : filas) r.push_back(t->posicion);
        return r;
    }

    plat::prefs_store prefs;
    listasoldados cat{prefs};
};

std::vector<int> range(int first, int last) {
    std::vector<int> r;
    for (int i = first; i <= last; ++i) r.push_back(i);
    return r;
}

std::vector<int> concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// --- The shipped rows ---

struct expected_row {
    int fraccion;
    int tipo;
    int cantdivision;
    int vida;
    int velocidad;
    int dano;
    int desbloqueo;
    int precio;
    const char* iddesbloqueo;
    const char* modelos[4];
    bool materialauxiliar;
    float escala3d;
};

constexpr expected_row expected_rows[listasoldados::cantidad_soldados] = {
    {1, 0, 1, 5000, 100, 200, 0, 100, "", {"rey1", "", "", ""}, true, 0.7f},  // 0
    {1, 1, 200, 100, 56, 35, 0, 500, "", {"infanteria1", "", "", ""}, false, 1.0f},  // 1
    {1, 2, 150, 130, 56, 40, 0, 700, "", {"infanteria2", "", "", ""}, false, 1.0f},  // 2
    {1, 3, 90, 100, 55, 40, 0, 800, "", {"arquero1", "", "", ""}, false, 1.0f},  // 3
    {1, 4, 70, 280, 100, 45, 0, 1000, "", {"caballo", "", "", ""}, true, 0.7f},  // 4
    {1, 6, 150, 130, 56, 35, 0, 1000, "", {"lancero1", "", "", ""}, false, 0.9f},  // 5
    {1, 5, 20, 100, 55, 30, 0, 1500, "", {"mago1", "", "", ""}, false, 1.0f},  // 6
    {1, 9, 4, 5000, 90, 90, 0, 3000, "",
     {"gigantea", "giganter", "gigantev", "giganteo"}, false, 0.8f},  // 7
    {2, 0, 1, 5000, 100, 220, 30, 100, "9", {"rey2", "", "", ""}, false, 0.7f},  // 8
    {2, 1, 180, 100, 56, 38, 5, 500, "10", {"ELF_light_infantry_A", "", "", ""}, false, 1.0f},  // 9
    {2, 2, 135, 130, 56, 44, 10, 700, "11",
     {"ELF_heavy_infantry_A", "", "", ""}, false, 1.0f},  // 10
    {2, 3, 81, 100, 55, 50, 15, 800, "12", {"ELF_archer_A", "", "", ""}, false, 1.0f},  // 11
    {2, 4, 63, 280, 100, 50, 20, 1000, "13",
     {"ELF_heavy_cavalry_A", "", "", ""}, false, 0.7f},  // 12
    {2, 6, 135, 130, 56, 38, 25, 1000, "14", {"ELF_spearman_A", "", "", ""}, false, 0.9f},  // 13
    {2, 5, 18, 100, 55, 33, 30, 1500, "15", {"ELF_mage_A", "", "", ""}, false, 1.0f},  // 14
    {2, 9, 4, 5000, 90, 99, 100, 3000, "16",
     {"perroa", "perror", "perrov", "perroo"}, false, 0.4f},  // 15
    {3, 0, 1, 9000, 100, 180, 60, 150, "17", {"rey3", "", "", ""}, false, 0.7f},  // 16
    {3, 1, 240, 90, 56, 32, 35, 750, "18", {"UD_light_infantry", "", "", ""}, false, 1.0f},  // 17
    {3, 2, 180, 117, 56, 36, 40, 1050, "19", {"UD_heavy_infantry", "", "", ""}, false, 1.0f},  // 18
    {3, 3, 108, 90, 55, 36, 45, 1200, "20", {"UD_archer", "", "", ""}, false, 1.0f},  // 19
    {3, 4, 84, 252, 100, 40, 50, 1500, "21", {"UD_heavy_cavalry", "", "", ""}, false, 0.7f},  // 20
    {3, 6, 180, 117, 56, 32, 55, 1500, "22", {"UD_spearman", "", "", ""}, false, 0.9f},  // 21
    {3, 5, 24, 90, 55, 27, 60, 2250, "23", {"UD_mage", "", "", ""}, false, 1.0f},  // 22
    {3, 9, 5, 4500, 90, 81, 110, 4500, "24",
     {"perro2a", "perro2r", "perro2v", "perro2o"}, false, 0.8f},  // 23
    {4, 0, 1, 9000, 100, 220, 90, 200, "25", {"rey4", "", "", ""}, false, 0.7f},  // 24
    {4, 1, 200, 90, 56, 38, 65, 1000, "26", {"BRB_light_infantry", "", "", ""}, false, 1.0f},  // 25
    {4, 2, 150, 117, 56, 44, 70, 1400, "27",
     {"BRB_heavy_infantry", "", "", ""}, false, 1.0f},  // 26
    {4, 3, 90, 90, 55, 50, 75, 1600, "28", {"BRB_archer", "", "", ""}, false, 1.0f},  // 27
    {4, 4, 70, 252, 100, 50, 80, 2000, "29", {"BRB_heavy_cavalry", "", "", ""}, false, 0.7f},  // 28
    {4, 6, 150, 117, 56, 38, 85, 2000, "30", {"BRB_spearman", "", "", ""}, false, 0.9f},  // 29
    {4, 5, 20, 90, 55, 33, 90, 3000, "31", {"BRB_mage", "", "", ""}, false, 1.0f},  // 30
    {4, 9, 4, 4500, 90, 99, 120, 6000, "32",
     {"arbola", "arbolr", "arbolv", "arbolo"}, false, 0.8f},  // 31
    {8, 0, 1, 10000, 100, 220, 0, 300, "33", {"rey8", "", "", ""}, true, 0.7f},  // 32
    {8, 1, 200, 100, 56, 38, 0, 1500, "34",
     {"WK_SM_Light_Infantry_A", "", "", ""}, false, 1.0f},  // 33
    {8, 2, 150, 130, 56, 44, 0, 2100, "35",
     {"WK_SM_Heavy_Infantry_B", "", "", ""}, false, 1.0f},  // 34
    {8, 3, 90, 100, 55, 44, 0, 2400, "36", {"WK_SM_Archer_A", "", "", ""}, false, 1.0f},  // 35
    {8, 4, 70, 280, 100, 50, 0, 3000, "37",
     {"WK_SM_Cavalry_Heavy_B", "", "", ""}, true, 0.7f},  // 36
    {8, 6, 150, 130, 56, 38, 0, 3000, "38", {"WK_Spearman_B", "", "", ""}, false, 0.9f},  // 37
    {8, 5, 20, 100, 55, 33, 0, 4500, "39", {"WK_SM_Mage_B", "", "", ""}, false, 1.0f},  // 38
    {8, 9, 4, 5000, 90, 99, 0, 9000, "40",
     {"guardiana", "guardianr", "guardianv", "guardiano"}, false, 0.8f},  // 39
    {5, 0, 1, 13500, 80, 280, 0, 100, "", {"rey5", "", "", ""}, false, 0.7f},  // 40
    {5, 1, 220, 90, 45, 49, 0, 500, "",
     {"DWF_SM_Light_Infantry_A", "", "", ""}, false, 1.0f},  // 41
    {5, 2, 165, 117, 45, 56, 0, 700, "",
     {"DWF_SM_Heavy_Infantry_A", "", "", ""}, false, 1.0f},  // 42
    {5, 3, 99, 90, 44, 56, 0, 800, "", {"DWF_SM_Archer_B", "", "", ""}, false, 1.0f},  // 43
    {5, 4, 77, 252, 80, 63, 0, 1000, "", {"DWF_SM_Cav_Heavy_A", "", "", ""}, false, 0.7f},  // 44
    {5, 6, 165, 117, 45, 49, 0, 1000, "", {"DWF_Spearman_A", "", "", ""}, false, 0.9f},  // 45
    {5, 5, 22, 90, 44, 42, 0, 1500, "", {"DWF_SM_Priest_B", "", "", ""}, false, 1.0f},  // 46
    {5, 9, 4, 4500, 72, 126, 0, 3000, "", {"ogroa", "ogror", "ogrov", "ogroo"}, false, 0.4f},  // 47
    {6, 0, 1, 15000, 100, 220, 0, 100, "", {"rey6", "", "", ""}, true, 0.7f},  // 48
    {6, 1, 220, 100, 56, 38, 0, 500, "", {"ORC_SM_Light_Infantry", "", "", ""}, false, 1.0f},  // 49
    {6, 2, 165, 130, 56, 44, 0, 700, "", {"ORC_SM_Heavy_Infantry", "", "", ""}, false, 1.0f},  // 50
    {6, 3, 99, 100, 55, 44, 0, 800, "", {"ORC_SM_Archer", "", "", ""}, false, 1.0f},  // 51
    {6, 4, 77, 280, 100, 50, 0, 1000, "", {"ORC_SM_Cavalry_Heavy", "", "", ""}, true, 0.7f},  // 52
    {6, 6, 165, 130, 56, 38, 0, 1000, "", {"ORC_SM_Spearman", "", "", ""}, false, 0.9f},  // 53
    {6, 5, 22, 100, 55, 33, 0, 1500, "", {"ORC_SM_Shaman", "", "", ""}, false, 1.0f},  // 54
    {6, 9, 4, 5000, 90, 99, 0, 3000, "",
     {"dragonbrutea", "dragonbruter", "dragonbrutev", "dragonbruteo"}, false, 0.5f},  // 55
    {7, 0, 1, 15000, 100, 260, 0, 100, "", {"rey7", "", "", ""}, false, 0.7f},  // 56
    {7, 1, 200, 100, 56, 46, 0, 500, "", {"ELF_light_infantry_B", "", "", ""}, false, 1.0f},  // 57
    {7, 2, 150, 130, 56, 52, 0, 700, "", {"ELF_heavy_infantry_B", "", "", ""}, false, 1.0f},  // 58
    {7, 3, 90, 100, 55, 52, 0, 800, "", {"ELF_archer_B", "", "", ""}, false, 1.0f},  // 59
    {7, 4, 70, 280, 100, 58, 0, 1000, "", {"ELF_heavy_cavalry_B", "", "", ""}, false, 0.7f},  // 60
    {7, 6, 150, 130, 56, 46, 0, 1000, "", {"ELF_spearman_B", "", "", ""}, false, 0.9f},  // 61
    {7, 5, 20, 100, 55, 39, 0, 1500, "", {"ELF_mage_B", "", "", ""}, false, 1.0f},  // 62
    {7, 9, 4, 5000, 90, 117, 0, 3000, "",
     {"guardian2a", "guardian2r", "guardian2v", "guardian2o"}, false, 0.5f},  // 63
    {1, 7, 1, 10000, 150, 100, 0, 700, "",
     {"Dragon02_B", "Dragonelfo", "Dragonverde", "Dragonvioleta"}, false, 0.25f},  // 64
};

struct expected_type {
    int tipo;
    int distancia;
    int distataque;
    int colision;
    int colision2;
    int separacion;
    int buenovs;
    bool siempreataca;
    bool nuncaataca;
    bool ataque;
    bool sintexturas;
    const char* nombre;
};

constexpr expected_type expected_types[] = {
    {0, 800, 15000, 1200, 1200, 1500, -1, false, false, true, false, "King"},
    {1, 800, 15000, 700, 600, 1000, 6, false, false, true, false, "Infantry"},
    {2, 800, 15000, 700, 600, 1000, 3, false, false, true, false, "Heavy infantry"},
    {3, 60000, 60000, 700, 600, 1000, -1, true, false, true, false, "Archer"},
    {4, 800, 15000, 1200, 1200, 1500, -1, false, false, false, false, "Cavalry"},
    {6, 800, 15000, 700, 600, 1000, 4, true, true, false, false, "Spearmen"},
    {5, 10000, 10000, 700, 600, 1000, 9, false, false, false, false, "Wizzard"},
    {9, 1200, 15000, 2400, 2200, 3000, 3, false, false, false, true, "Giant"},
    {7, 30000, 30000, 2400, 2200, 3000, -1, false, false, false, true, "Dragon"},
};

const expected_type& type_of(int tipo) {
    for (const expected_type& e : expected_types) {
        if (e.tipo == tipo) return e;
    }
    ADD_FAILURE() << "no troop type " << tipo;
    return expected_types[0];
}

// Blue, blue 2, red, red 2, green and violet team materials of a faction.
std::vector<std::string> faction_materials(int fraccion) {
    switch (fraccion) {
        case 1:
        case 8:
            return {"WK_Standard_Units", "WK_Standard_Units2", "WK_Standard_Units_Red",
                    "WK_Standard_Units_Red2", "WK_Standard_Units_green",
                    "WK_Standard_Units_violet"};
        case 2:
            return {"ELF_DarkElves_Blue", "ELF_DarkElves_Blue2", "ELF_DarkElves_Red",
                    "ELF_DarkElves_Red2", "ELF_DarkElves_green", "ELF_DarkElves_violet"};
        case 3:
            return {"Undead_Standard_Blue", "Undead_Standard_Blue2", "Undead_Standard_Red",
                    "Undead_Standard_Red2", "Undead_Standard_green", "Undead_Standard_violet"};
        case 4:
            return {"Barbarian_Standard_Blue", "Barbarian_Standard_Blue2",
                    "Barbarian_Standard_Red", "Barbarian_Standard_Red2",
                    "Barbarian_Standard_green", "Barbarian_Standard_violet"};
        case 5:
            return {"Materials/DWF_Units_Blue", "Materials/DWF_Units_Blue2",
                    "Materials/DWF_Units_Red", "Materials/DWF_Units_Red2",
                    "Materials/DWF_Units_green", "Materials/DWF_Units_violet"};
        case 6:
            return {"Materials/ORC_Units_blue", "Materials/ORC_Units_blue2",
                    "Materials/ORC_Units_red", "Materials/ORC_Units_red2",
                    "Materials/ORC_Units_green", "Materials/ORC_Units_violet"};
        case 7:
            return {"Materials/ELF_HighElves_Blue", "Materials/ELF_HighElves_Blue2",
                    "Materials/ELF_HighElves_Red", "Materials/ELF_HighElves_Red2",
                    "Materials/ELF_HighElves_green", "Materials/ELF_HighElves_violet"};
    }
    return {};
}

std::vector<std::string> materials_of(const tiposoldado& t) {
    return {t.materialazul,  t.materialazul2, t.materialrojo,
            t.materialrojo2, t.materialverde, t.materialvioleta};
}

std::string expected_material2(int fila) {
    if (fila == 0 || fila == 4 || fila == 36) return "Materials/WK_Horse_B";
    if (fila == 52) return "Materials/ORC_Wolf_A";
    return "";
}

std::string expected_faction_name(int fraccion) {
    const char* names[] = {"", "Human clan", "Dark Elves", "Undead", "Barbarians",
                           "Dwarves", "Orcs", "High Elves", "High Humans"};
    return names[fraccion];
}

TEST_F(Catalogue, EveryRowHoldsTheShippedValues) {
    for (int i = 0; i < listasoldados::cantidad_soldados; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const tiposoldado& t = cat.lista_soldados[static_cast<std::size_t>(i)];
        const expected_row& e = expected_rows[i];
        EXPECT_EQ(t.fraccion, e.fraccion);
        EXPECT_EQ(t.tipo, e.tipo);
        EXPECT_EQ(t.cantdivision, e.cantdivision);
        EXPECT_EQ(t.vida, e.vida);
        EXPECT_EQ(t.velocidad, e.velocidad);
        EXPECT_EQ(t.dano, e.dano);
        EXPECT_EQ(t.desbloqueo, e.desbloqueo);
        EXPECT_EQ(t.precio, e.precio);
        EXPECT_EQ(t.iddesbloqueo, e.iddesbloqueo);
        EXPECT_EQ(t.modelo, e.modelos[0]);
        EXPECT_EQ(t.modelo2, e.modelos[1]);
        EXPECT_EQ(t.modelo3, e.modelos[2]);
        EXPECT_EQ(t.modelo4, e.modelos[3]);
        EXPECT_EQ(t.materialauxiliar, e.materialauxiliar);
        EXPECT_EQ(t.escala3d, e.escala3d);
        EXPECT_EQ(t.posicion, i);
        EXPECT_EQ(t.desbloqueado, i < 8 || i > 39);
        EXPECT_EQ(t.nombre_fraccion, expected_faction_name(t.fraccion));

        const expected_type& ty = type_of(t.tipo);
        EXPECT_EQ(t.distancia, ty.distancia);
        EXPECT_EQ(t.distataque, ty.distataque);
        EXPECT_EQ(t.colision, ty.colision);
        EXPECT_EQ(t.colision2, ty.colision2);
        EXPECT_EQ(t.separacion, ty.separacion);
        EXPECT_EQ(t.buenovs, ty.buenovs);
        EXPECT_EQ(t.siempreataca, ty.siempreataca);
        EXPECT_EQ(t.nuncaataca, ty.nuncaataca);
        EXPECT_EQ(t.ataque, ty.ataque);
        EXPECT_EQ(t.sintexturas, ty.sintexturas);
        EXPECT_EQ(t.nombre, ty.nombre);

        const bool no_materials = i == 7 || i == 39 || i == 64;
        EXPECT_EQ(materials_of(t), no_materials ? std::vector<std::string>(6)
                                                : faction_materials(t.fraccion));
        EXPECT_EQ(t.materialverde2, "");
        EXPECT_EQ(t.materialvioleta2, "");
        EXPECT_EQ(t.material2, expected_material2(i));
        EXPECT_EQ(t.material22, "");
        EXPECT_EQ(t.descripcion,
                  i == 64 ? "Dragons have a lot of life, they also have a great ranged attack "
                            "that damages several enemies at once."
                          : "");
    }
}

// The faction blocks are the Humans rows scaled by the block's factors (float, half to even).
// This pins the shipped numbers against that rule, with the Barbarian archer as the one
// known exception.
struct block_rule {
    int first_row;
    float cantdivision = 1.0f;
    float dano = 1.0f;
    float precio = 1.0f;
    float vida = 1.0f;
    float velocidad = 1.0f;
    int king_vida = 1;
    int archer_dano = 0;  // replaces the base damage before the factor when set
};

int scale(int value, float factor) {
    return static_cast<int>(std::nearbyint(static_cast<float>(value) * factor));
}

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
            const int speed_point = loses_a_speed_point(base.tipo) ? 1 : 0;
            const int vida = base.tipo == 0 ? base.vida * rule.king_vida : base.vida;
            const int dano = base.tipo == 3 && rule.archer_dano ? rule.archer_dano : base.dano;

            EXPECT_EQ(t.cantdivision, scale(base.cantdivision, rule.cantdivision));
            EXPECT_EQ(t.vida, scale(vida, rule.vida));
            EXPECT_EQ(t.velocidad,
                      scale(base.velocidad + speed_point, rule.velocidad) - speed_point);
            EXPECT_EQ(t.precio, scale(base.precio, rule.precio));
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
    const int type_ids[] = {0, 1, 2, 3, 4, 5, 6, 9, 7};
    for (int i = 0; i < listasoldados::cantidad_fracciones; ++i) {
        const listasoldados::fracciones& f = cat.lista_fracciones[static_cast<std::size_t>(i)];
        EXPECT_EQ(f.id, faction_ids[i]);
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
    EXPECT_EQ(cat.devolver_nombre_arma(8), "");
    EXPECT_EQ(cat.devolver_descripcion_arma(-1), "");
    EXPECT_EQ(cat.devolver_nombre_fraccion(0), "");
    EXPECT_EQ(cat.devolver_descripcion_fraccion(9), "");
    EXPECT_EQ(logged().size(), 4u);
}

// --- devolver_soldado ---

TEST_F(Catalogue, SoldierLookupGivesTheLastMatchingRow) {
    struct lookup {
        int tipo;
        int fraccion;
        int row;
    };
    const lookup cases[] = {{7, 1, 64}, {0, 3, 16}, {0, 1, 0}, {9, 7, 63}, {3, 5, 43}};
    for (const lookup& c : cases) {
        const tiposoldado& t = cat.devolver_soldado(c.tipo, c.fraccion);
        EXPECT_EQ(&t, &cat.lista_soldados[static_cast<std::size_t>(c.row)])
            << c.tipo << "/" << c.fraccion;
    }
    EXPECT_EQ(cat.devolver_soldado(0, 3).vida, 9000);
    EXPECT_TRUE(logged().empty());
}

TEST_F(Catalogue, SoldierLookupWithoutRowGivesAnUnstoredDefaultRowAndLogs) {
    struct lookup {
        int tipo;
        int fraccion;
    };
    const lookup cases[] = {{7, 2}, {1, 99}, {-1, 1}, {8, 1}, {1, 0}};
    const tiposoldado defaults;
    for (const lookup& c : cases) {
        SCOPED_TRACE(std::to_string(c.tipo) + "/" + std::to_string(c.fraccion));
        const tiposoldado& t = cat.devolver_soldado(c.tipo, c.fraccion);
        EXPECT_TRUE(&t < cat.lista_soldados.data() ||
                    &t >= cat.lista_soldados.data() + cat.lista_soldados.size());
        EXPECT_EQ(t.vida, 10000);
        EXPECT_EQ(t.velocidad, 32);
        EXPECT_EQ(t.distancia, 800);
        EXPECT_EQ(t.dano, 100);
        EXPECT_EQ(t.cantdivision, defaults.cantdivision);
        EXPECT_EQ(t.modelo, "");
    }
    EXPECT_EQ(logged().size(), std::size(cases));
}

// --- Listings and lock state ---

TEST_F(Catalogue, FactionListingPutsUnlockedRowsFirstAndNamesByTroopType) {
    prefs.set_int("normal12", 1);
    prefs.set_int("normal15", 1);
    const std::vector<tiposoldado*> filas = cat.devolver_fraccion(2);
    EXPECT_EQ(indices(filas), (std::vector<int>{11, 14, 8, 9, 10, 12, 13, 15}));
    EXPECT_TRUE(cat.lista_soldados[11].desbloqueado);
    EXPECT_FALSE(cat.lista_soldados[8].desbloqueado);
    EXPECT_EQ(filas[0]->nombre, "Archer");
    EXPECT_EQ(filas[0]->descripcion,
              "Archers attack from a long distance but without great force.");
    EXPECT_EQ(cat.devolver_fraccion(1).back(), &cat.lista_soldados[64]);
    EXPECT_EQ(cat.lista_soldados[64].nombre, "Dragons");
}

TEST_F(Catalogue, TroopTypeListingNamesByFactionAndTheLastListingWins) {
    cat.devolver_fraccion(2);
    EXPECT_EQ(cat.lista_soldados[9].nombre, "Infantry");
    prefs.set_int("normal26", 1);
    EXPECT_EQ(indices(cat.devolver_tipo(1)), (std::vector<int>{1, 25, 41, 49, 57, 9, 17, 33}));
    EXPECT_EQ(cat.lista_soldados[9].nombre, "Dark Elves");
    EXPECT_EQ(cat.lista_soldados[9].descripcion,
              "The Dark Elves are few in battle, but the most powerful.");
    EXPECT_EQ(cat.lista_soldados[1].nombre, "Humans");
}

TEST_F(Catalogue, ListingsOfUnknownIdsAreEmptyAndLog) {
    EXPECT_TRUE(cat.devolver_fraccion(0).empty());
    EXPECT_TRUE(cat.devolver_fraccion(9).empty());
    EXPECT_TRUE(cat.devolver_tipo(8).empty());
    EXPECT_TRUE(cat.devolver_tipo(-1).empty());
    EXPECT_EQ(logged().size(), 4u);
}

TEST_F(Catalogue, UnlockFlagOnlyUnlocksAtOne) {
    prefs.set_int("normal10", 2);
    prefs.set_int("normal11", 1);
    cat.devolver_fraccion(2);
    EXPECT_FALSE(cat.lista_soldados[9].desbloqueado);
    EXPECT_TRUE(cat.lista_soldados[10].desbloqueado);

    // Once unlocked a row stays unlocked, whatever the store says later.
    prefs.set_int("normal11", 0);
    cat.devolver_fraccion(2);
    EXPECT_TRUE(cat.lista_soldados[10].desbloqueado);
}

TEST_F(Catalogue, GoldListingOffersAffordableLockedRowsFirst) {
    prefs.set_int("gold", 600);
    prefs.set_int("anadiroro", 100);
    prefs.set_int("normal9", 1);
    const std::vector<tiposoldado*> filas = cat.devolver_gratis();
    // Row 10 costs exactly the 700 at hand and counts as affordable.
    const std::vector<int> affordable = {9, 10, 16, 24, 32};
    std::vector<int> rest = concat(range(11, 15), range(17, 23));
    rest = concat(rest, concat(range(25, 31), range(33, 39)));
    EXPECT_EQ(indices(filas), concat(affordable, rest));
    EXPECT_EQ(filas[0]->nombre, "Infantry");
    EXPECT_EQ(filas[0]->descripcion, "The Dark Elves are few in battle, but the most powerful.");

    EXPECT_EQ(indices(cat.devolver_gratis_desbloqueados()), range(0, 8));
    EXPECT_EQ(cat.lista_soldados[8].nombre, "Kings");
}

TEST_F(Catalogue, GoldListingWithHugeStoredGoldDoesNotOverflow) {
    prefs.set_int("gold", INT_MAX);
    prefs.set_int("anadiroro", INT_MAX);
    const std::vector<tiposoldado*> filas = cat.devolver_gratis();
    EXPECT_EQ(indices(filas), range(8, 39));
    cat.contador_bloqueados();
    EXPECT_EQ(cat.totalcompraoro, 32);
}

// --- contador_bloqueados ---

TEST_F(Catalogue, LockCountsWithEmptyStore) {
    cat.contador_bloqueados();
    const char* faction_texts[] = {"9/9", "0/8", "0/8", "0/8", "0/8", "8/8", "8/8", "8/8"};
    for (int i = 0; i < listasoldados::cantidad_fracciones; ++i) {
        EXPECT_EQ(cat.lista_fracciones[static_cast<std::size_t>(i)].txtbloqueo,
                  faction_texts[i]);
        EXPECT_EQ(cat.lista_fracciones[static_cast<std::size_t>(i)].txtcompraroro, "0");
    }
    // Types in row order: kings, infantry, heavy, archer, cavalry, wizard, spearmen, giant,
    // dragon.
    const char* type_texts[] = {"4/8", "4/8", "4/8", "4/8", "4/8", "4/8", "4/8", "4/8", "1/1"};
    for (int i = 0; i < listasoldados::cantidad_armas; ++i) {
        EXPECT_EQ(cat.lista_armas[static_cast<std::size_t>(i)].txtbloqueo, type_texts[i]);
    }
    EXPECT_EQ(cat.totalbloqueados, 32);
    EXPECT_EQ(cat.totalcompraoro, 0);
}

TEST_F(Catalogue, LockCountsFollowFlagsAndGoldAndRestartEachCall) {
    prefs.set_int("gold", 900);
    prefs.set_int("anadiroro", 100);
    prefs.set_int("normal9", 1);
    cat.contador_bloqueados();
    cat.contador_bloqueados();
    // The flag counts as unlocked without changing the row.
    EXPECT_FALSE(cat.lista_soldados[8].desbloqueado);
    EXPECT_EQ(cat.lista_fracciones[1].txtbloqueo, "1/8");
    // Dark Elves rows 9 to 13 cost at most 1000; row 8 is already unlocked.
    EXPECT_EQ(cat.lista_fracciones[1].txtcompraroro, "5");
    EXPECT_EQ(cat.lista_fracciones[2].txtcompraroro, "2");
    EXPECT_EQ(cat.lista_fracciones[3].txtcompraroro, "2");
    EXPECT_EQ(cat.lista_fracciones[4].txtcompraroro, "1");
    EXPECT_EQ(cat.lista_armas[0].txtbloqueo, "5/8");
    EXPECT_EQ(cat.lista_armas[0].txtcompraroro, "3");
    EXPECT_EQ(cat.totalbloqueados, 31);
    EXPECT_EQ(cat.totalcompraoro, 10);
}

// --- actualizardatos ---

std::vector<int> flagged_rows(const plat::prefs_store& prefs) {
    std::vector<int> r;
    for (int i = 0; i < listasoldados::cantidad_soldados; ++i) {
        if (prefs.get_int("normal" + std::to_string(i + 1), 0) == 1) r.push_back(i);
    }
    return r;
}

TEST_F(Catalogue, MigrationFlagsRowsUpToTheVictoryCount) {
    struct migration {
        int victorias;
        std::vector<int> rows;
    };
    std::vector<int> all_but_kings = concat(range(9, 15), range(17, 23));
    all_but_kings = concat(all_but_kings, range(25, 31));
    const migration cases[] = {
        {0, {}}, {4, {}}, {5, {9}}, {30, range(9, 14)}, {1000, all_but_kings}};
    for (const migration& m : cases) {
        SCOPED_TRACE("victories " + std::to_string(m.victorias));
        plat::prefs_store store;
        store.set_int("fraccion", m.victorias);
        store.set_int("actualizardatos", 1);
        listasoldados c(store);
        c.actualizardatos();
        EXPECT_EQ(flagged_rows(store), m.rows);
        EXPECT_EQ(store.get_int("actualizardatos", 1), 0);
    }
}

TEST_F(Catalogue, MigrationSavesTheStore) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("listasoldados_test_" + std::to_string(::getpid()) + ".prefs");
    std::filesystem::remove(file);
    {
        plat::prefs_store store(file);
        store.set_int("fraccion", 30);
        listasoldados c(store);
        c.actualizardatos();
    }
    plat::prefs_store reread(file);
    ASSERT_TRUE(reread.load());
    EXPECT_EQ(flagged_rows(reread), range(9, 14));
    EXPECT_EQ(reread.get_int("actualizardatos", 1), 0);
    std::filesystem::remove(file);
}

}  // namespace
