#pragma once

#include <epoxy/gl.h>

#include <string>

namespace plat::gl {

// Attribute locations shared by the mesh and ribbon programs.
enum attribute : GLuint {
    position_attribute = 0,
    normal_attribute = 1,
    uv_attribute = 2,
    color_attribute = 3,
    model_attribute = 4,  // four columns: 4 to 7
};

struct surface_uniforms {
    GLint view_projection = -1;
    GLint color = -1;
    GLint lit = -1;
    GLint light_direction = -1;
    GLint light_color = -1;
    GLint ambient = -1;
    GLint texture = -1;
};

struct overlay_uniforms {
    GLint screen_size = -1;
    GLint texture = -1;
};

// The three programs: meshes (one matrix per instance), ribbons (world-space vertices),
// both shading a surface lit or unlit; and the 2-D overlay.
struct programs {
    GLuint mesh = 0;
    GLuint ribbon = 0;
    GLuint overlay = 0;
    gl::surface_uniforms mesh_uniforms;
    gl::surface_uniforms ribbon_uniforms;
    gl::overlay_uniforms overlay_locations;
};

// Throws std::runtime_error with the compiler's log when a shader does not build.
programs build_programs();
// The linked program, or 0 with the compiler's or linker's log in `error`.
GLuint try_link(const char* vertex_source, const char* fragment_source, std::string& error);
void delete_programs(programs& p);

}  // namespace plat::gl
