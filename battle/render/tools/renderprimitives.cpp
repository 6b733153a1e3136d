/*
 * Draws copies of a mesh without vertex attributes: the shader reads indices, positions and
 * offsets out of buffers by vertex and instance number. start fills the buffers and ties them to
 * the shader's uniform names in rp_, update submits rp_ once a frame, and on_destroy empties it.
 * Mesh and material have to be set before start runs, and the names used there must match those in
 * the vertex shader.
 */
#include "battle/render/tools/renderprimitives.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/graphics.h"
#include "platform/render/shader.h"

#include <vector>

namespace tools {

namespace {

// The buffers are read as plain 32-bit words, so a position takes three fetches whose bits are
// taken as floats: element 2 is words 6, 7 and 8. The instance offset is added before
// _ObjectToWorld is applied, so that matrix acts on the offset as well.
constexpr const char* fetching_vertex = R"(#version 330 core
uniform usamplerBuffer _Triangles;
uniform usamplerBuffer _Positions;
uniform usamplerBuffer _PositionsWorld;
uniform int _StartIndex;
uniform int _BaseVertexIndex;
uniform mat4 _ObjectToWorld;
uniform float _NumInstances;
uniform mat4 u_view_projection;
out float v_shade;
vec3 fetch3(usamplerBuffer words, int element) {
    return vec3(uintBitsToFloat(texelFetch(words, element * 3).r),
                uintBitsToFloat(texelFetch(words, element * 3 + 1).r),
                uintBitsToFloat(texelFetch(words, element * 3 + 2).r));
}
void main() {
    int vertex = int(texelFetch(_Triangles, _StartIndex + gl_VertexID).r) + _BaseVertexIndex;
    vec3 local = fetch3(_Positions, vertex) + fetch3(_PositionsWorld, gl_InstanceID);
    gl_Position = u_view_projection * (_ObjectToWorld * vec4(local, 1.0));
    v_shade = float(gl_InstanceID) / _NumInstances;
}
)";

// The share of red is the instance number over 10, so the last of the five drawn has 0.4: a grey
// of 0.9 becomes 0.94, 0.54, 0.54.
constexpr const char* shaded_fragment = R"(#version 330 core
uniform vec4 u_color;
in float v_shade;
out vec4 frag_color;
void main() {
    frag_color = vec4(mix(u_color.rgb, vec3(1.0, 0.0, 0.0), v_shade), 1.0);
}
)";

template <class T>
std::shared_ptr<plat::graphics_buffer> buffer_of(std::span<const T> elements) {
    auto made = std::make_shared<plat::graphics_buffer>(elements.size(), sizeof(T));
    made->set_data(elements);
    return made;
}

}  // namespace

void renderprimitives::start() {
    if (!mesh || mesh->sub_mesh_count() == 0) {
        plat::log_warning("renderprimitives on \"" + object().name() + "\" has no mesh to draw");
        return;
    }
    std::vector<std::uint32_t> indices;
    for (std::size_t s = 0; s < mesh->sub_mesh_count(); ++s) {
        indices.insert(indices.end(), mesh->triangles(s).begin(), mesh->triangles(s).end());
    }
    std::vector<plat::vec3> mundo;
    for (int i = 0; i < instancias_posiciones; ++i) mundo.emplace_back(static_cast<float>(i));
    meshTriangles_ = buffer_of(std::span<const std::uint32_t>(indices));
    meshPositions_ = buffer_of(mesh->positions());
    positionsWorld_ = buffer_of(std::span<const plat::vec3>(mundo));

    rp_.material = material;
    rp_.world_bounds = {plat::vec3(0.0f), plat::vec3(5000.0f)};
    rp_.properties.set_buffer("_Triangles", meshTriangles_);
    rp_.properties.set_buffer("_Positions", meshPositions_);
    rp_.properties.set_buffer("_PositionsWorld", positionsWorld_);
    // Sub-mesh 0's indices start the index list, and its indices count from vertex 0.
    rp_.properties.set_int("_StartIndex", static_cast<int>(mesh->index_start(0)));
    rp_.properties.set_int("_BaseVertexIndex", 0);
    // Shifts every instance by -4.5 in x, so the x offsets 0 to 4 of the instances drawn become
    // -4.5 to -0.5.
    rp_.properties.set_matrix("_ObjectToWorld",
                              plat::trs({-4.5f, 0.0f, 0.0f}, plat::identity_rotation(), plat::vec3(1.0f)));
    rp_.properties.set_float("_NumInstances", static_cast<float>(instancias_posiciones));
}

void renderprimitives::update() {
    // Empty when start found no mesh, and again after on_destroy, so nothing is submitted then.
    if (!meshTriangles_) return;
    plat::graphics* g = plat::graphics::of(engine());
    // The index buffer holds the triangles of every sub-mesh, but only as many indices as sub-mesh
    // 0 has are drawn.
    if (g) g->render_primitives(rp_, mesh->index_count(0), instancias_dibujadas);
}

void renderprimitives::on_destroy() {
    // The properties were given the same buffers, so they are emptied along with the members.
    rp_.properties = {};
    meshTriangles_.reset();
    meshPositions_.reset();
    positionsWorld_.reset();
}

std::shared_ptr<plat::material> primitives_material() {
    auto made = std::make_shared<plat::material>("primitives", plat::shading::unlit);
    made->color = {0.9f, 0.9f, 0.9f, 1.0f};
    made->shader = std::make_shared<plat::shader>("renderprimitives", fetching_vertex, shaded_fragment);
    return made;
}

}  // namespace tools
