#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace plat {

// A hold on a data folder for one process: while it lives, a second process (or a second
// hold in this one) on the same folder is refused, so two copies of the game never save
// over each other's preferences. The system lets go of it when the process ends, however
// it ends.
class folder_lock {
public:
    folder_lock(folder_lock&& other) noexcept;
    folder_lock& operator=(folder_lock&& other) noexcept;
    folder_lock(const folder_lock&) = delete;
    folder_lock& operator=(const folder_lock&) = delete;
    ~folder_lock();

    // The hold on `folder` (created when missing); nothing, with the reason in `why`, when
    // another holds it or the lock file cannot be opened.
    static std::optional<folder_lock> take(const std::filesystem::path& folder, std::string& why);

private:
    explicit folder_lock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace plat
