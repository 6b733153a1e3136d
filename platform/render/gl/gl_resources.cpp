/*
 * Keeps the OpenGL copies of meshes, textures, word buffers and shader programs, made when a draw
 * first asks for them. Each copy hangs on its source object in a device_copy record tagged with
 * the id of the cache that made it. For meshes, textures and buffers a version says whether the
 * copy is stale. A dying copy only notes its GL names in the cache's graveyard, and delete_dead
 * frees them later. Lookups, delete_dead, construction and destruction need the owning context
 * current.
 */
#include "platform/render/gl/gl_resources.h"

#include "platform/core/log.h"
#include "platform/render/gl/gl_programs.h"

#include <array>
#include <atomic>
#include <string>

namespace plat::gl {

namespace {

// Ids count up from 1 and are not reused, so a copy left behind by a destroyed cache cannot match
// a new one. The atomic keeps them distinct when caches are created on several threads.
std::uint64_t next_backend_id() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// One interleaved vertex: 12 floats, 48 bytes, with the fields at byte offsets 0, 12, 24 and 32.
// point_vertex_attributes describes this same layout to GL.
struct packed_vertex {
    std::array<float, 3> position;
    std::array<float, 3> normal;
    std::array<float, 2> uv;
    std::array<float, 4> color;
};

// An absent array gets a default: world_up normals, zero uvs, white colours. An array that is
// present is indexed up to the position count, so upload_mesh checks is_consistent first.
std::vector<packed_vertex> packed_vertices(const mesh& m) {
    const auto positions = m.positions();
    const auto normals = m.normals();
    const auto uvs = m.uvs();
    const auto colors = m.colors();
    std::vector<packed_vertex> out(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const vec3 n = normals.empty() ? world_up : normals[i];
        const vec2 uv = uvs.empty() ? vec2(0.0f) : uvs[i];
        const vec4 c = colors.empty() ? vec4(1.0f) : colors[i];
        out[i] = {{positions[i].x, positions[i].y, positions[i].z},
                  {n.x, n.y, n.z},
                  {uv.x, uv.y},
                  {c.r, c.g, c.b, c.a}};
    }
    return out;
}

void point_vertex_attributes() {
    const auto stride = static_cast<GLsizei>(sizeof(packed_vertex));
    point_float_attribute(position_attribute, 3, stride, offsetof(packed_vertex, position));
    point_float_attribute(normal_attribute, 3, stride, offsetof(packed_vertex, normal));
    point_float_attribute(uv_attribute, 2, stride, offsetof(packed_vertex, uv));
    point_float_attribute(color_attribute, 4, stride, offsetof(packed_vertex, color));
}

// A matrix attribute takes four consecutive locations, one per column. Divisor 1 advances it once
// per instance instead of once per vertex. The pointers themselves are set by draw_instances.
void enable_instance_attributes() {
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(model_attribute + column);
        glVertexAttribDivisor(model_attribute + column, 1);
    }
}

}  // namespace

// GL records the current GL_ARRAY_BUFFER in the bound vertex array along with the offset, so both
// must be bound before this call. The pointer argument is really a byte offset into that buffer.
void point_float_attribute(GLuint location, GLint components, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
}

// Makes no GL call, because the right context may not be current here. Once the cache is gone the
// weak pointer no longer locks and the names are dropped.
gpu_mesh::~gpu_mesh() {
    if (auto g = grave.lock()) {
        g->vertex_arrays.push_back(vertex_array);
        g->buffers.push_back(vertex_buffer);
        g->buffers.push_back(index_buffer);
    }
}

gpu_texture::~gpu_texture() {
    if (auto g = grave.lock()) g->textures.push_back(name);
}

gpu_buffer::~gpu_buffer() {
    if (auto g = grave.lock()) {
        g->textures.push_back(texture);
        g->buffers.push_back(buffer);
    }
}

gpu_program::~gpu_program() {
    if (auto g = grave.lock(); g && program != 0) g->programs.push_back(program);
}

