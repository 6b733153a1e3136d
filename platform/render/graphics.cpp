/*
 * Collects a frame's draws and plays them to the backend once per camera. Submissions wait in
 * lists until draw_frame, which the engine's render callback runs. It sorts the cameras, gathers
 * the renderers and the sun once, and gives each camera a pass through draw_camera, which sends
 * opaque draws at once and holds transparent ones and line strips back. Every camera reads the
 * same lists, so a drawn frame empties them only after the last pass and the overlay.
 * render_camera_into runs a single pass outside that step and leaves the lists as they are.
 */
#include "platform/render/graphics.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/line_ribbon.h"
#include "platform/render/line_strip.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/scene_walk.h"
#include "platform/render/screen.h"
#include "platform/render/skinned_mesh_renderer.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace plat {

namespace {

// One list for the whole process, holding raw pointers: the constructor adds an entry and the
// destructor must take it out, or of() would return a dead object.
std::vector<std::pair<const engine*, graphics*>>& attached() {
    static std::vector<std::pair<const engine*, graphics*>> list;
    return list;
}

// A draw without a material counts as opaque.
bool is_transparent(const render_params& p) {
    return p.material && p.material->shading() == shading::transparent;
}

// A draw waiting for its turn in a camera pass.
struct pending_draw {
    const mesh* drawn;
    std::size_t sub_mesh;
    render_params params;
    mat4 matrix;  // renderers' placement; submissions carry their own matrices
    // Null for a renderer's draw. Otherwise it points at a record in the submitted list, which
    // must not change until the pass ends.
    const draw_record* submitted = nullptr;
};

// What the scene holds to be drawn this frame, gathered once for every camera.
struct scene_contents {
    std::vector<renderer*> renderers;
    light* sun = nullptr;
};

// Null for a renderer of neither kind or without a mesh; draw_camera skips those.
const mesh* drawn_mesh_of(const renderer& r) {
    if (auto* m = dynamic_cast<const mesh_renderer*>(&r)) return m->shared_mesh().get();
    if (auto* s = dynamic_cast<const skinned_mesh_renderer*>(&r)) return s->drawn_mesh().get();
    return nullptr;
}

std::vector<vec3> facing_of(const line_strip& strip, const std::vector<vec3>& points, vec3 eye) {
    std::vector<vec3> facing(points.size());
    const vec3 z_axis = strip.transform().forward();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The vectors are not normalised; side_at rescales what it makes of them, so only their
        // direction counts.
        facing[i] = strip.alignment == line_alignment::view ? eye - points[i] : z_axis;
    }
    return facing;
}

// Built anew for each camera, because a view-aligned ribbon turns towards that camera's eye.
line_strip_draw ribbon_of(const line_strip& strip, vec3 eye) {
    line_strip_draw d;
    d.points = strip.world_points();
    d.start_width = strip.start_width;
    d.end_width = strip.end_width;
    d.start_color = strip.start_color;
    d.end_color = strip.end_color;
    d.material = strip.shared_material(0);
    d.layer = strip.layer;
    d.ribbon = build_ribbon(d.points, {d.start_width, d.end_width, d.start_color, d.end_color},
                            facing_of(strip, d.points, eye));
    return d;
}

}  // namespace

graphics::graphics(engine& e, std::unique_ptr<render_backend> backend)
    : engine_(e), backend_(std::move(backend)), alive_(std::make_shared<bool>(true)) {
    attached().emplace_back(&e, this);
    // The destructor does not withdraw the callback. The weak pointer expires together with
    // alive_, so a later call does nothing instead of using a dead object.
    std::weak_ptr<bool> alive = alive_;
    e.on_render([this, alive] {
        if (!alive.expired()) draw_frame();
    });
}

graphics::~graphics() {
    std::erase_if(attached(), [this](const auto& entry) { return entry.second == this; });
}

graphics* graphics::of(const engine& e) {
    for (const auto& [owner, g] : attached()) {
        if (owner == &e) return g;
    }
    return nullptr;
}

