#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/prefs/prefs_store.h"
#include "profile/preference_keys.h"
#include "servers/harness/spawned_process.h"

namespace test_support {

// A headless game process that goes straight into an online battle as the player
// `profile` of the data folder `folder`, with `army` as its stored army, on the services at
// `services_url`; it writes its hash and commit logs into that player's folder. Ended by
// its own process id, and reaped, at the latest when this object goes.
class game_peer {
public:
    game_peer(const std::filesystem::path& folder, const std::string& profile, const std::string& army,
              const std::string& services_url, const std::vector<std::string>& battle)
        : player_(folder / "profiles" / profile) {
        std::filesystem::create_directories(player_);
        plat::prefs_store prefs(player_ / "prefs");
        pref::write(prefs, pref::soldados, army);
        prefs.save();
        std::vector<std::string> args = {"--headless", "--data-dir", folder.string(), "--profile", profile,
                                         "--services", services_url, "--hash-log", hash_log().string(),
                                         "--commit-log", commit_log().string(), "--battle"};
        args.insert(args.end(), battle.begin(), battle.end());
        const srv::harness::spawned_process p = srv::harness::spawn_with_output(ORMGARD_GAME_EXE, args);
        pid_ = p.pid;
        output_fd_ = p.output;
        if (output_fd_ >= 0) ::fcntl(output_fd_, F_SETFL, ::fcntl(output_fd_, F_GETFL) | O_NONBLOCK);
    }
    ~game_peer() {
        kill();
        if (output_fd_ >= 0) ::close(output_fd_);
    }
    game_peer(const game_peer&) = delete;
    game_peer& operator=(const game_peer&) = delete;

    bool started() const { return pid_ > 0 && output_fd_ >= 0; }
    std::filesystem::path hash_log() const { return player_ / "hashes.log"; }
    std::filesystem::path commit_log() const { return player_ / "commits.log"; }

    // What the process has printed so far.
    const std::string& output() {
        read_output();
        return output_;
    }

    // Whether `condition` held before `limit` passed; the output is read meanwhile.
    bool wait_for(const std::function<bool()>& condition, std::chrono::seconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            read_output();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // The exit code once the process has ended by itself within `limit`.
    std::optional<int> wait_exit(std::chrono::seconds limit) {
        wait_for([this] { return reaped(); }, limit);
        read_output();
        return exit_code_;
    }

    void kill() {
        if (pid_ <= 0 || reaped()) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

    static std::string file_text(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    bool reaped() {
        if (exit_code_) return true;
        if (pid_ <= 0) return false;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
    }

    void read_output() {
        if (output_fd_ < 0) return;
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(output_fd_, buffer, sizeof buffer);
            if (got <= 0) return;
            output_.append(buffer, static_cast<std::size_t>(got));
        }
    }

    std::filesystem::path player_;
    pid_t pid_ = -1;
    int output_fd_ = -1;
    std::string output_;
    std::optional<int> exit_code_;
};

}  // namespace test_support
