#pragma once

#include <string_view>

namespace plat {

enum class log_level { debug = 0, info = 1, warning = 2, error = 3, off = 4 };

// Lines go to standard error as "[level] text". Lines below the threshold are dropped.
void set_log_level(log_level level);
log_level current_log_level();
void log(log_level level, std::string_view text);

inline void log_debug(std::string_view text) { log(log_level::debug, text); }
inline void log_info(std::string_view text) { log(log_level::info, text); }
inline void log_warning(std::string_view text) { log(log_level::warning, text); }
inline void log_error(std::string_view text) { log(log_level::error, text); }

// Routes lines to a sink instead of standard error (tests use it to read what was logged);
// pass nullptr to restore standard error.
using log_sink = void (*)(log_level level, std::string_view text);
void set_log_sink(log_sink sink);

}  // namespace plat
