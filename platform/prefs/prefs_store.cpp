/*
 * Holds typed preferences in memory and moves them to and from one file. The constructor that
 * takes a path and load() both go through adopt_file_contents(), which fills values_ from the file
 * or leaves it empty. When the file could be neither read nor set aside, file_kept_from_saves_
 * goes up and save() refuses until another load() lowers it. Reads pass through find() and writes
 * through put(), so a clash of types is noticed and logged in those two places.
 */
#include "platform/prefs/prefs_store.h"

#include "platform/core/log.h"
#include "platform/prefs/atomic_file.h"

#include <utility>

namespace plat {

namespace {

// The last return takes whatever is neither int nor float, so a further alternative in prefs_value
// would be logged as a string until it is added here. type_of() falls through in the same way.
std::string_view type_name(const prefs_value& value) {
    if (std::holds_alternative<std::int32_t>(value)) return "an int";
    if (std::holds_alternative<float>(value)) return "a float";
    return "a string";
}

std::string quoted(std::string_view key) {
    std::string out;
    out.reserve(key.size() + 2);
    out += '"';
    out += key;
    out += '"';
    return out;
}

}  // namespace

prefs_store::prefs_store(std::filesystem::path file) : file_(std::move(file)) { load(); }

bool prefs_store::load() {
    // Returns before the clear below, so a store without a file keeps the values already set in
    // memory.
    if (file_.empty()) {
        log_warning("Preferences kept in memory only: there is no file to load.");
        return false;
    }
    // Cleared before reading, so each failure below ends with an empty store and not with values
    // from an earlier load. Lowering the flag here lets a later successful load() make save() work
    // again.
    values_.clear();
    file_kept_from_saves_ = false;
    return adopt_file_contents();
}

bool prefs_store::adopt_file_contents() {
    file_read read = read_whole_file(file_);
    // No file yet counts as success: values_ is already empty, and the flag stays down so the
    // first save() can create the file.
    if (read.outcome == read_outcome::missing) return true;
    if (read.outcome == read_outcome::failed) {
        // The file may be whole and only out of reach for now (permissions, too many open
        // files, a failing disk): it stays where it is, and this run must not save over it.
        file_kept_from_saves_ = true;
        log_error("Preferences file " + file_.string() + " cannot be read (" + read.error +
                  "); running on the defaults and saving nothing over it this run.");
        return false;
    }
    parsed_prefs parsed = parse_prefs(read.bytes);
    // values_ is assigned only from a complete parse, so a file that fails to parse contributes
    // nothing.
    if (!parsed.values) {
        set_bad_file_aside(parsed.error);
        return false;
    }
    values_ = std::move(*parsed.values);
    return true;
}

// Once the bad file has its new name, the flag stays down and the next save() writes a new file at
// the original path. If the move fails, the bad file is still at that path, so the flag goes up to
// stop save() from replacing it.
void prefs_store::set_bad_file_aside(std::string_view reason) {
    std::string aside_error;
    if (const auto aside = set_file_aside(file_, aside_error)) {
        log_error("Preferences file " + file_.string() + " is unreadable (" + std::string(reason) +
                  "); kept as " + aside->string() + ", starting with empty preferences.");
        return;
    }
    file_kept_from_saves_ = true;
    log_error("Preferences file " + file_.string() + " is unreadable (" + std::string(reason) +
              ") and could not be set aside (" + aside_error +
              "); starting with empty preferences and saving nothing over it.");
}

bool prefs_store::save() {
    if (file_.empty()) {
        log_warning("Preferences kept in memory only: nothing saved.");
        return false;
    }
    if (file_kept_from_saves_) {
        log_error("Preferences not saved: " + file_.string() +
                  " could not be read or set aside, and saving would replace it.");
        return false;
    }
    // The result holds an error message on failure and is empty on success, so entering this
    // branch means the write failed.
    if (const auto error = write_file_atomically(file_, format_prefs(values_))) {
        log_error("Preferences not saved: " + *error);
        return false;
    }
    return true;
}

// The type must match exactly, with no conversion: a key holding the int 5 gives get_float() its
// fallback. The pointer refers into values_, so it must be used before the entry is erased or
// reloaded; the getters copy from it at once. `wanted` only words the log line.
template <typename T>
const T* prefs_store::find(std::string_view key, std::string_view wanted) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    if (const T* value = std::get_if<T>(&it->second)) return value;
    log_warning("Preference " + quoted(key) + " holds " + std::string(type_name(it->second)) +
                ", read as " + std::string(wanted) + ": using the default.");
    return nullptr;
}

std::int32_t prefs_store::get_int(std::string_view key, std::int32_t fallback) const {
    const auto* value = find<std::int32_t>(key, "an int");
    return value ? *value : fallback;
}

float prefs_store::get_float(std::string_view key, float fallback) const {
    const auto* value = find<float>(key, "a float");
    return value ? *value : fallback;
}

std::string prefs_store::get_string(std::string_view key, std::string_view fallback) const {
    const auto* value = find<std::string>(key, "a string");
    return value ? *value : std::string(fallback);
}

void prefs_store::put(std::string_view key, prefs_value value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
        return;
    }
    // Compared before the assignment below, while the old value can still be named in the log
    // line.
    if (it->second.index() != value.index()) {
        log_warning("Preference " + quoted(key) + " held " + std::string(type_name(it->second)) +
                    " and now holds " + std::string(type_name(value)) + ".");
    }
    it->second = std::move(value);
}

void prefs_store::set_int(std::string_view key, std::int32_t value) { put(key, value); }
void prefs_store::set_float(std::string_view key, float value) { put(key, value); }
void prefs_store::set_string(std::string_view key, std::string_view value) {
    // The variant does not convert from a string_view by itself, so an owning string is built
    // here, and the stored value does not depend on the caller's buffer.
    put(key, std::string(value));
}

bool prefs_store::has_key(std::string_view key) const { return values_.find(key) != values_.end(); }

prefs_store::value_type prefs_store::type_of(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return value_type::none;
    if (std::holds_alternative<std::int32_t>(it->second)) return value_type::integer;
    if (std::holds_alternative<float>(it->second)) return value_type::floating;
    return value_type::text;
}

// A missing key is ignored. The file still holds a deleted key until the next save().
void prefs_store::delete_key(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

}  // namespace plat
