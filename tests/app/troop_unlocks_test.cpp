/*
 * Exercises the troop catalogue's lock state, which troop_unlocks derives from integers in a
 * preference store. The tests write keys into the store, call a listing, a count or the migration,
 * then look at the returned rows, at the catalogue rows changed in place, or at the store itself.
 * Rows count from 0 but their keys count from 1, so "normal12" belongs to row 11. The catalogue
 * and the store are shared by reference, so what one call leaves there is seen by the next.
 */
#include "app/troop_unlocks.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "support/platform/log_capture.h"
#include "platform/prefs/prefs_store.h"

namespace {

using tiposoldado = listasoldados::tiposoldado;

// Each test gets an empty store and a fresh catalogue. The order of the members matters: unlocks
// is built from cat and prefs, so both must be declared before it, and log comes first so that it
// is already capturing while the others are built.
class Unlocks : public ::testing::Test {
protected:
    test_support::log_capture log;

    // Turns a listing into row numbers, keeping its order, because the order is part of what the
    // tests check.
    std::vector<int> indices(const std::vector<tiposoldado*>& filas) const {
        std::vector<int> r;
        for (const tiposoldado* t : filas) r.push_back(t->posicion);
        return r;
    }

    plat::prefs_store prefs;
    listasoldados cat;
    troop_unlocks unlocks{cat, prefs};
};

// Both ends are included, and a first above last gives an empty vector.
std::vector<int> range(int first, int last) {
    std::vector<int> r;
    for (int i = first; i <= last; ++i) r.push_back(i);
    return r;
}

std::vector<int> concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// --- Listings and lock state ---

TEST_F(Unlocks, FactionListingPutsUnlockedRowsFirstAndNamesByTroopType) {
    prefs.set_int("normal12", 1);
    prefs.set_int("normal15", 1);
    const std::vector<tiposoldado*> filas = unlocks.devolver_fraccion(2);
    EXPECT_EQ(indices(filas), (std::vector<int>{11, 14, 8, 9, 10, 12, 13, 15}));
    EXPECT_TRUE(cat.lista_soldados[11].desbloqueado);
    EXPECT_FALSE(cat.lista_soldados[8].desbloqueado);
    EXPECT_EQ(filas[0]->nombre, "Archer");
    EXPECT_EQ(filas[0]->descripcion,
              "Archers attack from a long distance but without great force.");
    // The first faction owns nine rows, and its ninth, row 64, lies apart from the other eight at
    // the end of the catalogue.
    EXPECT_EQ(unlocks.devolver_fraccion(1).back(), &cat.lista_soldados[64]);
    EXPECT_EQ(cat.lista_soldados[64].nombre, "Dragons");
}

TEST_F(Unlocks, TroopTypeListingNamesByFactionAndTheLastListingWins) {
    // Listing by faction first gives row 9 its troop type as name; the listing by type below must
    // then overwrite it, since both write to the same catalogue row.
    unlocks.devolver_fraccion(2);
    EXPECT_EQ(cat.lista_soldados[9].nombre, "Infantry");
    prefs.set_int("normal26", 1);
    // Unlocked rows come first, each group in row order. Row 25 is there through its flag, while
    // 1, 41, 49 and 57 are unlocked with an empty store.
    EXPECT_EQ(indices(unlocks.devolver_tipo(1)), (std::vector<int>{1, 25, 41, 49, 57, 9, 17, 33}));
    EXPECT_EQ(cat.lista_soldados[9].nombre, "Dark Elves");
    EXPECT_EQ(cat.lista_soldados[9].descripcion,
              "The Dark Elves are few in battle, but the most powerful.");
    EXPECT_EQ(cat.lista_soldados[1].nombre, "Humans");
}

TEST_F(Unlocks, ListingsOfUnknownIdsAreEmptyAndLog) {
    EXPECT_TRUE(unlocks.devolver_fraccion(0).empty());
    EXPECT_TRUE(unlocks.devolver_fraccion(9).empty());
    EXPECT_TRUE(unlocks.devolver_tipo(8).empty());
    EXPECT_TRUE(unlocks.devolver_tipo(-1).empty());
    // One log entry for each of the four refused calls.
    EXPECT_EQ(log.all().size(), 4u);
}

TEST_F(Unlocks, UnlockFlagOnlyUnlocksAtOne) {
    // A value of 2 is not a flag: only exactly 1 unlocks, so row 9 stays locked while row 10
    // opens.
    prefs.set_int("normal10", 2);
    prefs.set_int("normal11", 1);
    unlocks.devolver_fraccion(2);
    EXPECT_FALSE(cat.lista_soldados[9].desbloqueado);
    EXPECT_TRUE(cat.lista_soldados[10].desbloqueado);

    // Once unlocked a row stays unlocked, whatever the store says later.
    prefs.set_int("normal11", 0);
    unlocks.devolver_fraccion(2);
    EXPECT_TRUE(cat.lista_soldados[10].desbloqueado);
}

TEST_F(Unlocks, GoldListingOffersAffordableLockedRowsFirst) {
    prefs.set_int("gold", 600);
    prefs.set_int("anadiroro", 100);
    // Row 8 is unlocked by its flag, so it drops out of the rows on offer and turns up in the
    // unlocked listing further down.
    prefs.set_int("normal9", 1);
    const std::vector<tiposoldado*> filas = unlocks.devolver_gratis();
    // Row 10 costs exactly the 700 at hand and counts as affordable.
    const std::vector<int> affordable = {9, 10, 16, 24, 32};
    std::vector<int> rest = concat(range(11, 15), range(17, 23));
    rest = concat(rest, concat(range(25, 31), range(33, 39)));
    EXPECT_EQ(indices(filas), concat(affordable, rest));
    // This listing mixes the two namings: the name comes from the troop type and the description
    // from the faction.
    EXPECT_EQ(filas[0]->nombre, "Infantry");
    EXPECT_EQ(filas[0]->descripcion, "The Dark Elves are few in battle, but the most powerful.");

    // The counterpart listing stops at row 8, although rows from 40 on are unlocked too.
    EXPECT_EQ(indices(unlocks.devolver_gratis_desbloqueados()), range(0, 8));
    EXPECT_EQ(cat.lista_soldados[8].nombre, "Kings");
}

TEST_F(Unlocks, GoldListingWithHugeStoredGoldDoesNotOverflow) {
    // The two amounts are added together, and two INT_MAX do not fit an int. A sum wrapped to a
    // negative number would make every row too dear; here all 32 locked rows must count as
    // affordable, which leaves them in plain row order.
    prefs.set_int("gold", INT_MAX);
    prefs.set_int("anadiroro", INT_MAX);
    const std::vector<tiposoldado*> filas = unlocks.devolver_gratis();
    EXPECT_EQ(indices(filas), range(8, 39));
    unlocks.contador_bloqueados();
    EXPECT_EQ(unlocks.totalcompraoro, 32);
}

// --- contador_bloqueados ---

TEST_F(Unlocks, LockCountsWithEmptyStore) {
    unlocks.contador_bloqueados();
    // Each text is unlocked rows over all rows. Four factions of eight start locked, which gives
    // the total of 32 below and also the 4/8 of each type that has a row in every faction.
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
    EXPECT_EQ(unlocks.totalbloqueados, 32);
    EXPECT_EQ(unlocks.totalcompraoro, 0);
}

TEST_F(Unlocks, LockCountsFollowFlagsAndGoldAndRestartEachCall) {
    prefs.set_int("gold", 900);
    prefs.set_int("anadiroro", 100);
    prefs.set_int("normal9", 1);
    unlocks.contador_bloqueados();
    // The second call must give the same figures as the first; totals carried over would double to
    // 62 and 20.
    unlocks.contador_bloqueados();
    // The flag counts as unlocked without changing the row.
    EXPECT_FALSE(cat.lista_soldados[8].desbloqueado);
    EXPECT_EQ(cat.lista_fracciones[1].txtbloqueo, "1/8");
    // Dark Elves rows 9 to 13 cost at most 1000; row 8 is already unlocked.
    EXPECT_EQ(cat.lista_fracciones[1].txtcompraroro, "5");
    EXPECT_EQ(cat.lista_fracciones[2].txtcompraroro, "2");
    EXPECT_EQ(cat.lista_fracciones[3].txtcompraroro, "2");
    EXPECT_EQ(cat.lista_fracciones[4].txtcompraroro, "1");
    EXPECT_EQ(cat.lista_armas[0].txtbloqueo, "5/8");
    // With 1000 to spend, three of the four locked kings, rows 8, 16, 24 and 32 less the flagged
    // row 8, can be bought. Over the factions the affordable rows add up to 5 + 2 + 2 + 1 = 10.
    EXPECT_EQ(cat.lista_armas[0].txtcompraroro, "3");
    EXPECT_EQ(unlocks.totalbloqueados, 31);
    EXPECT_EQ(unlocks.totalcompraoro, 10);
}

// --- actualizardatos ---

std::vector<int> flagged_rows(const plat::prefs_store& prefs) {
    // Reads the flags from the store alone, so the result does not depend on any catalogue's lock
    // state.
    std::vector<int> r;
    for (int i = 0; i < listasoldados::cantidad_soldados; ++i) {
        if (prefs.get_int("normal" + std::to_string(i + 1), 0) == 1) r.push_back(i);
    }
    return r;
}

TEST_F(Unlocks, MigrationFlagsRowsUpToTheVictoryCount) {
    struct migration {
        int victorias;
        std::vector<int> rows;
    };
    // The kings' rows 16 and 24 are left out, and nothing past row 31 is flagged however many
    // victories there are.
    std::vector<int> all_but_kings = concat(range(9, 15), range(17, 23));
    all_but_kings = concat(all_but_kings, range(25, 31));
    // The cases fit one row for every five victories: 4 give none, 5 give row 9, and 30 give six
    // rows, 9 to 14.
    const migration cases[] = {
        {0, {}}, {4, {}}, {5, {9}}, {30, range(9, 14)}, {1000, all_but_kings}};
    for (const migration& m : cases) {
        SCOPED_TRACE("victories " + std::to_string(m.victorias));
        plat::prefs_store store;
        store.set_int("fraccion", m.victorias);
        store.set_int("actualizardatos", 1);
        listasoldados c;
        troop_unlocks u(c, store);
        u.actualizardatos();
        EXPECT_EQ(flagged_rows(store), m.rows);
        // The default of 1 makes a missing key fail the check, so the migration has to store the 0
        // itself.
        EXPECT_EQ(store.get_int("actualizardatos", 1), 0);
    }
}

TEST_F(Unlocks, MigrationSavesTheStore) {
    // The process id keeps test runs side by side from sharing one file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("listasoldados_test_" + std::to_string(::getpid()) + ".prefs");
    // A file left by an earlier run would otherwise feed old flags into this one.
    std::filesystem::remove(file);
    {
        plat::prefs_store store(file);
        store.set_int("fraccion", 30);
        listasoldados c;
        troop_unlocks u(c, store);
        // The "actualizardatos" key was not set beforehand, so the migration also has to run when
        // it is missing. The test itself makes no call to save.
        u.actualizardatos();
    }
    plat::prefs_store reread(file);
    ASSERT_TRUE(reread.load());
    EXPECT_EQ(flagged_rows(reread), range(9, 14));
    EXPECT_EQ(reread.get_int("actualizardatos", 1), 0);
    std::filesystem::remove(file);
}

}  // namespace
