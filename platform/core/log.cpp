/*
 * Filters each line by one process-wide threshold, then hands it to the installed sink or, without
 * one, prints it to standard error.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace plat {

namespace {

log_level threshold = log_level::info;
log_sink sink = nullptr;

const char* level_name(log_level level) {
    switch (level) {
        case log_level::debug: return "debug";
        case log_level::info: return "info";
        case log_level::warning: return "warning";
        case log_level::error: return "error";
        case log_level::off: break;
    }
    return "?";
}

}  // namespace

void set_log_level(log_level level) { threshold = level; }
log_level current_log_level() { return threshold; }
void set_log_sink(log_sink new_sink) { sink = new_sink; }

void log(log_level level, std::string_view text) {
    // The second test matters when the threshold is itself off: a line of level off would pass the
    // first.
    if (level < threshold || level == log_level::off) return;
    if (sink) {
        sink(level, text);
        return;
    }
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", level_name(level), static_cast<int>(text.size()),
                 text.data());
}

}  // namespace plat
