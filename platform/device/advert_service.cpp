/*
 * Imitates a rewarded advert service with pages on the screen and timed answers. A load answers
 * after a delay with a numbered advert or a reason for failing; showing that advert makes a
 * playing object, which opens the page and reports clicks, the reward and the end through
 * callbacks. The service and its adverts share one advert_state, which holds the settings, the
 * load counter and a history of events. The settings choose failures, late rewards and repeated
 * ends, so an app can meet each order of events.
 */
#include "platform/device/advert_service.h"

#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/device/stand_in_screen.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace plat::device {

namespace {

constexpr vec4 advert_colour{0.05f, 0.16f, 0.22f, 1.0f};
constexpr vec4 reward_colour{0.99f, 0.80f, 0.20f, 1.0f};

// "#1" for the first advert loaded. Appended, not added: g++ 12 warns wrongly on "#" + s.
std::string advert_name(int number) {
    std::string name = "#";
    name += std::to_string(number);
    return name;
}

}  // namespace

struct advert_state {
    engine& e;
    advert_settings settings;
    std::vector<std::string> history;
    int loads = 0;

    advert_state(engine& eng, advert_settings s) : e(eng), settings(s) {}

    void note(const std::string& what) {
        history.push_back(what);
        log_info("advert stand-in: " + what);
    }
};

// One showing of an advert. It outlives the advert object, because a service may still
// tell of an advert that the app has already destroyed: a reward after the close, or a
// late second end.
struct rewarded_advert::playing : std::enable_shared_from_this<rewarded_advert::playing> {
    // Weak, so a showing does not keep the service state alive; once that is gone, note and later
    // do nothing.
    std::weak_ptr<advert_state> service;
    std::string name;  // "#1"
    // The callbacks are copied when the showing starts, so changing them on the advert afterwards
    // does not affect it.
    std::function<void()> on_clicked;
    std::function<void()> on_closed;
    std::function<void(const std::string&)> on_failed_to_show;
    std::function<void()> on_reward;
    handle<scene_object> page;
    handle<scene_object> close;
    handle<text> countdown;
    // Set when the app destroys the advert, while ended is set when the showing closes or fails.
    // Destroying alone calls no end callback.
    bool destroyed = false;
    bool ended = false;

    void note(const std::string& what) const {
        if (const std::shared_ptr<advert_state> s = service.lock()) s->note(what + " " + name);
    }

    void later(double seconds, std::function<void(playing&)> what) {
        const std::shared_ptr<advert_state> s = service.lock();
        if (!s) return;
        // The shared pointer in the callback keeps this showing alive until the step has run, even
        // if the advert object is gone by then.
        stand_in_screen::after(s->e, seconds, s, [self = shared_from_this(), what = std::move(what)] { what(*self); });
    }

    void reward() {
        note("reward");
        if (on_reward) on_reward();
    }

    // The end the app hears of, and once more later if the settings say so.
    void tell_end(const std::string& error, double repeat_after) {
        if (error.empty()) {
            if (on_closed) on_closed();
        } else if (on_failed_to_show) {
            on_failed_to_show(error);
        }
        // A negative delay means no repeat. With 2.0, the end is told again two seconds later, and
        // that call passes -1.0, so there is never a third.
        if (repeat_after < 0.0) return;
        later(repeat_after, [error](playing& p) {
            p.note(error.empty() ? "closed again" : "failed to show again");
            p.tell_end(error, -1.0);
        });
    }

    void open(advert_state& s) {
        scene_object& o = stand_in_screen::page(s.e, "rewarded advert", advert_colour);
        page = o;
        stand_in_screen::words(o, "title", "ADVERT", 64, {0.0f, 240.0f}, {1000.0f, 90.0f});
        stand_in_screen::words(o, "body",
                               "A phone plays a rewarded advert here. Watch it to the end to earn the reward.", 32,
                               {0.0f, 90.0f}, {1000.0f, 160.0f});
        countdown = stand_in_screen::words(o, "countdown", "The reward comes soon", 30, {0.0f, -40.0f}, {1000.0f, 60.0f});
        stand_in_screen::press(o, "learn more", "LEARN MORE", {0.0f, -180.0f}, {360.0f, 100.0f},
                               [self = weak_from_this()] {
                                   const std::shared_ptr<playing> p = self.lock();
                                   if (!p || p->ended) return;
                                   p->note("clicked");
                                   if (p->on_clicked) p->on_clicked();
                               });
        button& x = stand_in_screen::press(o, "close", "X", {590.0f, 310.0f}, {80.0f, 80.0f},
                                           [self = weak_from_this()] {
                                               if (const std::shared_ptr<playing> p = self.lock()) p->closed();
                                           });
        close = x.object();
        // Hidden until reward_seconds have passed, so the advert cannot be closed early with this
        // button.
        x.object().set_active(false);
        // A negative reward_after_close gives the reward while the advert is still open; zero or
        // more gives it that many seconds after the close.
        const bool reward_now = s.settings.reward_after_close < 0.0;
        later(s.settings.reward_seconds, [reward_now](playing& p) {
            if (p.destroyed || p.ended) return;
            if (reward_now) p.reward();
            // The reward callback above may have destroyed the advert and its page, so the objects
            // are looked up through their handles afterwards.
            if (text* t = p.countdown.get()) {
                t->set_content(reward_now ? "Reward earned: close the advert" : "Close the advert");
                t->set_color(reward_colour);
            }
            if (scene_object* c = p.close.get()) c->set_active(true);
        });
    }

