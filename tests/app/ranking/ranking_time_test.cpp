/*
 * Checks how a calendar time becomes an hour or minute count, and how the age of such a stamp
 * decides whether cached data still serves. Stamps restart with the year, so an age can be
 * negative.
 */
#include "app/ranking/ranking_time.h"

#include <gtest/gtest.h>

namespace {

std::tm at(int yday, int hour, int minute) {
    std::tm t{};
    t.tm_yday = yday;
    t.tm_hour = hour;
    t.tm_min = minute;
    return t;
}

TEST(RankingTime, StampsCountFromTheStartOfTheYear) {
    // Minutes are dropped, so 00:59 is still hour 0; below, 2 * 24 + 5 = 53.
    EXPECT_EQ(hour_stamp(at(0, 0, 59)), 0);
    EXPECT_EQ(hour_stamp(at(2, 5, 0)), 53);
    EXPECT_EQ(minute_stamp(at(2, 5, 7)), 2 * 1440 + 5 * 60 + 7);
    EXPECT_EQ(minute_stamp(at(365, 23, 59)), 365 * 1440 + 23 * 60 + 59);
}

TEST(RankingTime, EachCacheHasItsOwnFreshness) {
    struct freshness_case {
        const char* what;
        std::int32_t stamp;
        std::int32_t now;
        bool upload_due;
        bool page_fresh;
        bool hourly_fresh;
    };
    // With age as now minus stamp, a page is fresh up to 1, the hourly list up to 5, and an upload
    // is due from 24. A negative age is stale, and so is stamp -1, even at now 0 where its age
    // would be 1.
    const freshness_case cases[] = {
        {"never stored", -1, 100, true, false, false},
        {"never stored, first hour of the year", -1, 0, true, false, false},
        {"just now", 100, 100, false, true, true},
        {"one unit ago", 100, 101, false, true, true},
        {"two units ago", 100, 102, false, false, true},
        {"five units ago", 100, 105, false, false, true},
        {"six units ago", 100, 106, false, false, false},
        {"23 units ago", 100, 123, false, false, false},
        {"24 units ago", 100, 124, true, false, false},
        {"a stamp from last year", 8700, 3, true, false, false},
        {"a clock set back", 100, 90, true, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(upload_due(c.stamp, c.now), c.upload_due) << c.what;
        EXPECT_EQ(page_fresh(c.stamp, c.now), c.page_fresh) << c.what;
        EXPECT_EQ(hourly_fresh(c.stamp, c.now), c.hourly_fresh) << c.what;
    }
}

}  // namespace
