#pragma once

#include "platform/prefs/prefs_format.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace plat {

// Stored key-value preferences: int32, float and string values kept in memory and written
// to one file only by an explicit save. A save is atomic (temporary file, flush, rename),
// so a crash mid-save leaves the last saved file whole. The file format is in prefs_format.h.
class prefs_store {
public:
    enum class value_type { none, integer, floating, text };

    prefs_store() = default;  // in memory only: load() and save() report failure
    // Loads the file at once, so a save can never replace stored values it has not read.
    explicit prefs_store(std::filesystem::path file);

    // Drops every unsaved write and reads the file again. A missing file is an empty store.
    // A file that was read and did not parse is set aside under a new name with a log line
    // and the store starts empty; false then. A file that cannot be opened or read stays
    // where it is, the store runs on the defaults with a log line, and saves are refused
    // until a later load reads it; so are they when a corrupt file cannot be set aside.
    bool load();
    // Writes every value; false (with a log line) when the file could not be written, and
    // the file on disk is then unchanged.
    bool save();

    // A key that is missing, or holds a value of another type, gives the caller's default;
    // the wrong type also logs a line.
    std::int32_t get_int(std::string_view key, std::int32_t fallback = 0) const;
    float get_float(std::string_view key, float fallback = 0.0f) const;
    std::string get_string(std::string_view key, std::string_view fallback = {}) const;

    // A write of another type than the key holds replaces the value, with a log line.
    void set_int(std::string_view key, std::int32_t value);
    void set_float(std::string_view key, float value);
    void set_string(std::string_view key, std::string_view value);

    bool has_key(std::string_view key) const;
    value_type type_of(std::string_view key) const;
    void delete_key(std::string_view key);

    const std::filesystem::path& file() const { return file_; }

private:
    template <typename T>
    const T* find(std::string_view key, std::string_view wanted) const;
    void put(std::string_view key, prefs_value value);
    bool adopt_file_contents();
    void set_bad_file_aside(std::string_view reason);

    std::filesystem::path file_;
    prefs_values values_;
    bool file_kept_from_saves_ = false;  // the file could not be read, or not set aside
};

}  // namespace plat
