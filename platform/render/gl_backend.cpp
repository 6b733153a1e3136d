/*
 * Draws frames through OpenGL: camera passes first, then a 2-D overlay, then presentation. Between
 * begin_pass and end_pass the draw calls only record commands and their data; end_pass merges,
 * uploads and runs them. Passes go to the screen, to a smaller scene framebuffer that is later
 * stretched onto the screen, or to a framebuffer read back into a texture. The expected order is
 * begin_frame, passes, draw_overlay, end_frame. GL objects and the lists of the current pass live
 * in impl, whose resource cache supplies the GPU copies.
 */
#include "platform/render/gl_backend.h"

#include "platform/render/gl/gl_commands.h"
#include "platform/render/gl/gl_framebuffers.h"
#include "platform/render/gl/gl_programs.h"
#include "platform/render/gl/gl_resources.h"
#include "platform/render/gl/gl_timer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace plat {

namespace {

// Has no normal, so the ribbon vertex array leaves that attribute disabled and the shader sees one
// constant value for it.
struct ribbon_gpu_vertex {
    vec3 position;
    vec2 uv;
    vec4 color;
};

}  // namespace

// Holds the GL state behind gl_backend. The surface is kept by reference and must outlive the
// backend, because the destructor makes its context current again.
struct gl_backend::impl {
    explicit impl(gl_surface& s) : surface(s) {
        surface.make_current();
        programs = gl::build_programs();
        glGenBuffers(1, &instance_buffer);
        glGenBuffers(1, &ribbon_buffer);
        glGenBuffers(1, &overlay_buffer);
        glGenVertexArrays(1, &ribbon_array);
        glGenVertexArrays(1, &overlay_array);
        glGenVertexArrays(1, &primitive_array);
        glGenSamplers(1, &overlay_sampler);
        // Textures from the cache repeat and use mipmaps. While this sampler is bound it overrides
        // those settings, so overlay pictures are filtered without mipmaps and do not bleed in
        // from the opposite edge.
        glSamplerParameteri(overlay_sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(overlay_sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(overlay_sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(overlay_sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        point_ribbon_attributes();
        point_overlay_attributes();
        resources = std::make_unique<gl::resource_cache>(instance_buffer);
        timer = std::make_unique<gl::frame_timer>();
    }

    ~impl() {
        surface.make_current();
        // The timer and the cache delete GL objects in their destructors, so they go while the
        // context is known to be current.
        timer.reset();
        resources.reset();
        glDeleteSamplers(1, &overlay_sampler);
        glDeleteVertexArrays(1, &ribbon_array);
        glDeleteVertexArrays(1, &overlay_array);
        glDeleteVertexArrays(1, &primitive_array);
        glDeleteBuffers(1, &instance_buffer);
        glDeleteBuffers(1, &ribbon_buffer);
        glDeleteBuffers(1, &overlay_buffer);
        gl::delete_programs(programs);
    }

    // Recorded once: later uploads refill the same buffer name, so the vertex array stays valid
    // when the data grows.
    void point_ribbon_attributes() {
        glBindVertexArray(ribbon_array);
        glBindBuffer(GL_ARRAY_BUFFER, ribbon_buffer);
        const auto stride = static_cast<GLsizei>(sizeof(ribbon_gpu_vertex));
        gl::point_float_attribute(gl::position_attribute, 3, stride, offsetof(ribbon_gpu_vertex, position));
        gl::point_float_attribute(gl::uv_attribute, 2, stride, offsetof(ribbon_gpu_vertex, uv));
        gl::point_float_attribute(gl::color_attribute, 4, stride, offsetof(ribbon_gpu_vertex, color));
        glBindVertexArray(0);
    }

    void point_overlay_attributes() {
        glBindVertexArray(overlay_array);
        glBindBuffer(GL_ARRAY_BUFFER, overlay_buffer);
        const auto stride = static_cast<GLsizei>(sizeof(overlay_vertex));
        gl::point_float_attribute(gl::position_attribute, 2, stride, offsetof(overlay_vertex, position));
        gl::point_float_attribute(gl::uv_attribute, 2, stride, offsetof(overlay_vertex, uv));
        gl::point_float_attribute(gl::color_attribute, 4, stride, offsetof(overlay_vertex, color));
        glBindVertexArray(0);
    }

    // The framebuffer the screen's picture is made in.
    GLuint screen_framebuffer() const { return surface.has_default_framebuffer() ? 0 : screen.name(); }
    // set_resolution_scale keeps both factors within 0.1 to 1, so false means exactly full size.
    bool scaled() const { return scale.x < 1.0f || scale.y < 1.0f; }
    // Rounds to the nearest pixel and never reaches zero: 1080 at 0.75 gives 810, while 3 at 0.1
    // rounds to 0 and becomes 1.
    int scaled_size(int full, float factor) const {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(full) * factor)));
    }

    // Blend enabling and depth writes are not touched here; the draws set those. GL_LEQUAL lets a
    // fragment at the far plane pass against the cleared depth of 1. For alpha, a source of 0.5
    // over an opaque 1 gives 0.5 + 0.5 = 1, where a GL_SRC_ALPHA factor would leave 0.75.
    void set_default_state() {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        // Front faces wind clockwise, as seen in the world's left-handed axes.
        glFrontFace(GL_CW);
        // Alpha composites "over", so a picture's alpha stays that of what is seen.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_SCISSOR_TEST);
    }

    // A pass into a texture uses that texture's own size and ignores the resolution scale. One
    // framebuffer serves these passes in turn, so end_pass has to read it back before the next one
    // begins.
    void bind_pass_target(const camera_pass& pass) {
        if (pass.target) {
            target.ensure(pass.target->width(), pass.target->height());
            glBindFramebuffer(GL_FRAMEBUFFER, target.name());
            glViewport(0, 0, target.width(), target.height());
        } else if (scaled()) {
            glBindFramebuffer(GL_FRAMEBUFFER, scene.name());
            glViewport(0, 0, scene.width(), scene.height());
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, screen_framebuffer());
            glViewport(0, 0, frame_width, frame_height);
        }
    }

