#pragma once

#include <memory>

namespace plat {

// A weak reference to a scene object, a component or a scene: it reads as empty once its
// target has been destroyed, so holding one across frames is always safe.
// T needs a `life()` that gives the target's life token.
template <class T>
class handle {
public:
    handle() = default;
    handle(T& target) : target_(&target), life_(target.life()) {}
    handle(T* target) {
        if (target) *this = handle(*target);
    }
    template <class U>
    handle(const handle<U>& other) : target_(other.target_), life_(other.life_) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }

private:
    template <class U>
    friend class handle;
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace plat
