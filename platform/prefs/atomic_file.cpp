/*
 * Reads, replaces and renames whole files through POSIX descriptors and std::filesystem. A
 * replacement keeps a fixed order: make the folder, create the temporary, write, fsync and close
 * it, rename it over the target, then sync the folder. Once the temporary exists, a failure up to
 * and including the rename unlinks it and comes back as text. Descriptors sit in an owning
 * wrapper, so early returns close them.
 */
#include "platform/prefs/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace plat {

namespace {

// Reads errno, so it must run before any other call that can change it, such as the unlink in
// write_file_atomically.
std::string errno_text(std::string_view what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// Closes the descriptor on every path out; `release` hands it back for a checked close.
class file_descriptor {
public:
    explicit file_descriptor(int fd) : fd_(fd) {}
    // Moving leaves -1 in the source, so only one of the two closes the descriptor.
    file_descriptor(file_descriptor&& other) noexcept : fd_(other.release()) {}
    file_descriptor(const file_descriptor&) = delete;
    file_descriptor& operator=(const file_descriptor&) = delete;
    ~file_descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// write may take fewer bytes than asked, so the loop drops what was taken and goes on with the
// rest; a call interrupted by a signal (EINTR) is simply repeated.
bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Creates a temporary file beside `file` that no one else has: named after this process
// and a running count, and created exclusively, so a name taken by another writer (or left
// by a crash) is passed over.
file_descriptor create_temporary(const std::filesystem::path& file,
                                 std::filesystem::path& temporary, unsigned permissions) {
    // Shared by all threads of the process; being atomic, it hands two concurrent saves different
    // numbers.
    static std::atomic<unsigned> count{0};
    for (int attempt = 0; attempt < 1000; ++attempt) {
        temporary = file;
        temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(count++);
        file_descriptor fd(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions));
        // Only a taken name leads to another try. Any other error ends the search at once, with
        // errno left for the caller's message.
        if (fd.valid() || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return file_descriptor(-1);
}

// The fsync has to come before the caller's rename: otherwise a crash could leave the final name
// on data that never reached the disk.
std::optional<std::string> write_and_sync(file_descriptor fd,
                                          const std::filesystem::path& temporary,
                                          std::string_view bytes) {
    if (!write_all(fd.get(), bytes)) return errno_text("cannot write", temporary);
    if (::fsync(fd.get()) != 0) return errno_text("cannot flush", temporary);
    // Released first, so the destructor does not close the same number again after another thread
    // may have been given it.
    if (::close(fd.release()) != 0) return errno_text("cannot close", temporary);
    return std::nullopt;
}

// Makes the rename itself durable; the data is already safe, so a failure here is harmless.
void sync_folder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which means the current folder.
    file_descriptor fd(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) ::fsync(fd.get());
}

}  // namespace

file_read read_whole_file(const std::filesystem::path& file) {
    // The outcome starts as failed and turns to ok only after the end of the file is reached;
    // after a read error, bytes may hold the part read so far.
    file_read result;
    file_descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        result.outcome = errno == ENOENT ? read_outcome::missing : read_outcome::failed;
        result.error = errno_text("cannot open", file);
        return result;
    }
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            result.error = errno_text("cannot read", file);
            return result;
        }
        result.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    result.outcome = read_outcome::ok;
    return result;
}

std::optional<std::string> write_file_atomically(const std::filesystem::path& file,
                                                 std::string_view bytes, unsigned permissions) {
    const std::filesystem::path folder = file.parent_path();
    if (!folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) return "cannot create the folder " + folder.string() + ": " + error.message();
    }
    std::filesystem::path temporary;
    file_descriptor fd = create_temporary(file, temporary, permissions);
    if (!fd.valid()) return errno_text("cannot create", temporary);
    if (auto error = write_and_sync(std::move(fd), temporary, bytes)) {
        ::unlink(temporary.c_str());
        return error;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        std::string error = errno_text("cannot replace", file);
        ::unlink(temporary.c_str());
        return error;
    }
    sync_folder(folder);
    return std::nullopt;
}

std::optional<std::filesystem::path> set_file_aside(const std::filesystem::path& file,
                                                    std::string& error_text) {
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        std::error_code error;
        // symlink_status does not follow links, so even a dangling link counts as a taken name and
        // is not replaced by the rename. With .corrupt-1 and .corrupt-2 present, the file becomes
        // .corrupt-3.
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, error))) continue;
        std::filesystem::rename(file, aside, error);
        if (!error) return aside;
        error_text = "cannot rename it to " + aside.string() + ": " + error.message();
        return std::nullopt;
    }
    error_text = "no free name to set it aside under";
    return std::nullopt;
}

}  // namespace plat
