#pragma once

#include <memory>
#include <string>

#include "platform/content/content_registry.h"
#include "platform/core/engine.h"
#include "platform/core/task.h"

// A load of the ARMY section: the asset, or none when the key fails (the registry logs
// why), so a preview or a card goes on without it.
template <class T>
plat::task<std::shared_ptr<T>> load_or_none(plat::engine& e, std::string key) {
    auto pending = e.content().load<T>(key);
    try {
        const plat::asset_handle<T> handle = co_await pending;
        co_return handle.shared();
    } catch (const plat::content_error&) {
        co_return nullptr;
    }
}
