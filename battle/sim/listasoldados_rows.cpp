/*
 * Assembles the shipped catalogue from constant tables, so that values shared by several rows are
 * written once. `tipos_soldado` walks `filas` by index: it copies the row's own columns, then
 * looks up the values of its troop type by `tipo` and its team materials and faction name by
 * `fraccion`, while mount material, lock and position go by row number. The later lookups read
 * what the first step wrote, so that step must stay first. Because several tables name rows by
 * index, the order of `filas` is part of the data.
 */
#include "battle/sim/listasoldados_rows.h"

#include <cstddef>
#include <string>

namespace listasoldados_rows {
namespace {

using tiposoldado = listasoldados::tiposoldado;

// The columns that differ from row to row.
struct fila {
    // Joins the row to `tipos`. Together with `fraccion` it is also the key `devolver_soldado`
    // searches by, so a repeated pair would hide the earlier row.
    int tipo;
    // Joins the row to `materiales` and to the faction list by id, not by block position: the
    // fifth block is faction 8.
    int fraccion;
    int cantdivision;
    int vida;
    int velocidad;
    int dano;
    // Does not decide whether the row starts locked: rows 32 to 39 have 0 here and are still
    // locked, because `poner_bloqueo` goes by index alone.
    int desbloqueo;
    int precio;
    // Unused slots hold an empty string, not null, because `poner_valores_fila` assigns all four
    // to `std::string`, which must not be given a null pointer. A row missing from the end of
    // `filas` would still compile and be filled with such nulls. The giants and the dragon use all
    // four slots; the other rows use the first.
    const char* modelos[4];
    bool materialauxiliar;
    float escala3d;
};

// Eight rows per faction block (king, infantry, heavy infantry, archer, cavalry, spearmen,
// wizard, giant), then the dragon. These are the shipped values: the Barbarian archer (row 27)
// keeps damage 50, although the Barbarians' damage factor alone would give it 44.
constexpr fila filas[listasoldados::cantidad_soldados] = {
    {0, 1, 1, 5000, 100, 200, 0, 100, {"rey1", "", "", ""}, true, 0.7f},
    {1, 1, 200, 100, 56, 35, 0, 500, {"infanteria1", "", "", ""}, false, 1.0f},
    {2, 1, 150, 130, 56, 40, 0, 700, {"infanteria2", "", "", ""}, false, 1.0f},
    {3, 1, 90, 100, 55, 40, 0, 800, {"arquero1", "", "", ""}, false, 1.0f},
    {4, 1, 70, 280, 100, 45, 0, 1000, {"caballo", "", "", ""}, true, 0.7f},
    {6, 1, 150, 130, 56, 35, 0, 1000, {"lancero1", "", "", ""}, false, 0.9f},
    {5, 1, 20, 100, 55, 30, 0, 1500, {"mago1", "", "", ""}, false, 1.0f},
    {9, 1, 4, 5000, 90, 90, 0, 3000, {"gigantea", "giganter", "gigantev", "giganteo"}, false, 0.8f},
    {0, 2, 1, 5000, 100, 220, 30, 100, {"rey2", "", "", ""}, false, 0.7f},
    {1, 2, 180, 100, 56, 38, 5, 500, {"ELF_light_infantry_A", "", "", ""}, false, 1.0f},
    {2, 2, 135, 130, 56, 44, 10, 700, {"ELF_heavy_infantry_A", "", "", ""}, false, 1.0f},
    {3, 2, 81, 100, 55, 50, 15, 800, {"ELF_archer_A", "", "", ""}, false, 1.0f},
    {4, 2, 63, 280, 100, 50, 20, 1000, {"ELF_heavy_cavalry_A", "", "", ""}, false, 0.7f},
    {6, 2, 135, 130, 56, 38, 25, 1000, {"ELF_spearman_A", "", "", ""}, false, 0.9f},
    {5, 2, 18, 100, 55, 33, 30, 1500, {"ELF_mage_A", "", "", ""}, false, 1.0f},
    {9, 2, 4, 5000, 90, 99, 100, 3000, {"perroa", "perror", "perrov", "perroo"}, false, 0.4f},
    {0, 3, 1, 9000, 100, 180, 60, 150, {"rey3", "", "", ""}, false, 0.7f},
    {1, 3, 240, 90, 56, 32, 35, 750, {"UD_light_infantry", "", "", ""}, false, 1.0f},
    {2, 3, 180, 117, 56, 36, 40, 1050, {"UD_heavy_infantry", "", "", ""}, false, 1.0f},
    {3, 3, 108, 90, 55, 36, 45, 1200, {"UD_archer", "", "", ""}, false, 1.0f},
    {4, 3, 84, 252, 100, 40, 50, 1500, {"UD_heavy_cavalry", "", "", ""}, false, 0.7f},
    {6, 3, 180, 117, 56, 32, 55, 1500, {"UD_spearman", "", "", ""}, false, 0.9f},
    {5, 3, 24, 90, 55, 27, 60, 2250, {"UD_mage", "", "", ""}, false, 1.0f},
    {9, 3, 5, 4500, 90, 81, 110, 4500, {"perro2a", "perro2r", "perro2v", "perro2o"}, false, 0.8f},
    {0, 4, 1, 9000, 100, 220, 90, 200, {"rey4", "", "", ""}, false, 0.7f},
    {1, 4, 200, 90, 56, 38, 65, 1000, {"BRB_light_infantry", "", "", ""}, false, 1.0f},
    {2, 4, 150, 117, 56, 44, 70, 1400, {"BRB_heavy_infantry", "", "", ""}, false, 1.0f},
    {3, 4, 90, 90, 55, 50, 75, 1600, {"BRB_archer", "", "", ""}, false, 1.0f},
    {4, 4, 70, 252, 100, 50, 80, 2000, {"BRB_heavy_cavalry", "", "", ""}, false, 0.7f},
    {6, 4, 150, 117, 56, 38, 85, 2000, {"BRB_spearman", "", "", ""}, false, 0.9f},
    {5, 4, 20, 90, 55, 33, 90, 3000, {"BRB_mage", "", "", ""}, false, 1.0f},
    {9, 4, 4, 4500, 90, 99, 120, 6000, {"arbola", "arbolr", "arbolv", "arbolo"}, false, 0.8f},
    {0, 8, 1, 10000, 100, 220, 0, 300, {"rey8", "", "", ""}, true, 0.7f},
    {1, 8, 200, 100, 56, 38, 0, 1500, {"WK_SM_Light_Infantry_A", "", "", ""}, false, 1.0f},
    {2, 8, 150, 130, 56, 44, 0, 2100, {"WK_SM_Heavy_Infantry_B", "", "", ""}, false, 1.0f},
    {3, 8, 90, 100, 55, 44, 0, 2400, {"WK_SM_Archer_A", "", "", ""}, false, 1.0f},
    {4, 8, 70, 280, 100, 50, 0, 3000, {"WK_SM_Cavalry_Heavy_B", "", "", ""}, true, 0.7f},
    {6, 8, 150, 130, 56, 38, 0, 3000, {"WK_Spearman_B", "", "", ""}, false, 0.9f},
    {5, 8, 20, 100, 55, 33, 0, 4500, {"WK_SM_Mage_B", "", "", ""}, false, 1.0f},
    {9, 8, 4, 5000, 90, 99, 0, 9000,
     {"guardiana", "guardianr", "guardianv", "guardiano"}, false, 0.8f},
    {0, 5, 1, 13500, 80, 280, 0, 100, {"rey5", "", "", ""}, false, 0.7f},
    {1, 5, 220, 90, 45, 49, 0, 500, {"DWF_SM_Light_Infantry_A", "", "", ""}, false, 1.0f},
    {2, 5, 165, 117, 45, 56, 0, 700, {"DWF_SM_Heavy_Infantry_A", "", "", ""}, false, 1.0f},
    {3, 5, 99, 90, 44, 56, 0, 800, {"DWF_SM_Archer_B", "", "", ""}, false, 1.0f},
    {4, 5, 77, 252, 80, 63, 0, 1000, {"DWF_SM_Cav_Heavy_A", "", "", ""}, false, 0.7f},
    {6, 5, 165, 117, 45, 49, 0, 1000, {"DWF_Spearman_A", "", "", ""}, false, 0.9f},
    {5, 5, 22, 90, 44, 42, 0, 1500, {"DWF_SM_Priest_B", "", "", ""}, false, 1.0f},
    {9, 5, 4, 4500, 72, 126, 0, 3000, {"ogroa", "ogror", "ogrov", "ogroo"}, false, 0.4f},
    {0, 6, 1, 15000, 100, 220, 0, 100, {"rey6", "", "", ""}, true, 0.7f},
    {1, 6, 220, 100, 56, 38, 0, 500, {"ORC_SM_Light_Infantry", "", "", ""}, false, 1.0f},
    {2, 6, 165, 130, 56, 44, 0, 700, {"ORC_SM_Heavy_Infantry", "", "", ""}, false, 1.0f},
    {3, 6, 99, 100, 55, 44, 0, 800, {"ORC_SM_Archer", "", "", ""}, false, 1.0f},
    {4, 6, 77, 280, 100, 50, 0, 1000, {"ORC_SM_Cavalry_Heavy", "", "", ""}, true, 0.7f},
    {6, 6, 165, 130, 56, 38, 0, 1000, {"ORC_SM_Spearman", "", "", ""}, false, 0.9f},
    {5, 6, 22, 100, 55, 33, 0, 1500, {"ORC_SM_Shaman", "", "", ""}, false, 1.0f},
    {9, 6, 4, 5000, 90, 99, 0, 3000,
     {"dragonbrutea", "dragonbruter", "dragonbrutev", "dragonbruteo"}, false, 0.5f},
    {0, 7, 1, 15000, 100, 260, 0, 100, {"rey7", "", "", ""}, false, 0.7f},
    {1, 7, 200, 100, 56, 46, 0, 500, {"ELF_light_infantry_B", "", "", ""}, false, 1.0f},
    {2, 7, 150, 130, 56, 52, 0, 700, {"ELF_heavy_infantry_B", "", "", ""}, false, 1.0f},
    {3, 7, 90, 100, 55, 52, 0, 800, {"ELF_archer_B", "", "", ""}, false, 1.0f},
    {4, 7, 70, 280, 100, 58, 0, 1000, {"ELF_heavy_cavalry_B", "", "", ""}, false, 0.7f},
    {6, 7, 150, 130, 56, 46, 0, 1000, {"ELF_spearman_B", "", "", ""}, false, 0.9f},
    {5, 7, 20, 100, 55, 39, 0, 1500, {"ELF_mage_B", "", "", ""}, false, 1.0f},
    {9, 7, 4, 5000, 90, 117, 0, 3000,
     {"guardian2a", "guardian2r", "guardian2v", "guardian2o"}, false, 0.5f},
    {7, 1, 1, 10000, 150, 100, 0, 700,
     {"Dragon02_B", "Dragonelfo", "Dragonverde", "Dragonvioleta"}, false, 0.25f},
};

// Every row of a troop type shares these values.
struct por_tipo {
    // The key matched against `tiposoldado::tipo`; the entries need no particular order, but each
    // id should appear once, as the search stops at the first match.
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
    // Singular or plural as shown on the soldier row. It is separate from the names in `armas()`,
    // so "King" here and "Kings" there have to be edited apart.
    const char* nombre;
};

// The ids run 0 to 7 and 9, with no 8, so an id cannot serve as an index into this table. A type
// added to `filas` needs an entry here as well, or its rows silently keep the defaults of
// `tiposoldado`.
constexpr por_tipo tipos[] = {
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

// Blue and red have a second material while green and violet have one, so `materialverde2` and
// `materialvioleta2` stay empty in the finished rows.
struct materiales_equipo {
    int fraccion;
    const char* azul;
    const char* azul2;
    const char* rojo;
    const char* rojo2;
    const char* verde;
    const char* violeta;
};

// One entry per faction id. Factions 1 and 8 repeat the same names, so a change to one set usually
// concerns both. Some names carry a `Materials/` prefix and others don't; they are copied into the
// rows exactly as written.
constexpr materiales_equipo materiales[] = {
    {1, "WK_Standard_Units", "WK_Standard_Units2", "WK_Standard_Units_Red",
     "WK_Standard_Units_Red2", "WK_Standard_Units_green", "WK_Standard_Units_violet"},
    {8, "WK_Standard_Units", "WK_Standard_Units2", "WK_Standard_Units_Red",
     "WK_Standard_Units_Red2", "WK_Standard_Units_green", "WK_Standard_Units_violet"},
    {2, "ELF_DarkElves_Blue", "ELF_DarkElves_Blue2", "ELF_DarkElves_Red", "ELF_DarkElves_Red2",
     "ELF_DarkElves_green", "ELF_DarkElves_violet"},
    {3, "Undead_Standard_Blue", "Undead_Standard_Blue2", "Undead_Standard_Red",
     "Undead_Standard_Red2", "Undead_Standard_green", "Undead_Standard_violet"},
    {4, "Barbarian_Standard_Blue", "Barbarian_Standard_Blue2", "Barbarian_Standard_Red",
     "Barbarian_Standard_Red2", "Barbarian_Standard_green", "Barbarian_Standard_violet"},
    {5, "Materials/DWF_Units_Blue", "Materials/DWF_Units_Blue2", "Materials/DWF_Units_Red",
     "Materials/DWF_Units_Red2", "Materials/DWF_Units_green", "Materials/DWF_Units_violet"},
    {6, "Materials/ORC_Units_blue", "Materials/ORC_Units_blue2", "Materials/ORC_Units_red",
     "Materials/ORC_Units_red2", "Materials/ORC_Units_green", "Materials/ORC_Units_violet"},
    {7, "Materials/ELF_HighElves_Blue", "Materials/ELF_HighElves_Blue2",
     "Materials/ELF_HighElves_Red", "Materials/ELF_HighElves_Red2",
     "Materials/ELF_HighElves_green", "Materials/ELF_HighElves_violet"},
};

// The Humans giant, the High Humans giant and the dragon carry no team materials.
constexpr int filas_sin_materiales[] = {7, 39, 64};

// Ties a second material to a single row number, for values that neither the troop type nor the
// faction could select.
struct material_montura {
    int fila;
    const char* material2;
};

// Rows 0 and 4 are the Humans king and cavalry, 36 the High Humans cavalry (block start 32 plus 4)
// and 52 the Orcs cavalry (48 plus 4). These numbers have to follow their rows if `filas` is
// reordered.
constexpr material_montura monturas[] = {
    {0, "Materials/WK_Horse_B"},
    {4, "Materials/WK_Horse_B"},
    {36, "Materials/WK_Horse_B"},
    {52, "Materials/ORC_Wolf_A"},
};

// The last row, after eight blocks of eight. The same number stands in `filas_sin_materiales`, so
// the two change together.
constexpr int fila_dragon = 64;
constexpr const char* descripcion_dragon =
    "Dragons have a lot of life, they also have a great ranged attack that damages several "
    "enemies at once.";

// Rows 8 to 39 start locked and carry an unlock id; every other row is unlocked.
constexpr int primera_fila_bloqueable = 8;
// Inclusive. Rows 8 to 39 are four whole blocks: Dark Elves, Undead, Barbarians and High Humans.
constexpr int ultima_fila_bloqueable = 39;

// Both ends count: 7 and 40 give false, 8 and 39 give true.
bool bloqueable(int indice) {
    return indice >= primera_fila_bloqueable && indice <= ultima_fila_bloqueable;
}

// Has to run before the other steps, since `poner_valores_tipo` searches by the `tipo` set here
// and the material and faction name steps by the `fraccion`. On a fresh row those two would still
// be 0, which means King as a troop type and matches no faction.
void poner_valores_fila(tiposoldado& t, const fila& f) {
    t.tipo = f.tipo;
    t.fraccion = f.fraccion;
    t.cantdivision = f.cantdivision;
    t.vida = f.vida;
    t.velocidad = f.velocidad;
    t.dano = f.dano;
    t.desbloqueo = f.desbloqueo;
    t.precio = f.precio;
    t.modelo = f.modelos[0];
    t.modelo2 = f.modelos[1];
    t.modelo3 = f.modelos[2];
    t.modelo4 = f.modelos[3];
    t.materialauxiliar = f.materialauxiliar;
    t.escala3d = f.escala3d;
}

// Copies the entry whose `tipo` equals the row's. For row 5, a spearmen row, `tipo` is 6, so it
// gets `distancia` 800 and the name "Spearmen". With no match the row is left untouched and
// nothing is logged.
void poner_valores_tipo(tiposoldado& t) {
    for (const por_tipo& p : tipos) {
        if (p.tipo != t.tipo) continue;
        t.distancia = p.distancia;
        t.distataque = p.distataque;
        t.colision = p.colision;
        t.colision2 = p.colision2;
        t.separacion = p.separacion;
        t.buenovs = p.buenovs;
        t.siempreataca = p.siempreataca;
        t.nuncaataca = p.nuncaataca;
        t.ataque = p.ataque;
        t.sintexturas = p.sintexturas;
        t.nombre = p.nombre;
        return;
    }
}

// Takes the row's position in `filas`, not a troop type: other giants, such as row 15, do get team
// materials.
bool sin_materiales(int indice) {
    for (int i : filas_sin_materiales) {
        if (i == indice) return true;
    }
    return false;
}

void poner_materiales(tiposoldado& t, int indice) {
    // Must come before the faction search: row 7 is of faction 1 and would otherwise receive the
    // `WK_Standard_Units` set like the rest of its block.
    if (sin_materiales(indice)) return;
    for (const materiales_equipo& m : materiales) {
        if (m.fraccion != t.fraccion) continue;
        t.materialazul = m.azul;
        t.materialazul2 = m.azul2;
        t.materialrojo = m.rojo;
        t.materialrojo2 = m.rojo2;
        t.materialverde = m.verde;
        t.materialvioleta = m.violeta;
        return;
    }
}

// Only the listed rows change; the others keep an empty `material2`. The flag `materialauxiliar`
// is not touched here, it comes from the row's own column.
void poner_montura(tiposoldado& t, int indice) {
    for (const material_montura& m : monturas) {
        if (m.fila == indice) t.material2 = m.material2;
    }
}

void poner_nombre_fraccion(tiposoldado& t, const std::array<listasoldados::fracciones,
                                                     listasoldados::cantidad_fracciones>& fr) {
    // Humans rows keep the constructor's "Human clan".
    if (t.fraccion == 1) return;
    for (const listasoldados::fracciones& f : fr) {
        // A copy of the text, so later edits to the faction list don't reach the rows. A faction
        // id missing from the list would leave the default "Human clan" in place.
        if (f.id == t.fraccion) t.nombre_fraccion = f.nombre;
    }
}

// Sets only the starting state. Both lines ask `bloqueable`, so a row has an unlock id exactly
// when it starts locked.
void poner_bloqueo(tiposoldado& t, int indice) {
    t.desbloqueado = !bloqueable(indice);
    // The id is the index counted from 1, as text: row 8 gets "9" and row 39 gets "40". Moving a
    // row inside this range therefore changes its unlock id.
    if (bloqueable(indice)) t.iddesbloqueo = std::to_string(indice + 1);
}

}  // namespace

// The fifth entry has id 8 and Dwarves, with id 5, come sixth, so entries have to be found by `id`
// and not by position. The two empty strings before the id are `txtbloqueo` and `txtcompraroro`.
// As `id` comes last and defaults to 0, an entry that omits it still compiles, with an id no
// soldier row uses.
std::array<listasoldados::fracciones, listasoldados::cantidad_fracciones> fracciones() {
    return {{
        {"Humans", "The Human clan is the most balanced.", "clan1", "", "", 1},
        {"Dark Elves", "The Dark Elves are few in battle, but the most powerful.", "clan2", "",
         "", 2},
        {"Undead",
         "The Undead are the most numerous divisions although not the most powerful.", "clan3",
         "", "", 3},
        {"Barbarians", "Barbarians have divisions with very good attack power.", "clan4", "",
         "", 4},
        {"High Humans", "High Humans have well-balanced divisions with great attack.", "clan8",
         "", "", 8},
        {"Dwarves",
         "Dwarves are fierce troops. Their divisions have excellent attack troops.", "clan5",
         "", "", 5},
        {"Orcs",
         "The Orcs clan fights without mercy and they are good troops in everything.", "clan6",
         "", "", 6},
        {"High Elves", "High Elves have large divisions without losing attack power.", "clan7",
         "", "", 7},
    }};
}

// The order differs from the blocks in `filas`: Wizzards (5) come before Spearmen (6) here, and
// Dragons (7) close the list after Giant (9). Searching by `id` makes that harmless. An entry
// without its id would become 0 and share that id with Kings.
std::array<listasoldados::armas, listasoldados::cantidad_armas> armas() {
    return {{
        {"Kings",
         "The king has a large amount of health but if you lose him your army will lose "
         "attack power.",
         "tipo0", "", "", 0},
        {"Infantry", "These troops form the basis of armies.", "tipo1", "", "", 1},
        {"Heavy Infantry", "Numerous troops and with great attack.", "tipo2", "", "", 2},
        {"Archer", "Archers attack from a long distance but without great force.", "tipo3", "",
         "", 3},
        {"Cavalry", "The cavalry is fast and with great attack power.", "tipo4", "", "", 4},
        {"Wizzards",
         "Shoot magical fire. Maximum of one division of wizzards per army is recommended.",
         "tipo5", "", "", 5},
        {"Spearmen",
         "Spearmen are bad at attacking, but if they are defending a position they are the "
         "best troops.",
         "tipo6", "", "", 6},
        {"Giant", "Very powerful. Maximum of one division of giant per army is recommended.",
         "tipo9", "", "", 9},
        {"Dragons",
         "Great ranged magical fire attack. Maximum of one division of dragons per army is "
         "recommended.",
         "tipo7", "", "", 7},
    }};
}

// Returns a fresh array by value on each call. `fr` is only read during the call, and must already
// hold its names by then.
std::array<listasoldados::tiposoldado, listasoldados::cantidad_soldados> tipos_soldado(
    const std::array<listasoldados::fracciones, listasoldados::cantidad_fracciones>& fr) {
    // Each element starts with the member defaults of `tiposoldado`, and whatever the steps below
    // don't set keeps them, for instance an empty `descripcion`.
    std::array<tiposoldado, listasoldados::cantidad_soldados> resultado;
    for (int i = 0; i < listasoldados::cantidad_soldados; ++i) {
        tiposoldado& t = resultado[static_cast<std::size_t>(i)];
        poner_valores_fila(t, filas[i]);
        poner_valores_tipo(t);
        poner_materiales(t, i);
        poner_montura(t, i);
        poner_nombre_fraccion(t, fr);
        poner_bloqueo(t, i);
        // Records the row's index in the row itself, so code holding just a reference to it can
        // still tell its place in the table.
        t.posicion = i;
    }
    // Done after the loop because this is the one row given a description here.
    resultado[fila_dragon].descripcion = descripcion_dragon;
    return resultado;
}

}  // namespace listasoldados_rows
