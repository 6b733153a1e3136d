#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

// The local time stamps the ranking's caches keep, and when each cache is stale. Both
// stamps jump back at the new year; the unsigned differences then read as stale.

// Where the client reads the local time from; tests set their own.
using local_time_source = std::function<std::tm()>;
std::tm system_local_time();

// Day of the year x 24 + hour.
std::int32_t hour_stamp(const std::tm& local);
// Day of the year x 1440 + hour x 60 + minute.
std::int32_t minute_stamp(const std::tm& local);

// The daily upload is due when it never ran (-1) or its hour stamp is more than 23 hours old.
bool upload_due(std::int32_t stamp, std::int32_t now_hours);
// A cached ranking page is reused while it is of the current or the previous hour.
bool page_fresh(std::int32_t stamp, std::int32_t now_hours);
// The cached hourly list is reused unless it is unset (-1) or more than 5 minutes old.
bool hourly_fresh(std::int32_t stamp, std::int32_t now_minutes);
