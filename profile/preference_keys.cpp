/*
 * Builds the preference keys whose names depend on a value, and moves values between entries and
 * the store. The entry's type picks the overload, and reads pass along the entry's fallback.
 */
#include "profile/preference_keys.h"

#include "platform/prefs/prefs_store.h"

namespace pref {

int_key unlock_flag(std::string_view iddesbloqueo) {
    return {"normal" + std::string(iddesbloqueo), 0};
}

string_key ranking_page(std::string_view kind, int mode) {
    // ("victorias", 1) gives "dataTextvictorias1"; the stamp for the same arguments is
    // "dateupdatevictorias1", so page and stamp stay paired.
    return {"dataText" + std::string(kind) + std::to_string(mode), ""};
}

int_key ranking_page_stamp(std::string_view kind, int mode) {
    // -1 stands for a page without a stamp.
    return {"dateupdate" + std::string(kind) + std::to_string(mode), -1};
}

std::int32_t read(const plat::prefs_store& store, const int_key& key) {
    return store.get_int(key.name, key.fallback);
}

float read(const plat::prefs_store& store, const float_key& key) {
    return store.get_float(key.name, key.fallback);
}

std::string read(const plat::prefs_store& store, const string_key& key) {
    return store.get_string(key.name, key.fallback);
}

void write(plat::prefs_store& store, const int_key& key, std::int32_t value) {
    store.set_int(key.name, value);
}

void write(plat::prefs_store& store, const float_key& key, float value) {
    store.set_float(key.name, value);
}

void write(plat::prefs_store& store, const string_key& key, std::string_view value) {
    store.set_string(key.name, value);
}

}  // namespace pref