    void clear_pass(const camera_pass& pass) {
        // glClear obeys the depth mask, so with writes off the old depth would survive.
        glDepthMask(GL_TRUE);
        if (pass.clear == clear_mode::color) {
            glClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else {
            // Keeps the colours already there, so this camera's picture lands on top of what an
            // earlier pass drew.
            glClear(GL_DEPTH_BUFFER_BIT);
        }
    }

    // A null material draws white, unlit and with the white texel. Transparent surfaces blend and
    // leave depth unwritten, so they do not hide what is drawn after them.
    void set_surface_uniforms(const gl::surface_uniforms& u, const plat::material* m) {
        const vec4 color = m ? m->color : vec4(1.0f);
        glUniform4fv(u.color, 1, glm::value_ptr(color));
        glUniform1i(u.lit, m && m->shading() == shading::lit ? 1 : 0);
        // Unit 0 is selected before texture_name runs, because an upload there binds to the active
        // unit and could displace a buffer texture on another one.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, resources->texture_name(m ? m->main_texture().get() : nullptr));
        if (gl::is_transparent(m)) {
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
    }

    // Uniform values belong to the program in use, so glUseProgram comes first. These values hold
    // for the whole pass and need sending only when the program changes.
    void use_surface_program(GLuint program, const gl::surface_uniforms& u) {
        glUseProgram(program);
        const mat4 view_projection = pass.projection * pass.view;
        glUniformMatrix4fv(u.view_projection, 1, GL_FALSE, glm::value_ptr(view_projection));
        glUniform3fv(u.light_direction, 1, glm::value_ptr(pass.light_direction));
        glUniform3fv(u.light_color, 1, glm::value_ptr(pass.light_color));
        glUniform3fv(u.ambient, 1, glm::value_ptr(pass.ambient));
        glUniform1i(u.texture, 0);
    }

    // Runs after merge_opaque_draws, which is handed both commands and matrices, so that the first
    // index in each command agrees with what the buffer holds.
    void upload_pass_buffers() {
        glBindBuffer(GL_ARRAY_BUFFER, instance_buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(matrices.size() * sizeof(mat4)),
                     matrices.data(), GL_STREAM_DRAW);
        if (!ribbons.empty()) {
            glBindBuffer(GL_ARRAY_BUFFER, ribbon_buffer);
            glBufferData(GL_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(ribbons.size() * sizeof(ribbon_gpu_vertex)),
                         ribbons.data(), GL_STREAM_DRAW);
        }
    }

    // Draws at most instance_chunk instances per call. This draw call has no base-instance
    // argument, so the matrix pointers are moved instead.
    void draw_instances(const gl::gpu_mesh& gpu, const gl::index_range& range, std::size_t first,
                        std::size_t count) {
        glBindVertexArray(gpu.vertex_array);
        glBindBuffer(GL_ARRAY_BUFFER, instance_buffer);
        for (std::size_t done = 0; done < count; done += instance_chunk) {
            const std::size_t n = std::min(instance_chunk, count - done);
            // A mat4 is 64 bytes and a column 16: with first = 10 and done = 0 the base is 640 and
            // the columns start at 640, 656, 672 and 688.
            const std::size_t base = (first + done) * sizeof(mat4);
            for (GLuint column = 0; column < 4; ++column) {
                glVertexAttribPointer(gl::model_attribute + column, 4, GL_FLOAT, GL_FALSE,
                                      sizeof(mat4),
                                      reinterpret_cast<const void*>(base + column * sizeof(vec4)));
            }
            glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                                    reinterpret_cast<const void*>(range.byte_offset),
                                    static_cast<GLsizei>(n));
        }
    }

    // The copy is fetched first because uploading changes the vertex array binding, which
    // draw_instances then sets. A mesh that failed to upload has no sub-meshes and ends at this
    // check.
    void run_mesh_command(const gl::command& c) {
        const gl::gpu_mesh* gpu = resources->mesh_copy(*c.drawn);
        if (!gpu || c.sub_mesh >= gpu->sub_meshes.size() || gpu->sub_meshes[c.sub_mesh].count == 0) {
            return;
        }
        if (current_program != programs.mesh) {
            use_surface_program(programs.mesh, programs.mesh_uniforms);
            current_program = programs.mesh;
            // Colour, lit and texture uniforms are per program, so the same material must be sent
            // again after a switch.
            material_set = false;
        }
        // Materials are compared by address. Null is a valid material here, so material_set is
        // what tells "nothing applied yet" from "null applied".
        if (!material_set || c.material != current_material) {
            set_surface_uniforms(programs.mesh_uniforms, c.material);
            current_material = c.material;
            material_set = true;
        }
        draw_instances(*gpu, gpu->sub_meshes[c.sub_mesh], c.first, c.count);
    }

    void run_ribbon_command(const gl::command& c) {
        if (current_program != programs.ribbon) {
            use_surface_program(programs.ribbon, programs.ribbon_uniforms);
            current_program = programs.ribbon;
            material_set = false;
        }
        // Comes before the state changes below, since it would turn blending off again for an
        // opaque material.
        set_surface_uniforms(programs.ribbon_uniforms, c.material);
        // Ribbons are seen from both sides and blend over what is under them.
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        glBindVertexArray(ribbon_array);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(c.first), static_cast<GLsizei>(c.count));
        // Culling is restored here because no material sets it. Blending and depth writes are set
        // again by the next mesh or primitive draw.
        glEnable(GL_CULL_FACE);
        material_set = false;
    }

