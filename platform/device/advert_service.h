#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {
class engine;
}

namespace plat::device {

// What the advert stand-in does in a run.
struct advert_settings {
    bool loads_fail = false;  // every load answers without an advert
    bool shows_fail = false;  // a loaded advert fails to be shown
    // Real seconds the initialisation and each load take.
    double answer_seconds = 0.5;
    // Real seconds an advert plays before its reward is earned and its close button shows.
    double reward_seconds = 5.0;
    // At or above 0: the reward comes that many seconds after the close, not before it.
    double reward_after_close = -1.0;
    // At or above 0: the end of an advert (closed or failed to show) is told once more,
    // that many seconds later, as a service's late event would be.
    double repeat_end_after = -1.0;
};

struct advert_state;

// A loaded rewarded advert. Its events run on the main thread; set them before `show`.
class rewarded_advert {
public:
    std::function<void()> on_clicked;
    std::function<void()> on_closed;  // the player closed the full-window advert
    std::function<void(const std::string& error)> on_failed_to_show;

    ~rewarded_advert();
    rewarded_advert(const rewarded_advert&) = delete;
    rewarded_advert& operator=(const rewarded_advert&) = delete;

    // Its number in the service's history ("#1" is the first advert loaded).
    int number() const { return number_; }
    // An advert shows once, and not after it is destroyed.
    bool can_show() const;
    // Plays the advert over the whole window; `on_reward` runs when the player has earned
    // the reward.
    void show(std::function<void()> on_reward);
    // Takes its page off the window. A destroyed advert tells nothing more, but what the
    // settings make late: a reward after the close, a repeated end.
    void destroy();

private:
    friend class advert_service;
    struct playing;
    rewarded_advert(std::shared_ptr<advert_state> service, int number);

    std::shared_ptr<advert_state> service_;
    int number_;
    bool shown_ = false;
    bool destroyed_ = false;
    std::shared_ptr<playing> playing_;
};

// The advertising service's rewarded adverts. A desktop has no advertising service: this
// stand-in answers as a hosted one does, from its settings, and plays an advert as a
// full-window page ("rewarded advert") whose "learn more" button is the advert's click and
// whose "close" button shows once the reward is earned. Its answers come later, on the
// main thread, from the engine's loop; it must not outlive the engine.
class advert_service {
public:
    using loaded = std::function<void(std::shared_ptr<rewarded_advert> advert, std::optional<std::string> error)>;

    explicit advert_service(engine& e, advert_settings settings = {});
    ~advert_service();
    advert_service(const advert_service&) = delete;
    advert_service& operator=(const advert_service&) = delete;

    // The settings hold from the next request on.
    advert_settings& settings();

    // `on_status` runs once the service is ready, for each call.
    void initialize(std::function<void()> on_status);
    // A rewarded advert for the unit; an empty unit id is refused.
    void load_rewarded(const std::string& unit_id, loaded done);

    // What the service was asked and told, in order ("initialize", "load unit", "loaded
    // #1", "show #1", "reward #1", "closed #1", "destroy #1", ...).
    const std::vector<std::string>& history() const;

private:
    std::shared_ptr<advert_state> state_;
};

}  // namespace plat::device
