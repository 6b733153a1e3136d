#pragma once

#include "platform/render/device_copy.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace plat {

using rgba8 = std::array<std::uint8_t, 4>;

// An RGBA8 picture, rows from the top. Drawing samples it with uv (0, 0) at the bottom
// left. Content fills textures from memory or decodes PNG and TGA files; cameras render
// into them and read them back.
class texture {
public:
    // Transparent black.
    texture(int width, int height, std::string name = {});
    texture(const texture& other);
    texture& operator=(const texture& other);

    // nullptr with a log line when the size does not match the pixels or is not positive.
    static std::shared_ptr<texture> from_rgba(int width, int height,
                                              std::span<const std::uint8_t> pixels,
                                              std::string name = {});
    // PNG or TGA bytes; nullptr with a log line when they do not decode.
    static std::shared_ptr<texture> decode(std::span<const std::uint8_t> file_bytes,
                                           std::string name = {});

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    int width() const { return width_; }
    int height() const { return height_; }

    std::span<const std::uint8_t> pixels() const { return pixels_; }
    // The whole picture, width x height x 4 bytes; refused with a log line otherwise.
    bool set_pixels(std::span<const std::uint8_t> pixels);
    // (0, 0) is the top-left pixel; outside the picture reads transparent black and
    // writes nothing.
    rgba8 pixel(int x, int y) const;
    void set_pixel(int x, int y, rgba8 value);
    // Read-back writes the pixels through here.
    std::span<std::uint8_t> edit_pixels();

    std::uint64_t version() const { return version_; }
    void mark_modified() { ++version_; }
    device_copy& gpu_copy() const { return gpu_; }

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
    mutable device_copy gpu_;
};

}  // namespace plat