    void remove_page() {
        const std::shared_ptr<advert_state> s = service.lock();
        if (scene_object* o = page.get(); o != nullptr && s) s->e.destroy(*o);
        page = {};
    }

    void closed() {
        if (ended) return;
        // Set before any callback runs, so a second press of the close button cannot report the
        // end twice.
        ended = true;
        remove_page();
        note("closed");
        const std::shared_ptr<advert_state> s = service.lock();
        if (!s) return;
        // Both delays are read before on_closed runs, so a callback that changes the settings does
        // not alter this ending.
        const double late_reward = s->settings.reward_after_close;
        const double repeat = s->settings.repeat_end_after;
        tell_end("", repeat);
        // Not tied to the destroyed flag: an app that destroys the advert in on_closed still gets
        // its late reward.
        if (late_reward >= 0.0) later(late_reward, [](playing& p) { p.reward(); });
    }

    void failed(const std::string& error) {
        ended = true;
        note("failed to show");
        const std::shared_ptr<advert_state> s = service.lock();
        // Without the service state there are no settings to read, so the failure is told once.
        tell_end(error, s ? s->settings.repeat_end_after : -1.0);
    }
};

rewarded_advert::rewarded_advert(std::shared_ptr<advert_state> service, int number)
    : service_(std::move(service)), number_(number) {}

rewarded_advert::~rewarded_advert() = default;

// An advert is good for one showing, and a failed attempt uses it up as well.
bool rewarded_advert::can_show() const { return !shown_ && !destroyed_; }

void rewarded_advert::show(std::function<void()> on_reward) {
    const std::string name = advert_name(number_);
    auto p = std::make_shared<playing>();
    p->service = service_;
    p->name = name;
    p->on_clicked = on_clicked;
    p->on_closed = on_closed;
    p->on_failed_to_show = on_failed_to_show;
    p->on_reward = std::move(on_reward);
    service_->note("show " + name);
    // Worked out before shown_ is set, or the first showing would be refused too.
    const bool refused = !can_show();
    shown_ = true;
    playing_ = p;
    if (refused || service_->settings.shows_fail) {
        const std::string why = refused ? "the advert was shown already or destroyed" : "the advert could not be shown";
        p->later(0.0, [why](playing& q) { q.failed(why); });
        return;
    }
    p->open(*service_);
}

void rewarded_advert::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    service_->note("destroy " + advert_name(number_));
    // An advert that was never shown has no page to remove.
    if (!playing_) return;
    playing_->destroyed = true;
    playing_->remove_page();
}

advert_service::advert_service(engine& e, advert_settings settings)
    : state_(std::make_shared<advert_state>(e, settings)) {}

advert_service::~advert_service() = default;

// Gives the live settings, so a change also reaches requests under way: loads_fail is read when
// the answer comes, not when the load is asked for.
advert_settings& advert_service::settings() { return state_->settings; }

void advert_service::initialize(std::function<void()> on_status) {
    state_->note("initialize");
    stand_in_screen::after(state_->e, state_->settings.answer_seconds, state_, [life = std::weak_ptr(state_), on_status] {
        if (const std::shared_ptr<advert_state> s = life.lock()) s->note("ready");
        on_status();
    });
}

void advert_service::load_rewarded(const std::string& unit_id, loaded done) {
    state_->note("load " + unit_id);
    stand_in_screen::after(state_->e, state_->settings.answer_seconds, state_,
                           [life = std::weak_ptr(state_), unit_id, done = std::move(done)] {
                               const std::shared_ptr<advert_state> s = life.lock();
                               if (unit_id.empty() || s->settings.loads_fail) {
                                   const std::string why = unit_id.empty() ? "no advert unit id" : "no advert to show";
                                   s->note("load failed: " + why);
                                   done(nullptr, why);
                                   return;
                               }
                               // Only successful loads take a number: a success, a failure and
                               // another success give #1 and #2.
                               const int number = ++s->loads;
                               s->note("loaded " + advert_name(number));
                               // The advert gets its own share of the state, so it can still be
                               // shown after the service object is gone.
                               done(std::shared_ptr<rewarded_advert>(new rewarded_advert(s, number)), std::nullopt);
                           });
}

const std::vector<std::string>& advert_service::history() const { return state_->history; }

}  // namespace plat::device
