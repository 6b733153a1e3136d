#pragma once

#include <memory>
#include <string>

namespace plat {

class content_registry;

namespace detail {

struct asset_record {
    std::string key;
    std::shared_ptr<void> asset;
};

}  // namespace detail

// What a content load hands back. Copies share one hold on the asset: release() lets go
// for all of them, and so does the registry's release_all(); after that get() is null.
template <class T>
class asset_handle {
public:
    asset_handle() = default;

    T* get() const { return valid() ? static_cast<T*>(record_->asset.get()) : nullptr; }
    // An owning pointer, for what must keep the asset past the handle's release (a
    // renderer drawing a loaded material); null once released.
    std::shared_ptr<T> shared() const {
        return valid() ? std::static_pointer_cast<T>(record_->asset) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    bool valid() const { return record_ && record_->asset; }
    explicit operator bool() const { return valid(); }
    const std::string& key() const {
        static const std::string none;
        return record_ ? record_->key : none;
    }

    void release() {
        if (record_) record_->asset.reset();
        record_.reset();
    }

private:
    friend class content_registry;
    std::shared_ptr<detail::asset_record> record_;
};

}  // namespace plat
