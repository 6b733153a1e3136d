#pragma once

namespace plat::device {

// Whether the internet can be reached, as a phone's network state tells it. The game
// asks before every online step; each in-memory test player answers for itself.
class reachability {
public:
    virtual ~reachability() = default;
    virtual bool internet_reachable() const = 0;
};

// A desktop has no such state to read: the stand-in answers what its switch says,
// reachable unless a test turns it off.
class reachability_switch final : public reachability {
public:
    bool internet_reachable() const override { return reachable_; }
    void set_internet_reachable(bool reachable) { reachable_ = reachable; }

private:
    bool reachable_ = true;
};

// The process's own reachability.
reachability_switch& device_reachability();

}  // namespace plat::device
