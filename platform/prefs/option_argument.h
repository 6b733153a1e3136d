#pragma once

#include <optional>
#include <string_view>

namespace plat {

// The value of `option` when argument i of the command line names it: the next argument
// for "--option VALUE" (empty when there is none), the rest of it for "--option=VALUE";
// nothing when argument i is another one. The preferences' folders are read from the
// command line before any parser runs, so they read it the same two ways the parser does.
inline std::optional<std::string_view> option_argument(std::string_view option, int argc, const char* const* argv,
                                                       int i) {
    const std::string_view arg = argv[i];
    if (arg == option) return i + 1 < argc ? std::string_view(argv[i + 1]) : std::string_view();
    if (arg.starts_with(option) && arg.substr(option.size()).starts_with('=')) return arg.substr(option.size() + 1);
    return std::nullopt;
}

}  // namespace plat
