/*
 * Reads a setting from a named file or else from the environment, and trims it.
 */
#include "platform/core/secret_setting.h"

#include "platform/core/log.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace plat {

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of white space alone gives an empty string, so the caller gets a present but empty
    // value.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<std::string> secret_setting(const std::filesystem::path& file, const char* environment_variable) {
    if (!file.empty()) {
        std::ifstream in(file);
        if (!in) {
            // A named file that fails does not fall back to the environment variable.
            log_error("cannot read the file " + file.string());
            return std::nullopt;
        }
        std::ostringstream text;
        text << in.rdbuf();
        return trimmed(text.str());
    }
    if (const char* value = std::getenv(environment_variable)) return trimmed(value);
    return std::nullopt;
}

}  // namespace plat
