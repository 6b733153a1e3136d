#pragma once

#include "app/ranking/ranking_client.h"

#include <deque>
#include <string>
#include <vector>

namespace test_support {

// A web GET that records every URL and answers from a script: the queued replies in
// order, and once they run out, nothing until the test answers what it holds.
struct scripted_web {
    explicit scripted_web(plat::main_thread_queue& q) : queue(q) {}

    plat::main_thread_queue& queue;
    std::vector<std::string> urls;
    std::deque<plat::web_response> replies;
    std::vector<plat::completion<plat::web_response>> held;

    web_get get() {
        return [this](std::string url) {
            urls.push_back(std::move(url));
            plat::completion<plat::web_response> done(queue);
            if (!replies.empty()) {
                done.succeed(replies.front());
                replies.pop_front();
            } else {
                held.push_back(done);
            }
            return done.result();
        };
    }
    void answer_held(const plat::web_response& reply) {
        for (auto& h : held) h.succeed(reply);
        held.clear();
    }
};

}  // namespace test_support
