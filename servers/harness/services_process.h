#pragma once

#include "servers/harness/server_process.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace srv::harness {

// A file name of its own under the system's temporary folder; the file and SQLite's
// companions of it are removed with it.
class scratch_database {
public:
    scratch_database() {
        static std::atomic<int> count{0};
        path_ = std::filesystem::temp_directory_path() /
                ("ormgard-" + std::to_string(::getpid()) + "-" + std::to_string(count++) + ".db");
    }
    ~scratch_database() {
        std::error_code ignored;
        for (const char* end : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(path_.string() + end, ignored);
    }
    scratch_database(const scratch_database&) = delete;
    scratch_database& operator=(const scratch_database&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// ormgard-services started for a test or a benchmark with an accounts file of its own,
// gone with it, unless the arguments name one with "--accounts".
class services_process : private scratch_database, public server_process {
public:
    services_process(const std::string& exe, std::vector<std::string> args,
                     const std::map<std::string, std::string>& extra_env = {})
        : scratch_database(), server_process(exe, with_accounts(std::move(args), path()), extra_env) {}

private:
    static std::vector<std::string> with_accounts(std::vector<std::string> args, const std::filesystem::path& file) {
        for (const auto& a : args) {
            if (a == "--accounts") return args;
        }
        args.push_back("--accounts");
        args.push_back(file.string());
        return args;
    }
};

}  // namespace srv::harness