    // Primitive draws are opaque; each buffer of the block goes on a texture unit from 1.
    void run_primitives_command(const gl::command& c) {
        // For these commands c.first indexes primitive_draws, not the matrices. draw_primitives
        // has already rejected a missing material or shader, so both can be dereferenced.
        const primitive_draw& d = primitive_draws[c.first];
        const GLuint program = resources->program_of(*d.params.material->shader);
        if (program == 0) return;
        glUseProgram(program);
        // Recording the foreign program makes the next mesh or ribbon switch back and send its
        // uniforms again.
        current_program = program;
        material_set = false;
        const mat4 view_projection = pass.projection * pass.view;
        glUniformMatrix4fv(glGetUniformLocation(program, "u_view_projection"), 1, GL_FALSE,
                           glm::value_ptr(view_projection));
        glUniform4fv(glGetUniformLocation(program, "u_color"), 1, glm::value_ptr(d.params.material->color));
        const material_property_block& block = d.params.properties;
        // A name the shader does not use yields location -1, which glUniform calls ignore, so a
        // block may carry more values than the shader reads.
        for (const auto& [name, value] : block.ints()) glUniform1i(glGetUniformLocation(program, name.c_str()), value);
        for (const auto& [name, value] : block.floats()) glUniform1f(glGetUniformLocation(program, name.c_str()), value);
        for (const auto& [name, value] : block.matrices()) {
            glUniformMatrix4fv(glGetUniformLocation(program, name.c_str()), 1, GL_FALSE, glm::value_ptr(value));
        }
        GLint unit = 1;
        for (const auto& [name, buffer] : block.buffers()) {
            // A null buffer takes no unit: of three buffers with the second null, the others get
            // units 1 and 2.
            if (!buffer) continue;
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
            glBindTexture(GL_TEXTURE_BUFFER, resources->buffer_texture(*buffer));
            glUniform1i(glGetUniformLocation(program, name.c_str()), unit);
            ++unit;
        }
        glActiveTexture(GL_TEXTURE0);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        // A core profile refuses to draw without a bound vertex array, even when no attribute is
        // read.
        glBindVertexArray(primitive_array);
        glDrawArraysInstanced(GL_TRIANGLES, 0, static_cast<GLsizei>(d.vertex_count),
                              static_cast<GLsizei>(d.instance_count));
    }

