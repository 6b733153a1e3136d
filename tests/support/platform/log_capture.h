/*
 * Redirects the platform log into one static list for the lifetime of an object, so a test can
 * search what was written.
 */
#pragma once

#include "platform/core/log.h"

#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// Collects the log lines written while it lives, instead of printing them.
class log_capture {
public:
    log_capture() {
        lines().clear();
        plat::set_log_sink(&keep);
    }
    log_capture(const log_capture&) = delete;
    log_capture& operator=(const log_capture&) = delete;
    // Clears the sink without restoring an earlier one, so captures must not be nested.
    ~log_capture() { plat::set_log_sink(nullptr); }

    const std::vector<std::string>& all() const { return lines(); }
    bool contains(std::string_view text) const {
        for (const auto& line : lines()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

private:
    // keep is static and has no object to write to, hence a shared list.
    static std::vector<std::string>& lines() {
        static std::vector<std::string> kept;
        return kept;
    }
    static void keep(plat::log_level, std::string_view text) { lines().emplace_back(text); }
};

}  // namespace test_support
