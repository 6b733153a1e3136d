#pragma once

#include "platform/content/asset_handle.h"
#include "platform/core/main_thread_queue.h"
#include "platform/core/pending.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace plat {

// Why a content load failed: a key that is refused or unknown, another type than asked,
// or a provider that made nothing.
class content_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Content by key. Providers register a maker for each key; a load is awaited and
// finishes on the main thread with a handle or a content_error. While any handle to a
// key is held, loading it again gives the same asset. Built-in resources are a separate
// set of names, read at once. Keys and names are paths below the content root, made from
// the game's code and stored data: one that holds "..", a "\\" or starts with "/" is
// refused, so no key reaches outside the root whatever stores the content later.
class content_registry {
public:
    explicit content_registry(main_thread_queue& queue) : queue_(queue) {}
    content_registry(const content_registry&) = delete;
    content_registry& operator=(const content_registry&) = delete;

    // A later registration of the same key replaces the earlier one; a refused key
    // throws content_error.
    template <class T>
    void provide(std::string key, std::function<std::shared_ptr<T>()> make);
    bool has(std::string_view key) const;

    template <class T>
    pending<asset_handle<T>> load(std::string_view key);

    // A refused name throws content_error.
    template <class T>
    void provide_builtin(std::string name, std::function<std::shared_ptr<T>()> make);
    // The built-in resource, made on first use; nullptr with a log line when there is
    // none of that name and type, or the name is refused.
    template <class T>
    std::shared_ptr<T> builtin(std::string_view name);

    // Lets go of every handle given out so far, as a closing scene needs.
    void release_all();
    std::size_t live_handle_count() const;

private:
    struct maker {
        std::type_index type;
        std::function<std::shared_ptr<void>()> make;
    };

    std::shared_ptr<detail::asset_record> acquire(const std::string& key, std::type_index type);
    std::shared_ptr<void> find_builtin(std::string_view name, std::type_index type);

    main_thread_queue& queue_;
    std::map<std::string, maker, std::less<>> providers_;
    std::map<std::string, std::weak_ptr<void>, std::less<>> cache_;
    std::vector<std::weak_ptr<detail::asset_record>> given_;
    std::map<std::string, maker, std::less<>> builtin_makers_;
    std::map<std::string, std::shared_ptr<void>, std::less<>> builtins_;
};

// False for a key that could leave the content root.
bool content_key_allowed(std::string_view key);
// Throws content_error, with a log line, for a key that is not allowed.
void check_content_key(std::string_view key);

template <class T>
void content_registry::provide(std::string key, std::function<std::shared_ptr<T>()> make) {
    check_content_key(key);
    cache_.erase(key);
    providers_.insert_or_assign(
        std::move(key), maker{typeid(T), [make = std::move(make)]() -> std::shared_ptr<void> {
                                  return make();
                              }});
}

template <class T>
pending<asset_handle<T>> content_registry::load(std::string_view key) {
    completion<asset_handle<T>> done(queue_);
    queue_.post([this, done, key = std::string(key)]() mutable {
        try {
            asset_handle<T> h;
            h.record_ = acquire(key, typeid(T));
            done.succeed(std::move(h));
        } catch (...) {
            done.fail(std::current_exception());
        }
    });
    return done.result();
}

template <class T>
void content_registry::provide_builtin(std::string name, std::function<std::shared_ptr<T>()> make) {
    check_content_key(name);
    builtins_.erase(name);
    builtin_makers_.insert_or_assign(
        std::move(name), maker{typeid(T), [make = std::move(make)]() -> std::shared_ptr<void> {
                                   return make();
                               }});
}

template <class T>
std::shared_ptr<T> content_registry::builtin(std::string_view name) {
    return std::static_pointer_cast<T>(find_builtin(name, typeid(T)));
}

}  // namespace plat
