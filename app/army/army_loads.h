#pragma once

#include <memory>
#include <string>

#include "platform/content/content_registry.h"
#include "platform/core/engine.h"
#include "platform/core/pending.h"
#include "platform/core/task.h"

// A load of the ARMY section: the asset, or none when the key fails (the registry logs
// why), so a preview or a card goes on without it.
template <class T>
plat::task<std::shared_ptr<T>> asset_or_none(plat::pending<plat::asset_handle<T>> pending) {
    try {
        const plat::asset_handle<T> handle = co_await pending;
        co_return handle.shared();
    } catch (const plat::content_error&) {
        co_return nullptr;
    }
}

// A load started now, awaited later: loads started together arrive together.
template <class T>
plat::pending<plat::asset_handle<T>> start_load(plat::engine& e, const std::string& key) {
    return e.content().load<T>(key);
}

template <class T>
plat::task<std::shared_ptr<T>> load_or_none(plat::engine& e, std::string key) {
    auto pending = e.content().load<T>(key);
    auto asset = asset_or_none<T>(pending);
    co_return co_await asset;
}
