#pragma once

#include "platform/core/math.h"
#include "platform/render/graphics_buffer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace plat {

// Named values a primitive draw hands its shader: buffers, ints, floats and matrices. A
// later value of a name replaces the earlier one of its kind.
class material_property_block {
public:
    template <class T>
    using named = std::map<std::string, T, std::less<>>;

    void set_buffer(std::string name, std::shared_ptr<const graphics_buffer> buffer) {
        buffers_.insert_or_assign(std::move(name), std::move(buffer));
    }
    void set_int(std::string name, int value) { ints_.insert_or_assign(std::move(name), value); }
    void set_float(std::string name, float value) { floats_.insert_or_assign(std::move(name), value); }
    void set_matrix(std::string name, const mat4& value) { matrices_.insert_or_assign(std::move(name), value); }

    const named<std::shared_ptr<const graphics_buffer>>& buffers() const { return buffers_; }
    const named<int>& ints() const { return ints_; }
    const named<float>& floats() const { return floats_; }
    const named<mat4>& matrices() const { return matrices_; }

private:
    named<std::shared_ptr<const graphics_buffer>> buffers_;
    named<int> ints_;
    named<float> floats_;
    named<mat4> matrices_;
};

}  // namespace plat