void graphics::draw_mesh(const mesh& m, std::size_t sub_mesh, const render_params& params,
                         const mat4& matrix) {
    submitted_.add(m, sub_mesh, params, std::span<const mat4>(&matrix, 1));
}

void graphics::draw_mesh_instanced(const mesh& m, std::size_t sub_mesh,
                                   const render_params& params, std::span<const mat4> matrices) {
    if (matrices.empty()) return;
    submitted_.add(m, sub_mesh, params, matrices);
}

void graphics::render_primitives(const primitive_params& params, std::size_t vertex_count,
                                 std::size_t instance_count) {
    // Tested before the counts, so a missing shader is logged even when nothing would be drawn.
    if (!params.material || !params.material->shader) {
        log_warning("primitives are not drawn: their material has no shader");
        return;
    }
    if (vertex_count == 0 || instance_count == 0) return;
    primitives_.push_back({params, vertex_count, instance_count});
}

void graphics::submit_overlay(overlay_batch batch) {
    // Fewer than three vertices make no triangle.
    if (batch.vertices.size() < 3) return;
    overlay_.push_back(std::move(batch));
}

void graphics::set_resolution_scale(vec2 scale) {
    // Each axis is clamped alone: (2.0, 0.05) becomes (1.0, 0.1), and resolution_scale() reports
    // the clamped value.
    resolution_scale_ = glm::clamp(scale, vec2(0.1f), vec2(1.0f));
    backend_->set_resolution_scale(resolution_scale_);
}

namespace {

camera_pass pass_of(const camera& c, int index, texture* target, float aspect,
                    const scene_contents& contents, const ambient_light& ambient) {
    camera_pass p;
    p.index = index;
    p.view = c.view_matrix();
    p.projection = c.projection_matrix(aspect);
    p.position = c.transform().position();
    p.clear = c.clear;
    p.background = c.background;
    p.target = target;
    // Without a sun the light fields keep the defaults of camera_pass.
    if (contents.sun) {
        p.light_direction = contents.sun->direction();
        p.light_color = contents.sun->color * contents.sun->intensity;
    }
    p.ambient = ambient.color * ambient.intensity;
    return p;
}

scene_contents gather(const engine& e) {
    scene_contents contents;
    contents.renderers = active_components<renderer>(e);
    const std::vector<light*> lights = active_components<light>(e);
    // Only the first active light shades the scene; further ones have no effect.
    if (!lights.empty()) contents.sun = lights.front();
    return contents;
}

// Draws one camera's view: opaque geometry, then transparent geometry, then line strips,
// each in the order the scene and the submissions give.
void draw_camera(render_backend& backend, const camera& c, const camera_pass& pass,
                 const scene_contents& contents, const draw_list& submitted,
                 const std::vector<primitive_draw>& primitives) {
    backend.begin_pass(pass);
    // Taken from projection times view, the planes are in world space and can be tested against
    // world bounds directly.
    const frustum_planes planes = planes_of(pass.projection * pass.view);
    std::vector<pending_draw> transparent;
    std::vector<const line_strip*> strips;

    auto issue = [&backend, &submitted](const pending_draw& d) {
        if (d.submitted) {
            // A submission's whole matrix list goes out in one call; a renderer's draw passes a
            // span over its own single matrix, so d must live through the call.
            backend.draw({*d.drawn, d.sub_mesh, d.params, submitted.matrices_of(*d.submitted)});
        } else {
            backend.draw({*d.drawn, d.sub_mesh, d.params, std::span<const mat4>(&d.matrix, 1)});
        }
    };
    auto route = [&](pending_draw d) {
        if (is_transparent(d.params)) {
            transparent.push_back(std::move(d));
        } else {
            issue(d);
        }
    };

    for (renderer* r : contents.renderers) {
        if (!c.draws_layer(r->layer)) continue;
        if (auto* strip = dynamic_cast<const line_strip*>(r)) {
            // Strips leave the loop before the frustum test and are drawn even when out of view.
            strips.push_back(strip);
            continue;
        }
        const mesh* m = drawn_mesh_of(*r);
        if (!m || !bounds_in_frustum(planes, r->world_bounds())) continue;
        const mat4 placement = r->transform().local_to_world();
        // The shorter count wins: a mesh of 3 sub-meshes with 2 materials draws sub-meshes 0 and
        // 1, and an empty slot among them is skipped.
        const std::size_t slots = std::min(m->sub_mesh_count(), r->material_count());
        for (std::size_t i = 0; i < slots; ++i) {
            if (!r->shared_material(i)) continue;
            route({m, i, {r->shared_material(i), r->layer, r->cast_shadows, r->receive_shadows, false},
                   placement, nullptr});
        }
    }
    // Submissions are filtered by layer only, not by the frustum. The identity matrix just fills
    // the field, as issue reads the record's matrices instead.
    for (const draw_record& d : submitted.records()) {
        if (!c.draws_layer(d.params.layer)) continue;
        route({d.drawn, d.sub_mesh, d.params, mat4(1.0f), &d});
    }
    // Primitives go out here whatever their material's shading, after the opaque meshes and before
    // the transparent ones.
    for (const primitive_draw& p : primitives) {
        if (c.draws_layer(p.params.layer) && bounds_in_frustum(planes, p.params.world_bounds)) {
            backend.draw_primitives(p);
        }
    }
    for (const pending_draw& d : transparent) issue(d);
    for (const line_strip* strip : strips) {
        // The ribbon needs two points to have a direction.
        if (strip->point_count() >= 2) backend.draw_line_strip(ribbon_of(*strip, pass.position));
    }
    backend.end_pass();
}

float aspect_of(const texture& t) {
    // A texture of zero height gets a square aspect rather than a division by zero.
    return t.height() > 0 ? static_cast<float>(t.width()) / static_cast<float>(t.height()) : 1.0f;
}

}  // namespace

