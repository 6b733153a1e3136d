#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {
class engine;
class prefs_store;
}  // namespace plat

namespace plat::device {

// What the consent stand-in does in a run.
enum class consent_mode {
    ask,           // a form asks the player once; the answer holds for later runs
    not_required,  // nobody needs to be asked here: adverts may be requested
    give,          // the form answers "consent" by itself
    refuse,        // the form answers "do not consent" by itself
    fail,          // updating the consent information reports an error
    silent,        // updating the consent information never answers
};

struct consent_settings {
    consent_mode mode = consent_mode::ask;
    // The law here asks for a way to change the answer later.
    bool privacy_options_required = true;
    // Real seconds each answer of the service takes.
    double answer_seconds = 0.3;
};

// The user's consent to adverts. A desktop has no consent service: this stand-in answers
// as a hosted one does, from its settings, and shows its forms as full-window pages
// ("consent form" or "privacy options", with the buttons "consent" and "do not consent").
// The answer is kept in `memory` (saved at once) for later runs; without one it lasts the
// run. Every answer comes later, on the main thread, from the engine's loop.
class consent_service {
public:
    using answer = std::function<void(std::optional<std::string> error)>;

    consent_service(engine& e, consent_settings settings, prefs_store* memory = nullptr);
    ~consent_service();
    consent_service(const consent_service&) = delete;
    consent_service& operator=(const consent_service&) = delete;

    // The settings hold from the next request on.
    consent_settings& settings();

    // Whether adverts may be requested with what is known so far, an earlier run's answer
    // included.
    bool can_request_ads() const;
    // Asks what this user's consent needs; `done` gets the error, if any.
    void request_consent_info_update(bool under_age_of_consent, answer done);
    // Shows the consent form when the update found one required; `dismissed` runs when the
    // player has answered it, or at once when no form is required.
    void load_and_show_consent_form_if_required(answer dismissed);
    // Whether the app must offer a way to the privacy options; false until an update has
    // answered.
    bool privacy_options_required() const;
    // The privacy options: the player answers again; `dismissed` runs after. An error when
    // they are not required.
    void show_privacy_options_form(answer dismissed);

    // What the service was asked and answered, in order ("update", "form shown", "consent
    // given", ...).
    const std::vector<std::string>& history() const;

private:
    struct state;
    std::shared_ptr<state> state_;
};

}  // namespace plat::device
