#pragma once

#include "battle/render/battle_drawing.h"
#include "platform/content/content_registry.h"
#include "platform/core/engine.h"
#include "platform/core/task.h"
#include "platform/core/waits.h"

#include <memory>
#include <stdexcept>
#include <string>

// A load the battle cannot go on without (its terrain, a troop model): loading stops
// with this message, and the battle does not start.
class load_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What one of the battle's loads gave: the asset, or why there is none.
template <class T>
struct loaded {
    std::shared_ptr<T> asset;
    std::string failure;
};

// Loads `key` for the battle: awaited, kept in the battle's held content until the battle
// closes, and a failure given back rather than thrown (the registry logs it).
template <class T>
plat::task<loaded<T>> load_for_battle(plat::engine& e, battle_drawing& d, std::string key) {
    const int demora = d.frames_before_load ? d.frames_before_load(key) : 0;
    for (int i = 0; i < demora; ++i) co_await plat::next_frame{};
    auto pending = e.content().load<T>(key);
    try {
        const plat::asset_handle<T> handle = co_await pending;
        std::shared_ptr<T> asset = handle.shared();
        d.held_content.push_back(asset);
        co_return loaded<T>{std::move(asset), {}};
    } catch (const plat::content_error& error) {
        co_return loaded<T>{nullptr, error.what()};
    }
}

// The same for a load the battle needs: a failure throws load_error naming `what`.
template <class T>
plat::task<std::shared_ptr<T>> require_for_battle(plat::engine& e, battle_drawing& d,
                                                  std::string key, std::string what) {
    auto load = load_for_battle<T>(e, d, std::move(key));
    loaded<T> result = co_await load;
    if (!result.asset) throw load_error(what + " could not be loaded: " + result.failure);
    co_return std::move(result.asset);
}
