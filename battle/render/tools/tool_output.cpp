/*
 * Sends tool files to disk and keeps the tally of what was written and what failed, with PNG
 * pictures going through the same write as text and failures passing through fail.
 */
#include "battle/render/tools/tool_output.h"

#include "platform/core/log.h"
#include "platform/prefs/atomic_file.h"
#include "platform/render/png.h"

namespace tools {

std::filesystem::path resources_folder(const std::filesystem::path& data_dir) { return data_dir / "Resources"; }

bool tool_output::write(const std::filesystem::path& file, std::string_view bytes) {
    // The call returns an error text only on failure; an empty result means the file was written.
    if (const auto error = plat::write_file_atomically(file, bytes)) {
        fail(file.string() + " was not written: " + *error);
        return false;
    }
    ++files_written_;
    return true;
}

bool tool_output::write_png(const std::filesystem::path& file, const plat::texture& picture) {
    const std::vector<std::uint8_t> png = plat::encode_png(picture);
    if (png.empty()) {
        fail(file.string() + " was not written: the picture is empty");
        return false;
    }
    return write(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

void tool_output::fail(std::string what) {
    // Logged first, because the move below takes the text away.
    plat::log_error(what);
    failures_.push_back(std::move(what));
}

}  // namespace tools
