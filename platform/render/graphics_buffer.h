#pragma once

#include "platform/render/device_copy.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace plat {

// Structured data that primitive draws read in their shaders: `count` elements of
// `stride` bytes, kept as 32-bit words. Its GPU copy goes with it.
class graphics_buffer {
public:
    // Throws std::invalid_argument for a stride that is not a positive multiple of 4.
    graphics_buffer(std::size_t count, std::size_t stride);
    graphics_buffer(const graphics_buffer&) = delete;
    graphics_buffer& operator=(const graphics_buffer&) = delete;

    std::size_t count() const { return count_; }
    std::size_t stride() const { return stride_; }

    // Copies elements in from the first one; refused with a log line when an element is
    // not `stride` bytes or there are more elements than the buffer holds.
    template <class T>
    bool set_data(std::span<const T> elements) {
        return set_bytes(std::as_bytes(elements), sizeof(T));
    }
    std::span<const std::uint32_t> words() const { return words_; }

    std::uint64_t version() const { return version_; }
    device_copy& gpu_copy() const { return gpu_; }

private:
    bool set_bytes(std::span<const std::byte> bytes, std::size_t element_size);

    std::size_t count_;
    std::size_t stride_;
    std::vector<std::uint32_t> words_;
    std::uint64_t version_ = 1;
    mutable device_copy gpu_;
};

}  // namespace plat
