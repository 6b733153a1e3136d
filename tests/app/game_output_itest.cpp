#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "servers/harness/spawned_process.h"
#include "support/platform/temp_directory.h"

namespace {

// The game started headless with its output on a pipe, as a script or a CI log reads it;
// stopped by its own process id.
class headless_game {
public:
    explicit headless_game(const std::string& data_dir) {
        const srv::harness::spawned_process p =
            srv::harness::spawn_with_output(ORMGARD_GAME_EXE, {"--headless", "--data-dir", data_dir});
        pid_ = p.pid;
        reading_ = p.output;
    }
    ~headless_game() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (reading_ >= 0) ::close(reading_);
    }
    headless_game(const headless_game&) = delete;
    headless_game& operator=(const headless_game&) = delete;

    bool started() const { return pid_ > 0; }
    // What the game wrote until a line holding `what` came, or the time ran out.
    std::string read_until(const std::string& what, std::chrono::seconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (text_.find(what) == std::string::npos && std::chrono::steady_clock::now() < end) {
            pollfd p{reading_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            if (!read_some()) break;
        }
        // And whatever came with it.
        pollfd p{reading_, POLLIN, 0};
        while (::poll(&p, 1, 0) > 0 && read_some()) {
        }
        return text_;
    }
    bool running() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }

private:
    bool read_some() {
        char buffer[4096];
        const ssize_t n = ::read(reading_, buffer, sizeof buffer);
        if (n <= 0) return false;
        text_.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int reading_ = -1;
    std::string text_;
};

// A battle's first progress line reaches the reader while the battle still runs.
TEST(GameOutput, ProgressLinesAreWrittenAsTheyHappen) {
    const test_support::temp_directory folder;
    headless_game game(folder.path().string());
    ASSERT_TRUE(game.started());
    const std::string leido = game.read_until("tick 0: alive", std::chrono::seconds(60));
    EXPECT_NE(leido.find("tick 0: alive"), std::string::npos) << leido;
    EXPECT_EQ(leido.find("results:"), std::string::npos) << "the line came only with the battle's end: " << leido;
    EXPECT_TRUE(game.running()) << "the line came only when the game ended";
}

}  // namespace
