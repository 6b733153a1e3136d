#pragma once

#include <array>
#include <optional>

namespace CLI {
class App;
}

// The development tools the game executable runs instead of the game: `ormgard tools
// portraits|frames|grass|resolution|primitives`.
enum class tool_kind { portraits, frames, grass, resolution, primitives };

struct tool_request {
    tool_kind kind = tool_kind::portraits;
    int map = 1;  // grass: the battlefield
};

// The "tools" command and its tools on the game's command line.
class tool_commands {
public:
    // Options given after a tool still reach the game's command line.
    explicit tool_commands(CLI::App& cli);
    // Once parsed: the tool asked for, if any.
    std::optional<tool_request> chosen() const;
    CLI::App& tools() const { return *tools_; }

private:
    CLI::App* tools_;
    std::array<CLI::App*, 5> commands_{};
    int map_ = 1;
};
