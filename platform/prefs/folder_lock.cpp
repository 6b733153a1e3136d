/*
 * Holds a folder through a flock on a file inside it. The open descriptor is the hold: a move
 * passes it on and leaves -1 behind, and closing it lets go. The lock file stays on disk
 * afterwards, so its presence alone does not mean the folder is in use.
 */
#include "platform/prefs/folder_lock.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace plat {

namespace {

constexpr const char* lock_file_name = "ormgard.lock";

}  // namespace

folder_lock::folder_lock(folder_lock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

folder_lock& folder_lock::operator=(folder_lock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

folder_lock::~folder_lock() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<folder_lock> folder_lock::take(const std::filesystem::path& folder, std::string& why) {
    std::error_code made;
    // The error is not looked at here: if the folder could not be made, the open below fails and
    // gives the reason.
    std::filesystem::create_directories(folder, made);
    const std::filesystem::path file = folder / lock_file_name;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        why = "cannot open " + file.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // The lock belongs to this open file: a second open, in this process or another, is
    // refused until this one closes.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno before the message is built.
        const int error = errno;
        ::close(fd);
        why = error == EWOULDBLOCK ? "another copy of the game is using " + folder.string()
                                   : "cannot lock " + file.string() + ": " + std::strerror(error);
        return std::nullopt;
    }
    return folder_lock(fd);
}

}  // namespace plat