    void run_pass_commands() {
        if (commands.empty()) return;
        gl::merge_opaque_draws(commands, matrices, spare_commands, spare_matrices);
        upload_pass_buffers();
        // Forgetting the last program makes the first draw send the camera and light again, which
        // may differ from the previous pass.
        current_program = 0;
        material_set = false;
        for (const gl::command& c : commands) {
            // A mesh pointer marks a mesh draw and the primitives flag a primitive draw; a command
            // with neither is a ribbon.
            if (c.drawn) {
                run_mesh_command(c);
            } else if (c.primitives) {
                run_primitives_command(c);
            } else {
                run_ribbon_command(c);
            }
        }
        glBindVertexArray(0);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    // Scales the 3-D view up onto the screen once its passes are done.
    void finish_scene() {
        // Both draw_overlay and end_frame call this. The flag stops the second call from copying
        // the scene over the finished overlay.
        if (scene_finished) return;
        scene_finished = true;
        if (!scaled()) return;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.name());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screen_framebuffer());
        // Copies colour only: GL allows linear filtering in a blit for colour but not for depth.
        glBlitFramebuffer(0, 0, scene.width(), scene.height(), 0, 0, frame_width, frame_height,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }

    // Gathers the batches into one buffer and uploads it once, then draws slice by slice with each
    // batch's own texture and clip. Later batches cover earlier ones, as depth testing is off.
    void draw_overlay_batches(std::span<const overlay_batch> batches) {
        std::vector<overlay_vertex> vertices;
        for (const overlay_batch& b : batches) vertices.insert(vertices.end(), b.vertices.begin(), b.vertices.end());
        if (vertices.empty()) return;
        glBindFramebuffer(GL_FRAMEBUFFER, screen_framebuffer());
        glViewport(0, 0, frame_width, frame_height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glUseProgram(programs.overlay);
        glUniform2f(programs.overlay_locations.screen_size, static_cast<float>(frame_width),
                    static_cast<float>(frame_height));
        glUniform1i(programs.overlay_locations.texture, 0);
        glBindVertexArray(overlay_array);
        glBindBuffer(GL_ARRAY_BUFFER, overlay_buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(overlay_vertex)),
                     vertices.data(), GL_STREAM_DRAW);
        glActiveTexture(GL_TEXTURE0);
        glBindSampler(0, overlay_sampler);
        GLint first = 0;
        for (const overlay_batch& b : batches) {
            apply_clip(b);
            glBindTexture(GL_TEXTURE_2D, resources->texture_name(b.texture.get()));
            // Leftover vertices that make no full triangle are not drawn, yet first still steps
            // over them: a batch of 7 draws 6 and the next starts at 7.
            const auto count = static_cast<GLsizei>(b.vertices.size() - b.vertices.size() % 3);
            glDrawArrays(GL_TRIANGLES, first, count);
            first += static_cast<GLint>(b.vertices.size());
        }
        glBindSampler(0, 0);
        glBindVertexArray(0);
        // Also ends the last batch's scissor, which would otherwise limit later clears and blits
        // too. Blending is not part of the default state and is switched off separately.
        set_default_state();
        glDisable(GL_BLEND);
    }

