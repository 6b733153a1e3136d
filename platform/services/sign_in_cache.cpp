#include "platform/services/sign_in_cache.h"

#include "platform/core/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace plat {

std::optional<stored_sign_in> load_sign_in(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("playerId") || !j.contains("token") ||
        !j["playerId"].is_string() || !j["token"].is_string()) {
        log_warning("the stored sign-in is unreadable; signing in afresh");
        return std::nullopt;
    }
    return stored_sign_in{j["playerId"], j["token"]};
}

bool save_sign_in(const std::filesystem::path& file, const stored_sign_in& sign_in) {
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) {
        log_warning("cannot keep the sign-in of this profile");
        return false;
    }
    const std::string text = nlohmann::json{{"playerId", sign_in.player_id}, {"token", sign_in.token}}.dump();
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    std::error_code failed;
    if (written) std::filesystem::rename(temporary, file, failed);
    if (!written || failed) {
        std::filesystem::remove(temporary, ignored);
        log_warning("cannot keep the sign-in of this profile");
        return false;
    }
    return true;
}

}  // namespace plat
