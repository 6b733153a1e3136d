/*
 * Turns the stored stamp and a clock reading into a payment and the pair to store next; bonus()
 * neither reads the clock nor saves, so its caller does both.
 */
#include "app/menu/daily_gold.h"

namespace daily_gold {

namespace {

constexpr int first_start_gold = 200;
// The highest stamp of a leap year is 365 * 24 + 23 = 8783, one below this limit.
constexpr int hours_in_longest_year = 366 * 24;

int by_hours(int horas) {
    if (horas > 24) return 100;
    if (horas >= 11) return 50;
    if (horas >= 2) return 10;
    return 0;
}

}  // namespace

clock_reading read_local(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_yday * 24 + local.tm_hour, local.tm_year + 1900};
}

outcome bonus(int previous, int previous_year, clock_reading now) {
    if (previous == -1) return {first_start_gold, now.stamp, now.year, true};
    // A stored stamp no clock gives is not the player's to lose: a new day.
    if (previous < 0 || previous >= hours_in_longest_year) return {by_hours(25), now.stamp, now.year, false};
    // Stamps restart each January, so their difference means nothing here: from 8756 to 9 is 13
    // hours over a common year's end, yet it pays 100.
    if (previous_year >= 0 && now.year > previous_year) return {by_hours(25), now.stamp, now.year, false};
    const bool set_back = (previous_year >= 0 && now.year < previous_year) || now.stamp < previous;
    if (set_back) return {0, previous, previous_year < 0 ? now.year : previous_year, false};
    return {by_hours(now.stamp - previous), now.stamp, now.year, false};
}

}  // namespace daily_gold
