#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace plat {

// The handlers of one widget event, called in the order they were added. A handler may
// add or remove handlers; the change counts from the next event.
template <class... Args>
class listeners {
public:
    using handler = std::function<void(Args...)>;

    void add(handler h) {
        if (h) handlers_.push_back(std::move(h));
    }
    void remove_all() { handlers_.clear(); }

    void call(Args... args) const {
        const std::vector<handler> now = handlers_;
        for (const handler& h : now) h(args...);
    }

private:
    std::vector<handler> handlers_;
};

}  // namespace plat
