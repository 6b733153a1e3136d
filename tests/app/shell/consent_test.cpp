#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/prefs/prefs_store.h"
#include "shell_rig.h"
#include "support/platform/temp_directory.h"

namespace {

using plat::device::consent_mode;
using shell_test::shell_rig;

bool told(const shell_rig& r, const std::string& what) {
    const std::vector<std::string>& h = r.consent_service.history();
    return std::find(h.begin(), h.end(), what) != h.end();
}

// Seconds after the service was asked until the intro starts, or -1 within 20 s.
double seconds_to_intro(shell_rig& r) {
    for (int frame = 0; frame < 1000; ++frame) {
        if (r.t().esperacarga) return frame * 0.02;
        r.frames(1);
    }
    return -1.0;
}

// Every answer of the consent step starts the intro at once, and only an answer that
// allows adverts allows them; a form waits for the player, whose tap is the answer; a
// service that never answers leaves the intro to the 15-second time-out.
TEST(Consent, EachAnswerOfTheServiceStartsTheIntroAndDecidesTheAdverts) {
    struct row {
        const char* name;
        consent_mode mode;
        const char* tap;  // the player's answer on the form, if one is shown
        bool form;
        bool anuncios;
        bool timed_out;
    };
    const row rows[] = {
        {"not required", consent_mode::not_required, nullptr, false, true, false},
        {"the player consents", consent_mode::ask, "consent form/consent", true, true, false},
        {"the player refuses", consent_mode::ask, "consent form/do not consent", true, false, false},
        {"a form that consents", consent_mode::give, nullptr, true, true, false},
        {"a form that refuses", consent_mode::refuse, nullptr, true, false, false},
        {"the update fails", consent_mode::fail, nullptr, false, false, false},
        {"no answer", consent_mode::silent, nullptr, false, false, true},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        shell_rig r({c.mode, true, 0.1});
        ASSERT_TRUE(r.run_until([&] { return r.consent_asked(); }));
        EXPECT_TRUE(told(r, "update")) << "asked as of the age of consent";
        if (c.tap != nullptr) {
            ASSERT_TRUE(r.run_until([&] { return told(r, "consent form shown"); }));
            r.frames(250);
            EXPECT_FALSE(r.t().esperacarga) << "the form waits for the player";
            ASSERT_TRUE(r.ui.tap(c.tap));
            r.frames(1);
            EXPECT_EQ(plat::find_by_path(r.e(), "consent form"), nullptr);
        }
        const double seconds = seconds_to_intro(r);
        if (c.timed_out) {
            EXPECT_NEAR(seconds, 15.0, 0.1);
        } else {
            EXPECT_GE(seconds, 0.0);
            EXPECT_LT(seconds, 1.0);
        }
        EXPECT_EQ(told(r, "consent form shown"), c.form);
        EXPECT_EQ(r.t().anuncios, c.anuncios);
        EXPECT_TRUE(r.run_until([&] { return r.intro().empezada; }));
    }
}

// The answer holds for later runs: a consent given earlier allows adverts from the start,
// before this run's service has answered; one refused earlier shows no form again and
// the intro starts at once, though the service neither allows adverts nor asks.
TEST(Consent, AnAnswerGivenInAnEarlierRunHolds) {
    for (const bool consents : {true, false}) {
        SCOPED_TRACE(consents ? "consented" : "refused");
        test_support::temp_directory folder;
        {
            plat::prefs_store memory(folder.path() / "consent");
            shell_rig r({consent_mode::ask, true, 0.1}, &memory);
            EXPECT_FALSE(r.t().anuncios);
            ASSERT_TRUE(r.run_until([&] { return told(r, "consent form shown"); }));
            ASSERT_TRUE(r.ui.tap(consents ? "consent form/consent" : "consent form/do not consent"));
        }
        plat::prefs_store memory(folder.path() / "consent");
        shell_rig r({consent_mode::ask, true, 0.1}, &memory);
        EXPECT_EQ(r.t().anuncios, consents) << "before the service is asked";
        ASSERT_TRUE(r.run_until([&] { return r.consent_asked(); }));
        EXPECT_GE(seconds_to_intro(r), 0.0);
        EXPECT_LT(r.e().time().real_time_since_startup(), 5.0);
        EXPECT_FALSE(told(r, "consent form shown"));
        EXPECT_EQ(r.t().anuncios, consents);
    }
}

}  // namespace
