#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

enum class read_outcome { ok, missing, failed };

struct file_read {
    read_outcome outcome = read_outcome::failed;
    std::string bytes;
    std::string error;  // set when failed
};

// Reads a whole file; a file that does not exist is `missing`, not a failure.
file_read read_whole_file(const std::filesystem::path& file);

// Writes a temporary file of its own beside `file` (same folder, so the rename cannot
// cross file systems; a name no other writer uses, so two processes saving at once never
// share one), flushes it to the disk, then renames it over `file`, so a crash at any point
// leaves either the old file or the new one whole. Creates the folder when needed.
// Returns the reason on failure; the old file is then untouched. `permissions` are the
// new file's mode bits (less the process's umask): 0600 keeps a secret to its owner.
std::optional<std::string> write_file_atomically(const std::filesystem::path& file,
                                                 std::string_view bytes,
                                                 unsigned permissions = 0644);

// Renames `file` to the first free "<file>.corrupt-<n>" (n from 1) and returns the new
// path, or nothing (with the reason in `error_text`) when it could not be renamed.
std::optional<std::filesystem::path> set_file_aside(const std::filesystem::path& file,
                                                    std::string& error_text);

}  // namespace plat
