/*
 * Holds the GLSL sources and turns them into the three programs for meshes, ribbons and the
 * overlay. build_programs() links each pair through link(), which throws on failure, and then
 * looks up the uniform locations; try_link() does the same work but reports errors to its caller.
 * Mesh and ribbon share one fragment shader, so their vertex shaders must write the same outputs.
 * Attribute locations are fixed in the sources, and vertex setup has to match them.
 */
#include "platform/render/gl/gl_programs.h"

#include <stdexcept>
#include <string>

namespace plat::gl {

namespace {

// a_model is a mat4 attribute, which takes four locations in a row, 4 to 7, one column each. Being
// an attribute and not a uniform, it can advance per instance, so one draw can place many copies.
constexpr const char* mesh_vertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in mat4 a_model;
uniform mat4 u_view_projection;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
// Through the inverse transpose, so that a surface scaled unevenly keeps facing the way
// it slopes.
vec3 world_normal(mat3 m, vec3 n) {
    return transpose(inverse(m)) * n;
}
void main() {
    gl_Position = u_view_projection * (a_model * vec4(a_position, 1.0));
    v_normal = world_normal(mat3(a_model), a_normal);
    v_uv = a_uv;
    v_color = a_color;
}
)";

// Positions are already in world space, so there is no model matrix. The shared fragment shader
// still reads a normal, so a constant one pointing up is written; it matters only when u_lit is
// set.
constexpr const char* ribbon_vertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_view_projection;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void main() {
    gl_Position = u_view_projection * vec4(a_position, 1.0);
    v_normal = vec3(0.0, 1.0, 0.0);
    v_uv = a_uv;
    v_color = a_color;
}
)";

// u_light_direction is the way the light travels, hence the minus sign: light going straight down
// (0, -1, 0) on a normal pointing up gives facing 1, and a surface turned away gets ambient only.
// The normal is normalised here because neither the model transform nor interpolation keeps its
// length. Light leaves alpha alone.
constexpr const char* surface_fragment = R"(#version 330 core
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
uniform vec4 u_color;
uniform int u_lit;
uniform vec3 u_light_direction;
uniform vec3 u_light_color;
uniform vec3 u_ambient;
uniform sampler2D u_texture;
out vec4 frag_color;
void main() {
    vec4 base = u_color * texture(u_texture, v_uv) * v_color;
    vec3 light = vec3(1.0);
    if (u_lit != 0) {
        float facing = max(dot(normalize(v_normal), -u_light_direction), 0.0);
        light = u_ambient + u_light_color * facing;
    }
    frag_color = vec4(base.rgb * light, base.a);
}
)";

// Takes positions in pixels from the bottom left and maps them to clip space: on a screen 800
// wide, x 200 becomes 200 / 800 * 2 - 1 = -0.5. u_screen_size must be set and not zero before
// drawing.
constexpr const char* overlay_vertex = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform vec2 u_screen_size;
out vec2 v_uv;
out vec4 v_color;
void main() {
    gl_Position = vec4(a_position / u_screen_size * 2.0 - 1.0, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
)";

constexpr const char* overlay_fragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 frag_color;
void main() {
    frag_color = texture(u_texture, v_uv) * v_color;
}
)";

// Returns 0 with the driver's log in `error` on failure, after deleting the shader, so the caller
// has nothing to free. A log longer than the buffer is cut off.
GLuint compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        error = std::string("shader does not compile: ") + log;
        return 0;
    }
    return shader;
}

// For the built-in sources, where a failure leaves nothing to draw with and so becomes an
// exception carrying the log.
GLuint link(const char* vertex_source, const char* fragment_source) {
    std::string error;
    const GLuint program = try_link(vertex_source, fragment_source, error);
    if (program == 0) throw std::runtime_error(error);
    return program;
}

// A uniform that the linker dropped or does not know gives -1, which the glUniform calls silently
// ignore. A misspelt name here therefore shows up as a wrong picture and not as an error.
surface_uniforms surface_uniforms_of(GLuint program) {
    surface_uniforms u;
    u.view_projection = glGetUniformLocation(program, "u_view_projection");
    u.color = glGetUniformLocation(program, "u_color");
    u.lit = glGetUniformLocation(program, "u_lit");
    u.light_direction = glGetUniformLocation(program, "u_light_direction");
    u.light_color = glGetUniformLocation(program, "u_light_color");
    u.ambient = glGetUniformLocation(program, "u_ambient");
    u.texture = glGetUniformLocation(program, "u_texture");
    return u;
}

}  // namespace

// Returns a program the caller owns, or 0 with `error` filled in. `error` is not touched on
// success, so the return value is what tells the two apart.
GLuint try_link(const char* vertex_source, const char* fragment_source, std::string& error) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertex_source, error);
    if (vertex == 0) return 0;
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragment_source, error);
    if (fragment == 0) {
        // The vertex shader has already compiled and would leak without this.
        glDeleteShader(vertex);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion; GL frees them together with the program, so
    // this covers both outcomes of the link.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        error = std::string("shader program does not link: ") + log;
        return 0;
    }
    return program;
}

programs build_programs() {
    programs p;
    p.mesh = link(mesh_vertex, surface_fragment);
    p.ribbon = link(ribbon_vertex, surface_fragment);
    p.overlay = link(overlay_vertex, overlay_fragment);
    p.mesh_uniforms = surface_uniforms_of(p.mesh);
    p.ribbon_uniforms = surface_uniforms_of(p.ribbon);
    p.overlay_locations.screen_size = glGetUniformLocation(p.overlay, "u_screen_size");
    p.overlay_locations.texture = glGetUniformLocation(p.overlay, "u_texture");
    return p;
}

// Needs the same GL context as build_programs(). The reset drops the names and uniform locations,
// which mean nothing once the programs are gone.
void delete_programs(programs& p) {
    glDeleteProgram(p.mesh);
    glDeleteProgram(p.ribbon);
    glDeleteProgram(p.overlay);
    p = {};
}

}  // namespace plat::gl
