#pragma once

#include "platform/render/graphics_buffer.h"
#include "platform/render/mesh.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace plat::gl {

// GL names of meshes, textures, buffers and programs that died, deleted the next time their backend has its
// context current (a mesh may die while another context is current, or none).
struct graveyard {
    std::vector<GLuint> buffers;
    std::vector<GLuint> vertex_arrays;
    std::vector<GLuint> textures;
    std::vector<GLuint> programs;
};

// Enables a float attribute read from the bound array buffer.
void point_float_attribute(GLuint location, GLint components, GLsizei stride, std::size_t offset);

struct index_range {
    std::size_t byte_offset = 0;
    GLsizei count = 0;
};

// A mesh on the GPU: interleaved vertices, all sub-meshes' indices in one buffer, and a
// vertex array whose per-instance matrix attributes are pointed into the stream buffer
// at each draw.
struct gpu_mesh {
    GLuint vertex_array = 0;
    GLuint vertex_buffer = 0;
    GLuint index_buffer = 0;
    std::vector<index_range> sub_meshes;
    std::weak_ptr<graveyard> grave;

    gpu_mesh() = default;
    gpu_mesh(const gpu_mesh&) = delete;
    gpu_mesh& operator=(const gpu_mesh&) = delete;
    ~gpu_mesh();
};

struct gpu_texture {
    GLuint name = 0;
    std::weak_ptr<graveyard> grave;

    gpu_texture() = default;
    gpu_texture(const gpu_texture&) = delete;
    gpu_texture& operator=(const gpu_texture&) = delete;
    ~gpu_texture();
};

// A graphics buffer on the GPU: its words in a buffer, read through a buffer texture.
struct gpu_buffer {
    GLuint buffer = 0;
    GLuint texture = 0;
    std::weak_ptr<graveyard> grave;

    gpu_buffer() = default;
    gpu_buffer(const gpu_buffer&) = delete;
    gpu_buffer& operator=(const gpu_buffer&) = delete;
    ~gpu_buffer();
};

// A shader's linked program; 0 once it failed to build, so it is tried and logged once.
struct gpu_program {
    GLuint program = 0;
    std::weak_ptr<graveyard> grave;

    gpu_program() = default;
    gpu_program(const gpu_program&) = delete;
    gpu_program& operator=(const gpu_program&) = delete;
    ~gpu_program();
};

// Uploads meshes, textures and graphics buffers when first drawn or changed, links
// shaders when first drawn, and keeps the copies on them.
class resource_cache {
public:
    // `instance_buffer` feeds every mesh's matrix attributes.
    explicit resource_cache(GLuint instance_buffer);
    ~resource_cache();
    resource_cache(const resource_cache&) = delete;
    resource_cache& operator=(const resource_cache&) = delete;

    // nullptr (with one log line per change) for a mesh that cannot be drawn.
    const gpu_mesh* mesh_copy(const mesh& m);
    // A white texel for none.
    GLuint texture_name(const texture* t);
    // The buffer texture (R32UI) of the buffer's words.
    GLuint buffer_texture(const graphics_buffer& b);
    // 0 for a shader that does not build (logged the first time).
    GLuint program_of(const shader& s);
    void delete_dead();

private:
    bool upload_mesh(const mesh& m, gpu_mesh& into);
    void upload_texture(const texture& t, GLuint name);

    std::uint64_t id_;
    GLuint instance_buffer_;
    std::shared_ptr<graveyard> grave_;
    GLuint white_ = 0;
};

}  // namespace plat::gl
