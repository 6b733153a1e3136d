#pragma once

#include <ctime>

// The main menu's daily gold bonus, by hour stamps (local day of the year x 24 + hour):
// each menu start pays for the hours since the previous one.
namespace daily_gold {

struct clock_reading {
    int stamp = 0;  // hour stamp
    int year = 0;   // local year
};
clock_reading read_local(std::time_t now);

struct outcome {
    int bonus = 0;
    int date = 0;  // the stamp to store
    int year = 0;  // the year to store
    bool first_start = false;
};

// The bonus for a menu start at `now` after one at `previous` (-1: none yet) in
// `previous_year` (-1: not stored): 200 on the first start; then by the hours since, 100
// above 24, 50 from 11, 10 from 2, nothing below. A stamp below the stored one is a new
// year (100) only when the year has moved on; a clock set back pays nothing and keeps the
// later stamp, so setting it forward again pays nothing either.
outcome bonus(int previous, int previous_year, clock_reading now);

}  // namespace daily_gold
