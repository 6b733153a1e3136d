/*
 * Turns baked vertex positions into frame file text by appending to one string, from frames down
 * to vertices and coordinates, and builds the path that text is stored under.
 */
#include "battle/render/tools/frame_file.h"

#include "battle/render/tools/tool_output.h"

#include <charconv>
#include <string_view>

namespace tools {

namespace {

void append_coordinate(std::string& text, float value) {
    // The largest float has 39 digits before the point, so with sign, point and two decimals at
    // most 43 characters are needed.
    char digits[64];
    const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 2);
    std::string_view shown(digits, static_cast<std::size_t>(written.ptr - digits));
    // A value such as -0.004 rounds to -0.00; dropping the sign gives the same text as for 0.004.
    if (shown == "-0.00") shown.remove_prefix(1);
    text.append(shown);
}

}  // namespace

void append_vertex(std::string& text, plat::vec3 v) {
    text.push_back('(');
    append_coordinate(text, v.x);
    text.append(", ");
    append_coordinate(text, v.y);
    text.append(", ");
    append_coordinate(text, v.z);
    text.push_back(')');
}

std::string frame_text(std::span<const std::vector<plat::vec3>> frames) {
    std::string text;
    for (std::size_t f = 0; f < frames.size(); ++f) {
        if (f > 0) text.push_back('*');
        for (std::size_t i = 0; i < frames[f].size(); ++i) {
            if (i > 0) text.push_back('_');
            append_vertex(text, frames[f][i]);
        }
    }
    return text;
}

std::filesystem::path frame_file_path(const std::filesystem::path& data_dir, int tipo, int fraccion, int state) {
    return resources_folder(data_dir) / "animaciones" /
           (std::to_string(tipo) + "-" + std::to_string(fraccion) + "-" + std::to_string(state) + ".fra");
}

}  // namespace tools