resource_cache::resource_cache(GLuint instance_buffer)
    : id_(next_backend_id()), instance_buffer_(instance_buffer),
      grave_(std::make_shared<graveyard>()) {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

resource_cache::~resource_cache() {
    // Copies still held by meshes and textures go nowhere once the context is gone.
    delete_dead();
    glDeleteTextures(1, &white_);
}

// Call with the owning context current: begin_frame and the destructor do so. Emptying the lists
// afterwards keeps a name from being deleted twice, which could hit a new object that GL gave the
// same name.
void resource_cache::delete_dead() {
    graveyard& g = *grave_;
    if (!g.vertex_arrays.empty()) {
        glDeleteVertexArrays(static_cast<GLsizei>(g.vertex_arrays.size()), g.vertex_arrays.data());
    }
    if (!g.buffers.empty()) glDeleteBuffers(static_cast<GLsizei>(g.buffers.size()), g.buffers.data());
    if (!g.textures.empty()) glDeleteTextures(static_cast<GLsizei>(g.textures.size()), g.textures.data());
    for (GLuint program : g.programs) glDeleteProgram(program);
    g = {};
}

// A version change refills the existing GL objects; new ones are made only when the record holds
// no copy from this cache. Replacing another cache's copy releases it, and its names go to that
// cache's graveyard.
const gpu_mesh* resource_cache::mesh_copy(const mesh& m) {
    device_copy& copy = m.gpu_copy();
    if (copy.owner == id_ && copy.version == m.version()) return static_cast<gpu_mesh*>(copy.data.get());
    std::shared_ptr<gpu_mesh> made;
    if (copy.owner == id_ && copy.data) {
        made = std::static_pointer_cast<gpu_mesh>(copy.data);
    } else {
        made = std::make_shared<gpu_mesh>();
        made->grave = grave_;
        glGenVertexArrays(1, &made->vertex_array);
        glGenBuffers(1, &made->vertex_buffer);
        glGenBuffers(1, &made->index_buffer);
    }
    // The record is filled in before the upload, so a mesh that fails is not retried or logged
    // again until its version changes. Later calls then return a copy with no sub-meshes, which
    // run_mesh_command skips.
    copy.owner = id_;
    copy.version = m.version();
    copy.data = made;
    if (!upload_mesh(m, *made)) {
        made->sub_meshes.clear();
        return nullptr;
    }
    // Must follow a successful upload, since upload_mesh reads the mesh's arrays.
    m.drop_cpu_copy_if_unreadable();
    return made.get();
}

bool resource_cache::upload_mesh(const mesh& m, gpu_mesh& into) {
    if (!m.is_consistent()) {
        log_warning("mesh " + m.name() + " is not drawn: its arrays or indices do not match");
        return false;
    }
    const std::vector<packed_vertex> vertices = packed_vertices(m);
    std::vector<std::uint32_t> indices;
    into.sub_meshes.clear();
    for (std::size_t s = 0; s < m.sub_mesh_count(); ++s) {
        const auto part = m.triangles(s);
        // Sub-meshes share one index buffer, each starting where the previous one ended. Parts of
        // 6 and 3 indices give ranges {0, 6} and {24, 3}, the offset being in bytes.
        into.sub_meshes.push_back({indices.size() * sizeof(std::uint32_t),
                                   static_cast<GLsizei>(part.size())});
        indices.insert(indices.end(), part.begin(), part.end());
    }
    glBindVertexArray(into.vertex_array);
    glBindBuffer(GL_ARRAY_BUFFER, into.vertex_buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(packed_vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    point_vertex_attributes();
    // The vertex array remembers this binding, so it must be bound by now, and draws need not bind
    // the index buffer themselves.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, into.index_buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
    enable_instance_attributes();
    glBindVertexArray(0);
    return true;
}

// May upload, which binds the texture on the active unit, so callers select the unit first and
// bind the returned name afterwards.
GLuint resource_cache::texture_name(const texture* t) {
    if (!t || t->width() == 0 || t->height() == 0) return white_;
    device_copy& copy = t->gpu_copy();
    if (copy.owner == id_ && copy.version == t->version()) {
        return static_cast<gpu_texture*>(copy.data.get())->name;
    }
    if (copy.owner != id_ || !copy.data) {
        auto made = std::make_shared<gpu_texture>();
        made->grave = grave_;
        glGenTextures(1, &made->name);
        copy.data = made;
        copy.owner = id_;
    }
    copy.version = t->version();
    const GLuint name = static_cast<gpu_texture*>(copy.data.get())->name;
    upload_texture(*t, name);
    return name;
}

// The buffer texture holds no data of its own: each texel is one 32-bit word of the attached
// buffer. An upload leaves it bound on the active unit.
GLuint resource_cache::buffer_texture(const graphics_buffer& b) {
    device_copy& copy = b.gpu_copy();
    if (copy.owner == id_ && copy.version == b.version()) {
        return static_cast<gpu_buffer*>(copy.data.get())->texture;
    }
    if (copy.owner != id_ || !copy.data) {
        auto made = std::make_shared<gpu_buffer>();
        made->grave = grave_;
        glGenBuffers(1, &made->buffer);
        glGenTextures(1, &made->texture);
        copy.data = made;
        copy.owner = id_;
    }
    copy.version = b.version();
    const auto& gpu = *static_cast<gpu_buffer*>(copy.data.get());
    const auto words = b.words();
    glBindBuffer(GL_TEXTURE_BUFFER, gpu.buffer);
    glBufferData(GL_TEXTURE_BUFFER, static_cast<GLsizeiptr>(words.size_bytes()), words.data(), GL_STATIC_DRAW);
    glBindTexture(GL_TEXTURE_BUFFER, gpu.texture);
    glTexBuffer(GL_TEXTURE_BUFFER, GL_R32UI, gpu.buffer);
    glBindBuffer(GL_TEXTURE_BUFFER, 0);
    return gpu.texture;
}

// The version is not compared, so a shader is linked once per cache. A failed link is stored as 0
// and returned from then on without another attempt.
GLuint resource_cache::program_of(const shader& s) {
    device_copy& copy = s.gpu_copy();
    if (copy.owner == id_ && copy.data) return static_cast<gpu_program*>(copy.data.get())->program;
    auto made = std::make_shared<gpu_program>();
    made->grave = grave_;
    std::string error;
    made->program = try_link(s.vertex_source().c_str(), s.fragment_source().c_str(), error);
    if (made->program == 0) log_warning("the shader " + s.name() + " is not drawn: " + error);
    copy.owner = id_;
    copy.version = 1;
    copy.data = made;
    return made->program;
}

void resource_cache::upload_texture(const texture& t, GLuint name) {
    // Rows go up from the bottom so that uv (0, 0) samples the picture's bottom left.
    const std::size_t row = static_cast<std::size_t>(t.width()) * 4;
    std::vector<std::uint8_t> flipped(t.pixels().size());
    for (int y = 0; y < t.height(); ++y) {
        // With a height of 4, y = 0 copies source row 3 and y = 3 copies source row 0.
        const auto source = t.pixels().subspan(static_cast<std::size_t>(t.height() - 1 - y) * row, row);
        std::copy(source.begin(), source.end(), flipped.begin() + static_cast<std::ptrdiff_t>(y * row));
    }
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

}  // namespace plat::gl
