/*
 * Makes content on demand and tracks which loads still hold it. acquire() checks the key and type,
 * reuses the asset if the cache's weak pointer is still alive or else runs the maker, and wraps it
 * in a record that the registry remembers weakly. find_builtin() instead keeps a strong pointer to
 * what it made, and answers failure with a log line and null rather than a content_error.
 */
#include "platform/content/content_registry.h"

#include "platform/core/log.h"

#include <algorithm>
#include <exception>

namespace plat {

namespace {

// Turns both a std::exception and a null result into a content_error that names the content, so
// callers have one failure type to handle.
std::shared_ptr<void> make_or_fail(const std::function<std::shared_ptr<void>()>& make,
                                   const std::string& what) {
    std::shared_ptr<void> made;
    try {
        made = make();
    } catch (const std::exception& e) {
        throw content_error(what + " could not be made: " + e.what());
    }
    if (!made) throw content_error(what + " could not be made");
    return made;
}

std::string quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.append(1, '"').append(text).append(1, '"');
    return out;
}

std::string refusal_of(std::string_view key) {
    return "content key " + quoted(key) + " is refused: it could leave the content root";
}

}  // namespace

// Looks for ".." anywhere, not just as a whole path part: "a..b" is refused as well as "../a",
// while "a/b" passes.
bool content_key_allowed(std::string_view key) {
    return key.find("..") == std::string_view::npos && key.find('\\') == std::string_view::npos &&
           !key.starts_with('/');
}

void check_content_key(std::string_view key) {
    if (content_key_allowed(key)) return;
    content_error refused(refusal_of(key));
    log_warning(refused.what());
    throw refused;
}

bool content_registry::has(std::string_view key) const { return providers_.contains(key); }

std::shared_ptr<detail::asset_record> content_registry::acquire(const std::string& key,
                                                                std::type_index type) {
    // Stays outside the try block because it logs its own refusal; inside, the line would be
    // logged twice.
    check_content_key(key);
    const auto found = providers_.find(key);
    try {
        if (found == providers_.end()) throw content_error("no content under key " + quoted(key));
        // Handles cast the stored void pointer back without a check, so the type must match
        // exactly here.
        if (found->second.type != type) {
            throw content_error("content " + quoted(key) + " is of another type than asked");
        }
        std::shared_ptr<void> asset = cache_[key].lock();
        if (!asset) {
            asset = make_or_fail(found->second.make, "content " + quoted(key));
            cache_[key] = asset;
        }
        // Each load gets its own record, so releasing one handle empties its copies but not
        // handles from another load of the same key.
        auto record = std::make_shared<detail::asset_record>(detail::asset_record{key, asset});
        std::erase_if(given_, [](const auto& w) { return w.expired(); });
        given_.push_back(record);
        return record;
    } catch (const content_error& e) {
        log_warning(e.what());
        throw;
    }
}

std::shared_ptr<void> content_registry::find_builtin(std::string_view name, std::type_index type) {
    if (!content_key_allowed(name)) {
        log_warning(refusal_of(name));
        return nullptr;
    }
    const auto found = builtin_makers_.find(name);
    if (found == builtin_makers_.end() || found->second.type != type) {
        log_warning("no built-in resource " + quoted(name) + " of the type asked");
        return nullptr;
    }
    // A failed make leaves this entry null, so the next call tries again.
    auto& made = builtins_[found->first];
    if (!made) {
        try {
            made = make_or_fail(found->second.make, "built-in resource " + quoted(name));
        } catch (const content_error& e) {
            log_warning(e.what());
            return nullptr;
        }
    }
    return made;
}

void content_registry::release_all() {
    for (const auto& w : given_) {
        // Emptying the shared record makes every handle copy read null; pointers taken with
        // shared() still keep their asset.
        if (const auto record = w.lock()) record->asset.reset();
    }
    given_.clear();
}

// Counts records that still hold an asset, so copies of one handle count once.
std::size_t content_registry::live_handle_count() const {
    return static_cast<std::size_t>(std::count_if(given_.begin(), given_.end(), [](const auto& w) {
        const auto record = w.lock();
        return record && record->asset;
    }));
}

}  // namespace plat