    // A batch without a clip must switch the test off, or the previous batch's rectangle would
    // still apply. Negative sizes become 0, since glScissor rejects them with an error; a zero
    // size draws nothing.
    void apply_clip(const overlay_batch& b) {
        if (!b.clip) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        glEnable(GL_SCISSOR_TEST);
        const pixel_rect& r = *b.clip;
        glScissor(static_cast<GLint>(std::floor(r.x)), static_cast<GLint>(std::floor(r.y)),
                  std::max(0, static_cast<GLint>(std::ceil(r.width))),
                  std::max(0, static_cast<GLint>(std::ceil(r.height))));
    }

    gl_surface& surface;
    gl::programs programs;
    GLuint instance_buffer = 0;
    GLuint ribbon_buffer = 0;
    GLuint overlay_buffer = 0;
    GLuint ribbon_array = 0;
    GLuint overlay_array = 0;
    GLuint primitive_array = 0;  // no attributes: primitive draws fetch their own data
    GLuint overlay_sampler = 0;
    std::unique_ptr<gl::resource_cache> resources;
    std::unique_ptr<gl::frame_timer> timer;
    gl::framebuffer screen;  // offscreen only
    gl::framebuffer scene;   // the 3-D view at a reduced resolution
    gl::framebuffer target;  // passes into textures
    vec2 scale{1.0f, 1.0f};
    int frame_width = 0;
    int frame_height = 0;
    bool scene_finished = false;

    camera_pass pass;
    std::vector<gl::command> commands;
    std::vector<mat4> matrices;
    std::vector<gl::command> spare_commands;
    std::vector<mat4> spare_matrices;
    std::vector<ribbon_gpu_vertex> ribbons;
    std::vector<primitive_draw> primitive_draws;
    GLuint current_program = 0;
    // Used only for comparison within a pass; run_pass_commands clears material_set before it is
    // looked at again.
    const plat::material* current_material = nullptr;
    bool material_set = false;

    bool capture = false;
    std::shared_ptr<texture> captured;
};

gl_backend::gl_backend(gl_surface& surface) : impl_(std::make_unique<impl>(surface)) {}

gl_backend::~gl_backend() = default;

