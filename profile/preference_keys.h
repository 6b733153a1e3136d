#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/sim/default_armies.h"

namespace plat {
class prefs_store;
}

// Every stored preference of the game, with its type and the default its readers use.
// Read and write them only through these entries, so a key or a default is spelled once.
namespace pref {

struct int_key {
    std::string name;
    std::int32_t fallback;
};
struct float_key {
    std::string name;
    float fallback;
};
struct string_key {
    std::string name;
    std::string fallback;
};

// Army and progress.
inline const string_key soldados{"soldados", std::string(sim::default_army)};
inline const string_key soldados_for_lobby{soldados.name, std::string(sim::lobby_default_army)};
inline const int_key gold{"gold", 0};
inline const int_key anadiroro{"anadiroro", 0};  // pending gold, not yet in "gold"
inline const int_key fraccion{"fraccion", 0};    // the victory count, not a faction
inline const int_key vic{"vic", 0};
inline const int_key vicaux{"vicaux", 0};
inline const int_key vicrec{"vicrec", 0};
inline const int_key vicm{"vicm", 0};
inline const int_key vicauxm{"vicauxm", 0};
inline const int_key stage{"stage", 0};
inline const int_key veces{"veces", 0};
inline const int_key ultmapa{"ultmapa", 0};  // written only; nothing reads it
inline const int_key date{"date", -1};       // hour stamp of the last menu start
inline const int_key dateyear{"dateyear", -1};  // the local year of "date"
inline const int_key actualizardatos{"actualizardatos", 0};
inline const int_key esfracciones{"esfracciones", 1};

// Settings.
inline const int_key sonidos{"sonidos", 1};
inline const int_key vibracion{"vibracion", 1};
inline const float_key calidad{"calidad", 0.5f};
inline const string_key version{"version", "1.0"};

// Ranking client.
inline const string_key nombreusuario{"nombreusuario", ""};
inline const string_key dbuser{"dbuser", "0"};
inline const int_key dateupdate{"dateupdate", -1};
inline const int_key rankingt{"rankingt", 0};
inline const int_key rankingc{"rankingc", 0};
inline const int_key totalusuarios{"totalusuarios", 0};
inline const string_key data_text_ranking{"dataTextranking", ""};
inline const int_key date_update_ranking{"dateupdateranking", -1};

// Adverts.
inline const int_key vergoldforads{"vergoldforads", 0};  // Unix time
inline const int_key publicidadveces{"publicidadveces", 0};

// "normal" + a catalogue row's `iddesbloqueo`: 1 once that troop type is bought.
int_key unlock_flag(std::string_view iddesbloqueo);
// "dataText" + kind ("victorias" or "seguidas") + mode digit: a cached ranking page.
string_key ranking_page(std::string_view kind, int mode);
// "dateupdate" + kind + mode digit: the hour stamp of that page.
int_key ranking_page_stamp(std::string_view kind, int mode);

// A key holding another type than its entry reads as the entry's default, with a log line.
std::int32_t read(const plat::prefs_store& store, const int_key& key);
float read(const plat::prefs_store& store, const float_key& key);
std::string read(const plat::prefs_store& store, const string_key& key);

void write(plat::prefs_store& store, const int_key& key, std::int32_t value);
void write(plat::prefs_store& store, const float_key& key, float value);
void write(plat::prefs_store& store, const string_key& key, std::string_view value);

}  // namespace pref
