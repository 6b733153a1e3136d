#pragma once

#include "platform/render/device_copy.h"

#include <string>

namespace plat {

// A GLSL 330 core program for primitive draws, which have no vertex attributes: the
// vertex stage reads gl_VertexID and gl_InstanceID and fetches its data from the draw's
// buffers. It sees the draw's property block as uniforms of the same names (int, float,
// mat4, and each buffer a usamplerBuffer of its 32-bit words, element i's word w at
// i * stride / 4 + w), the camera's `mat4 u_view_projection` and the material's
// `vec4 u_color`.
class shader {
public:
    shader(std::string name, std::string vertex_source, std::string fragment_source)
        : name_(std::move(name)), vertex_(std::move(vertex_source)), fragment_(std::move(fragment_source)) {}
    shader(const shader&) = delete;
    shader& operator=(const shader&) = delete;

    const std::string& name() const { return name_; }
    const std::string& vertex_source() const { return vertex_; }
    const std::string& fragment_source() const { return fragment_; }
    device_copy& gpu_copy() const { return gpu_; }

private:
    std::string name_;
    std::string vertex_;
    std::string fragment_;
    mutable device_copy gpu_;
};

}  // namespace plat
