#pragma once

#include "platform/core/component.h"
#include "platform/core/engine.h"

#include <string>
#include <vector>

namespace test_support {

// A component that writes "<tag> <callback>" into a shared list for every callback the
// loop makes, so tests can check which callbacks ran and in what order.
class call_recorder : public plat::copyable_component<call_recorder> {
public:
    call_recorder(std::vector<std::string>& calls, std::string tag)
        : calls_(&calls), tag_(std::move(tag)) {}

    int value = 0;
    int fixed_steps = 0;
    float fixed_delta_seen = 0.0f;

protected:
    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void fixed_update() override {
        ++fixed_steps;
        fixed_delta_seen = engine().time().delta_time();
        note("fixed");
    }
    void update() override { note("update"); }
    void late_update() override { note("late"); }
    void on_destroy() override { note("destroy"); }

private:
    void note(const char* what) { calls_->push_back(tag_ + " " + what); }
    std::vector<std::string>* calls_;
    std::string tag_;
};

inline int count_of(const std::vector<std::string>& calls, const std::string& call) {
    int n = 0;
    for (const auto& c : calls) n += c == call ? 1 : 0;
    return n;
}

}  // namespace test_support
