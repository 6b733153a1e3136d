/*
 * Keeps a buffer's elements as zeroed 32-bit words and raises a version with each accepted write,
 * so a reader can tell that the words have changed.
 */
#include "platform/render/graphics_buffer.h"

#include "platform/core/log.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace plat {

graphics_buffer::graphics_buffer(std::size_t count, std::size_t stride) : count_(count), stride_(stride) {
    if (stride == 0 || stride % sizeof(std::uint32_t) != 0) {
        throw std::invalid_argument("a graphics buffer's stride must be a positive multiple of 4 bytes, not " +
                                    std::to_string(stride));
    }
    // 10 elements of 12 bytes make 30 words.
    words_.assign(count * stride / sizeof(std::uint32_t), 0u);
}

bool graphics_buffer::set_bytes(std::span<const std::byte> bytes, std::size_t element_size) {
    if (element_size != stride_) {
        log_warning("graphics buffer of stride " + std::to_string(stride_) + " refuses elements of " +
                    std::to_string(element_size) + " bytes");
        return false;
    }
    // A shorter write passes and leaves the elements after it as they were.
    if (bytes.size() > words_.size() * sizeof(std::uint32_t)) {
        log_warning("graphics buffer of " + std::to_string(count_) + " elements refuses " +
                    std::to_string(bytes.size() / element_size));
        return false;
    }
    std::memcpy(words_.data(), bytes.data(), bytes.size());
    // Reached only by accepted data; a refusal changes neither words nor version.
    ++version_;
    return true;
}

}  // namespace plat