// The context is made current before delete_dead, which needs it. Sizes are raised to at least 1,
// so a window of zero size still gives valid framebuffers.
void gl_backend::begin_frame(int width, int height) {
    impl& s = *impl_;
    s.surface.make_current();
    s.resources->delete_dead();
    s.frame_width = std::max(1, width);
    s.frame_height = std::max(1, height);
    if (!s.surface.has_default_framebuffer()) s.screen.ensure(s.frame_width, s.frame_height);
    if (s.scaled()) {
        s.scene.ensure(s.scaled_size(s.frame_width, s.scale.x), s.scaled_size(s.frame_height, s.scale.y));
    }
    s.scene_finished = false;
    // Started before the clears, so their cost counts towards the frame's GPU time.
    s.timer->begin();
    s.set_default_state();
    glBindFramebuffer(GL_FRAMEBUFFER, s.screen_framebuffer());
    glViewport(0, 0, s.frame_width, s.frame_height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void gl_backend::begin_pass(const camera_pass& pass) {
    impl& s = *impl_;
    s.surface.make_current();
    // Copied because end_pass and the recorded commands read the camera, lights and target after
    // this call has returned.
    s.pass = pass;
    s.commands.clear();
    s.matrices.clear();
    s.ribbons.clear();
    s.primitive_draws.clear();
    s.set_default_state();
    s.bind_pass_target(pass);
    s.clear_pass(pass);
}

// Commands keep plain pointers to the mesh and material, so both must stay alive until end_pass.
void gl_backend::draw(const draw_item& item) {
    impl& s = *impl_;
    if (item.matrices.empty()) return;
    // The start index is taken before the matrices are appended: with 3 already stored, an item of
    // 2 gets first 3 and count 2.
    s.commands.push_back({&item.drawn, item.sub_mesh, item.params.material.get(), s.matrices.size(),
                          item.matrices.size()});
    s.matrices.insert(s.matrices.end(), item.matrices.begin(), item.matrices.end());
}

void gl_backend::draw_primitives(const primitive_draw& draw) {
    impl& s = *impl_;
    if (!draw.params.material || !draw.params.material->shader) return;
    s.commands.push_back({nullptr, 0, draw.params.material.get(), s.primitive_draws.size(), 1, true});
    s.primitive_draws.push_back(draw);
}

// Each segment is two triangles, with corners 1, 2 and 4 at its far end and 2, 4 and 5 on the v =
// 1 side. For 12 vertices, number 5 gets uv (0, 1) and number 7 gets (1, 0).
void gl_backend::draw_line_strip(const line_strip_draw& strip) {
    impl& s = *impl_;
    if (strip.ribbon.empty()) return;
    s.commands.push_back({nullptr, 0, strip.material.get(), s.ribbons.size(), strip.ribbon.size()});
    const std::size_t quads = strip.ribbon.size() / 6;
    for (std::size_t i = 0; i < strip.ribbon.size(); ++i) {
        // Six vertices a segment: u runs along the strip, v across it.
        const std::size_t segment = i / 6;
        const std::size_t corner = i % 6;
        const bool ahead = corner == 1 || corner == 2 || corner == 4;
        const bool right = corner == 2 || corner == 4 || corner == 5;
        // Fewer than six vertices make no whole segment, so u stays 0 instead of dividing by zero.
        const float u = quads ? static_cast<float>(segment + (ahead ? 1 : 0)) / quads : 0.0f;
        s.ribbons.push_back({strip.ribbon[i].position, vec2(u, right ? 1.0f : 0.0f), strip.ribbon[i].color});
    }
}

void gl_backend::end_pass() {
    impl& s = *impl_;
    s.run_pass_commands();
    if (s.pass.target) {
        gl::read_pixels(s.target.name(), s.target.width(), s.target.height(), *s.pass.target);
    }
    // Drops the plain mesh and material pointers, which need not stay valid after the pass.
    s.commands.clear();
    s.primitive_draws.clear();
}

void gl_backend::draw_overlay(std::span<const overlay_batch> batches) {
    impl& s = *impl_;
    // The scene is stretched first, so the overlay lies on top of it and is drawn at full
    // resolution.
    s.finish_scene();
    s.draw_overlay_batches(batches);
}

// finish_scene covers frames that had no overlay. The timer stops before the capture, so reading
// pixels back is not counted, and the capture is taken before present while the picture is still
// in the framebuffer.
void gl_backend::end_frame() {
    impl& s = *impl_;
    s.finish_scene();
    s.timer->end();
    if (s.capture) {
        // The texture is made once and refilled by later captures, so a pointer from last_capture
        // sees newer frames.
        if (!s.captured) s.captured = std::make_shared<texture>(s.frame_width, s.frame_height, "screen");
        gl::read_pixels(s.screen_framebuffer(), s.frame_width, s.frame_height, *s.captured);
    }
    s.surface.present();
}

// begin_frame sizes the scene framebuffer from this value, so set it between frames.
void gl_backend::set_resolution_scale(vec2 scale) {
    impl_->scale = glm::clamp(scale, vec2(0.1f), vec2(1.0f));
}

// Empty until a measured frame has been read back, so callers must allow for no value.
std::optional<double> gl_backend::last_gpu_ms() const { return impl_->timer->last_ms(); }

void gl_backend::set_capture(bool on) { impl_->capture = on; }

// Null until a frame has ended with capture on; turning capture off keeps the last picture.
std::shared_ptr<texture> gl_backend::last_capture() const { return impl_->captured; }

// glGetString returns null on failure, and building a std::string from null is undefined, hence
// the question marks.
std::string gl_backend::renderer_name() const {
    impl_->surface.make_current();
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(name ? name : "?") + ", OpenGL " + (version ? version : "?");
}

}  // namespace plat
