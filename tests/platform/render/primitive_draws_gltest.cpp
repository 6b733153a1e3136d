#include "platform/core/math.h"
#include "platform/render/camera.h"
#include "platform/render/graphics_buffer.h"
#include "platform/render/shader.h"
#include "support/platform/offscreen_gl.h"
#include "support/platform/render_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using plat::vec3;

// Each vertex fetches its index, then its position, from the buffers' words; every
// instance is moved `shift` further along x.
constexpr const char* fetching_vertex = R"(#version 330 core
uniform usamplerBuffer indices;
uniform usamplerBuffer positions;
uniform int first_index;
uniform float shift;
uniform mat4 placement;
uniform mat4 u_view_projection;
void main() {
    int v = int(texelFetch(indices, first_index + gl_VertexID).r);
    vec3 p = vec3(uintBitsToFloat(texelFetch(positions, v * 3).r),
                  uintBitsToFloat(texelFetch(positions, v * 3 + 1).r),
                  uintBitsToFloat(texelFetch(positions, v * 3 + 2).r));
    p.x += shift * float(gl_InstanceID);
    gl_Position = u_view_projection * placement * vec4(p, 1.0);
}
)";

constexpr const char* colour_fragment = R"(#version 330 core
uniform vec4 u_color;
out vec4 frag_color;
void main() { frag_color = u_color; }
)";

class PrimitiveDraws : public test_support::offscreen_gl_test {};

TEST_F(PrimitiveDraws, InstancesOfATriangleListFetchedFromBuffersCoverTheirPixels) {
    const plat::camera& eye = test_support::camera_looking_forward(engine());
    const auto square = test_support::square_mesh(2.0f);
    auto indices = std::make_shared<plat::graphics_buffer>(square->index_count(0) + 3, 4);
    // Three words of padding before the square's indices, skipped by the first index.
    std::vector<std::uint32_t> words = {9, 9, 9};
    words.insert(words.end(), square->triangles(0).begin(), square->triangles(0).end());
    ASSERT_TRUE(indices->set_data(std::span<const std::uint32_t>(words)));
    auto positions = std::make_shared<plat::graphics_buffer>(square->vertex_count(), 12);
    ASSERT_TRUE(positions->set_data(square->positions()));

    plat::primitive_params params;
    params.material = test_support::flat_material({0.0f, 1.0f, 0.0f, 1.0f});
    params.material->shader = std::make_shared<plat::shader>("fetching", fetching_vertex, colour_fragment);
    params.world_bounds = {vec3(0.0f), vec3(100.0f)};
    params.properties.set_buffer("indices", indices);
    params.properties.set_buffer("positions", positions);
    params.properties.set_int("first_index", 3);
    params.properties.set_float("shift", 3.0f);
    params.properties.set_matrix("placement", plat::trs({-1, 0, 0}, plat::identity_rotation(), vec3(1)));
    graphics->render_primitives(params, square->index_count(0), 2);
    const plat::texture& picture = draw_frame();

    // On the ground line of the view, at world x.
    auto at = [&eye](const plat::texture& p, float x) {
        const vec3 screen = eye.world_to_screen_point({x, 0.0f, 0.0f});
        return p.pixel(static_cast<int>(std::floor(screen.x)), p.height() - 1 - static_cast<int>(std::floor(screen.y)));
    };
    const plat::rgba8 green{0, 255, 0, 255};
    const plat::rgba8 black{0, 0, 0, 255};
    // The squares stand over x -2 to 0 and 1 to 3.
    EXPECT_EQ(at(picture, -1.0f), green);
    EXPECT_EQ(at(picture, 2.0f), green);
    EXPECT_EQ(at(picture, 0.5f), black);
    EXPECT_EQ(at(picture, 3.5f), black);
    EXPECT_EQ(at(picture, -2.5f), black);
    // Submissions last one frame.
    EXPECT_EQ(at(draw_frame(), -1.0f), black);
}

}  // namespace
