/*
 * Answers consent requests from the settings and keeps the player's answer, in memory and, when a
 * store is given, across runs. An update has to come first: it decides whether the consent form is
 * required and unlocks the privacy options. Both forms go through one page opener, whose buttons
 * or timer close the page, store the answer and then call back. Delayed work and page buttons hold
 * the shared state weakly, so they do nothing once the service is gone.
 */
#include "platform/device/consent_service.h"

#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/device/stand_in_screen.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/text.h"

namespace plat::device {

namespace {

// What the player answered, as the memory keeps it.
enum class status : int { unknown = 0, not_required = 1, given = 2, refused = 3 };

constexpr const char* memory_key = "consent";
constexpr vec4 form_colour{0.93f, 0.94f, 0.96f, 1.0f};
constexpr vec4 form_text{0.10f, 0.12f, 0.16f, 1.0f};

}  // namespace

struct consent_service::state : std::enable_shared_from_this<consent_service::state> {
    engine& e;
    consent_settings settings;
    prefs_store* memory;
    status answer = status::unknown;
    bool updated = false;
    bool form_required = false;
    handle<scene_object> form;
    std::vector<std::string> history;

    state(engine& eng, consent_settings s, prefs_store* m) : e(eng), settings(s), memory(m) {
        if (memory != nullptr) {
            const int kept = memory->get_int(memory_key, 0);
            // A stored number outside 0 to 3 is ignored and the answer stays unknown: 2 is read as
            // given, while 7 leads to a form at the next update in ask mode.
            if (kept >= 0 && kept <= static_cast<int>(status::refused)) answer = static_cast<status>(kept);
        }
    }

    void note(const std::string& what) {
        history.push_back(what);
        log_info("consent stand-in: " + what);
    }

    void keep(status s) {
        answer = s;
        if (memory == nullptr) return;
        memory->set_int(memory_key, static_cast<int>(s));
        memory->save();
    }

    // Does nothing when no page is open, as when the timed answer comes after the player has
    // already pressed a button. The handle is emptied and the answer saved before the callback, so
    // the callback can open another form at once and sees the new answer in can_request_ads.
    void close_form(status s, const consent_service::answer& dismissed) {
        scene_object* page = form.get();
        if (page == nullptr) return;
        e.destroy(*page);
        form = {};
        // Either form settles the question, so an answer in the privacy options also stops the
        // consent form from being shown until an update requires it again.
        form_required = false;
        keep(s);
        note(s == status::given ? "consent given" : "consent refused");
        dismissed(std::nullopt);
    }

    // One page for both forms: the player consents or does not; in the modes that answer
    // by themselves the page closes with that answer after the service's delay.
    void open_form(const std::string& name, const std::string& title, consent_service::answer dismissed) {
        // One page at a time: a second request gets its error at once and leaves the open page as
        // it is.
        if (form.get() != nullptr) {
            dismissed("a form is already shown");
            return;
        }
        note(name + " shown");
        scene_object& page = stand_in_screen::page(e, name, form_colour);
        form = page;
        stand_in_screen::words(page, "title", title, 48, {0.0f, 220.0f}, {1100.0f, 80.0f}).set_color(form_text);
        stand_in_screen::words(page, "question",
                               "This app and its advertising partners would like to use your data to show you "
                               "adverts. You can change your answer later in the privacy options.",
                               30, {0.0f, 60.0f}, {1000.0f, 200.0f})
            .set_color(form_text);
        // The page's buttons keep this pointer, so it is weak: a page still open does not keep the
        // state alive after its service.
        const std::weak_ptr<state> life = weak_from_this();
        const auto answering = [life, dismissed](status s) {
            return [life, dismissed, s] {
                if (const std::shared_ptr<state> alive = life.lock()) alive->close_form(s, dismissed);
            };
        };
        stand_in_screen::press(page, "consent", "CONSENT", {-220.0f, -170.0f}, {380.0f, 100.0f}, answering(status::given));
        stand_in_screen::press(page, "do not consent", "DO NOT CONSENT", {220.0f, -170.0f}, {380.0f, 100.0f},
                               answering(status::refused));
        // The page and its working buttons appear in these modes too, so a player can still answer
        // before the delay ends.
        if (settings.mode == consent_mode::give || settings.mode == consent_mode::refuse) {
            const status s = settings.mode == consent_mode::give ? status::given : status::refused;
            stand_in_screen::after(e, settings.answer_seconds, life, answering(s));
        }
    }
};

consent_service::consent_service(engine& e, consent_settings settings, prefs_store* memory)
    : state_(std::make_shared<state>(e, settings, memory)) {}

consent_service::~consent_service() = default;

consent_settings& consent_service::settings() { return state_->settings; }

bool consent_service::can_request_ads() const {
    return state_->answer == status::given || state_->answer == status::not_required;
}

void consent_service::request_consent_info_update(bool under_age_of_consent, answer done) {
    state& s = *state_;
    // The age flag changes only this history line; the answer does not depend on it.
    s.note(under_age_of_consent ? "update, under the age of consent" : "update");
    // The callback is dropped here, and what an earlier update found stays in force.
    if (s.settings.mode == consent_mode::silent) return;
    const std::weak_ptr<state> life = state_;
    stand_in_screen::after(s.e, s.settings.answer_seconds, life, [life, done = std::move(done)] {
        // The delay helper runs this only while the state lives, so the lock succeeds. Holding the
        // pointer keeps the state valid to the end even if the callback destroys the service.
        const std::shared_ptr<state> k = life.lock();
        // The mode is read when the delay has ended, not when the update was asked.
        switch (k->settings.mode) {
            // A failure leaves the earlier findings alone, so privacy options unlocked by a
            // previous update stay available.
            case consent_mode::fail:
                k->note("update failed");
                done("the consent information could not be updated");
                return;
            case consent_mode::not_required:
                k->updated = true;
                k->form_required = false;
                // This replaces an earlier given or refused, in the store as well.
                k->keep(status::not_required);
                k->note("consent not required");
                break;
            default:
                k->updated = true;
                // A kept not_required counts as unanswered, since the player was never asked. With
                // 1 in the store, an update in ask mode requires the form; with 3, refused, the
                // answer stands and no form is needed.
                k->form_required = k->answer == status::unknown || k->answer == status::not_required;
                k->note(k->form_required ? "form required" : "answer kept");
                break;
        }
        done(std::nullopt);
    });
}

void consent_service::load_and_show_consent_form_if_required(answer dismissed) {
    // Before the first update this is false as well, so the callback then runs at once, without an
    // error and without a page.
    if (!state_->form_required) {
        state_->note("no form");
        dismissed(std::nullopt);
        return;
    }
    state_->open_form("consent form", "YOUR CONSENT TO ADVERTS", std::move(dismissed));
}

bool consent_service::privacy_options_required() const {
    return state_->settings.privacy_options_required && state_->updated;
}

void consent_service::show_privacy_options_form(answer dismissed) {
    if (!privacy_options_required()) {
        state_->note("privacy options not required");
        dismissed("the privacy options are not required here");
        return;
    }
    state_->open_form("privacy options", "PRIVACY OPTIONS", std::move(dismissed));
}

const std::vector<std::string>& consent_service::history() const { return state_->history; }

}  // namespace plat::device