// Runs without begin_frame and end_frame, as pass index 0 and with the texture's aspect instead of
// the camera's. Submissions stay listed, so the frame's own passes draw them too.
void graphics::render_camera_into(const camera& c, texture& target) {
    const scene_contents contents = gather(engine_);
    draw_camera(*backend_, c, pass_of(c, 0, &target, aspect_of(target), contents, ambient),
                contents, submitted_, primitives_);
}

void graphics::draw_frame() {
    if (!drawing_) {
        // Emptied here as well, or submissions would pile up while drawing is off. The last timing
        // is left standing.
        submitted_.clear();
        primitives_.clear();
        overlay_.clear();
        return;
    }
    const auto started = std::chrono::steady_clock::now();
    std::vector<camera*> cameras = active_components<camera>(engine_);
    // Cameras drawing into textures go first, so the screen's cameras can show them.
    std::stable_sort(cameras.begin(), cameras.end(), [](const camera* a, const camera* b) {
        // The target decides before the depth: a texture camera of depth 5 still precedes a screen
        // camera of depth 0. Equal cameras keep the order they were found in, since the sort is
        // stable.
        const bool a_screen = !a->target_texture;
        const bool b_screen = !b->target_texture;
        if (a_screen != b_screen) return b_screen;
        return a->depth < b->depth;
    });
    const scene_contents contents = gather(engine_);

    backend_->begin_frame(screen::width(), screen::height());
    int index = 0;
    for (const camera* c : cameras) {
        texture* target = c->target_texture.get();
        // The index follows the sorted order and starts from 0 each frame.
        draw_camera(*backend_, *c, pass_of(*c, index++, target, c->aspect(), contents, ambient),
                    contents, submitted_, primitives_);
    }
    // Drawn once, after all cameras, so it lies over their pictures.
    backend_->draw_overlay(overlay_);
    backend_->end_frame();

    submitted_.clear();
    primitives_.clear();
    overlay_.clear();
    // Covers everything from finding the cameras to the end of end_frame.
    timing_.cpu_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    timing_.gpu_ms = backend_->last_gpu_ms();
}

}  // namespace plat
