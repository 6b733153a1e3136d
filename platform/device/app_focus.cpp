/*
 * Keeps focus listeners in one process-wide map and, when focus returns, runs them in the order of
 * their ids.
 */
#include "platform/device/app_focus.h"

#include <map>
#include <utility>
#include <vector>

namespace plat::device {

namespace {

struct focus_listeners {
    focus_listener_id next = 1;
    std::map<focus_listener_id, std::function<void()>> by_id;
};

focus_listeners& listeners() {
    static focus_listeners all;
    return all;
}

}  // namespace

focus_listener_id on_focus_regained(std::function<void()> listener) {
    focus_listeners& l = listeners();
    // Ids start at 1 and count up without reuse, so an id already removed matches nothing later.
    const focus_listener_id id = l.next++;
    l.by_id.emplace(id, std::move(listener));
    return id;
}

void remove_focus_listener(focus_listener_id id) { listeners().by_id.erase(id); }

void notify_focus_regained() {
    // A listener may remove itself or others while it runs.
    std::vector<focus_listener_id> ids;
    // A listener added during the round is not among these ids and first runs in the next one.
    for (const auto& [id, listener] : listeners().by_id) ids.push_back(id);
    for (const focus_listener_id id : ids) {
        const auto found = listeners().by_id.find(id);
        if (found != listeners().by_id.end()) found->second();
    }
}

}  // namespace plat::device
