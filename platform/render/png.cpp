/*
 * Encodes a texture as PNG in memory, then writes the bytes to a file in one go. An empty byte
 * vector is the sign of failure between the two steps, so no file is opened unless there is
 * something to write.
 */
#include "platform/render/png.h"

#include "platform/core/log.h"

#include <stb_image_write.h>

#include <fstream>

namespace plat {

namespace {

// The context pointer is the output vector that encode_png handed to stb.
void append_bytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<std::uint8_t> encode_png(const texture& picture) {
    std::vector<std::uint8_t> out;
    if (picture.width() <= 0 || picture.height() <= 0) return out;
    // Four bytes a pixel with no padding between rows: a picture 10 wide has rows of 40 bytes.
    const int ok = stbi_write_png_to_func(append_bytes, &out, picture.width(), picture.height(), 4,
                                          picture.pixels().data(), picture.width() * 4);
    if (!ok) out.clear();
    return out;
}

bool write_png(const std::filesystem::path& file, const texture& picture) {
    const std::vector<std::uint8_t> bytes = encode_png(picture);
    if (bytes.empty()) {
        log_warning("no PNG written to " + file.string() + ": the picture is empty");
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so the check below also catches a write that fails only
    // then, as on a full disk.
    out.close();
    if (!out) {
        log_warning("cannot write the PNG file " + file.string());
        return false;
    }
    return true;
}

}  // namespace plat
