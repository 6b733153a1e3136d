/*
 * Ties a uniquely named folder to an object's lifetime, so tests can write files without clashing
 * or leaving them behind.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace test_support {

// A fresh folder under the system's temporary folder, removed with everything in it.
class temp_directory {
public:
    temp_directory() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ormgard-test-XXXXXX").string();
        // mkdtemp writes the real name over the six X characters, so pattern holds the folder's
        // path only after this call.
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create " + pattern);
        path_ = pattern;
    }
    temp_directory(const temp_directory&) = delete;
    temp_directory& operator=(const temp_directory&) = delete;
    ~temp_directory() {
        // With an error_code a failed removal cannot throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace test_support
