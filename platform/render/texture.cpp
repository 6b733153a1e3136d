/*
 * Stores a picture as one block of four-byte pixels and counts its changes in a version number.
 * Raw pixels and decoded files both end in from_rgba, which checks the size before it builds
 * anything. The writing methods raise the version, so a user of the pixels can tell by comparing
 * numbers that its own copy is out of date.
 */
#include "platform/render/texture.h"

#include "platform/core/log.h"

#include <stb_image.h>

#include <algorithm>
#include <climits>
#include <string>

namespace plat {

namespace {

// Widened before multiplying, because the product of two int sizes could overflow int.
std::size_t byte_count(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

}  // namespace

// Negative sizes become 0, so -5 x 10 gives an empty 0 x 10 picture. pixels_ is sized from the
// clamped members, which works because they are declared before it.
texture::texture(int width, int height, std::string name)
    : name_(std::move(name)),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(byte_count(width_, height_), 0) {}

// The copy gets its own fresh gpu_ and starts again at version 1; only the name, size and pixels
// are taken over.
texture::texture(const texture& other)
    : name_(other.name_), width_(other.width_), height_(other.height_), pixels_(other.pixels_) {}

texture& texture::operator=(const texture& other) {
    if (this == &other) return *this;
    name_ = other.name_;
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = other.pixels_;
    // Raises this texture's own count instead of taking the other's, so the number still moves
    // forward for whoever remembered the old one.
    mark_modified();
    return *this;
}

std::shared_ptr<texture> texture::from_rgba(int width, int height,
                                            std::span<const std::uint8_t> pixels,
                                            std::string name) {
    if (width <= 0 || height <= 0 || pixels.size() != byte_count(width, height)) {
        log_warning("texture " + name + ": " + std::to_string(pixels.size()) +
                    " bytes are not an RGBA picture of " + std::to_string(width) + " x " +
                    std::to_string(height));
        return nullptr;
    }
    auto t = std::make_shared<texture>(width, height, std::move(name));
    std::copy(pixels.begin(), pixels.end(), t->pixels_.begin());
    return t;
}

std::shared_ptr<texture> texture::decode(std::span<const std::uint8_t> file_bytes,
                                         std::string name) {
    // stb_image takes the length as an int, hence the upper limit.
    if (file_bytes.empty() || file_bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        log_warning("texture " + name + ": no picture in " + std::to_string(file_bytes.size()) +
                    " bytes");
        return nullptr;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for four channels whatever the file holds, which is what makes byte_count
    // the right length for the decoded buffer.
    stbi_uc* decoded = stbi_load_from_memory(file_bytes.data(), static_cast<int>(file_bytes.size()),
                                             &width, &height, &channels, 4);
    if (!decoded) {
        log_warning("texture " + name + ": cannot decode the picture (" +
                    std::string(stbi_failure_reason()) + ")");
        return nullptr;
    }
    // from_rgba copies the pixels, so stb's buffer can be released right after it.
    auto t = from_rgba(width, height, {decoded, byte_count(width, height)}, std::move(name));
    stbi_image_free(decoded);
    return t;
}

bool texture::set_pixels(std::span<const std::uint8_t> pixels) {
    if (pixels.size() != pixels_.size()) {
        log_warning("texture " + name_ + ": " + std::to_string(pixels.size()) +
                    " bytes do not fill " + std::to_string(width_) + " x " +
                    std::to_string(height_) + " pixels");
        return false;
    }
    std::copy(pixels.begin(), pixels.end(), pixels_.begin());
    mark_modified();
    return true;
}

rgba8 texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // Rows follow each other without padding: in a picture 4 wide, pixel (1, 2) starts at byte (2
    // * 4 + 1) * 4 = 36.
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
}

void texture::set_pixel(int x, int y, rgba8 value) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 4;
    std::copy(value.begin(), value.end(), pixels_.begin() + static_cast<std::ptrdiff_t>(at));
    mark_modified();
}

std::span<std::uint8_t> texture::edit_pixels() {
    // The version rises when the span is handed out, since writes through it go unnoticed. Writing
    // later through a kept span needs its own mark_modified.
    mark_modified();
    return pixels_;
}

}  // namespace plat
