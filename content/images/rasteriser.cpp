/*
 * Draws flat-coloured triangles into an image with a depth buffer. For each triangle, draw
 * projects the vertices, picks one palette colour and one light level, and hands them to
 * fill_triangle, which tests pixel centres. The depth buffer lasts as long as the object and is
 * not cleared between draws, so meshes drawn one after another hide each other by depth. The image
 * is held by reference: it must outlive the rasteriser and keep its size.
 */
#include "content/images/rasteriser.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content {

namespace {

// Takes the nearest texel, with v = 1 at the top row. The clamp handles a coordinate of exactly 1:
// on a palette 16 wide, x comes to 16 and becomes 15.
rgba sample(const image& palette, plat::vec2 uv) {
    const int x = std::clamp(static_cast<int>(uv.x * palette.width()), 0, palette.width() - 1);
    const int y = std::clamp(static_cast<int>((1.0f - uv.y) * palette.height()), 0, palette.height() - 1);
    return palette.at(x, y);
}

// Twice the signed area of the triangle a, b, (x, y); the sign tells on which side of ab the point
// lies.
float edge(plat::vec3 a, plat::vec3 b, float x, float y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

}  // namespace

rasteriser::rasteriser(image& target)
    : target_(target),
      depth_(static_cast<std::size_t>(target.width() * target.height()), std::numeric_limits<float>::infinity()) {}

void rasteriser::draw(const mesh_data& mesh, const std::vector<const image*>& palettes,
                      const plat::mat4& model_to_screen, plat::vec3 light) {
    for (std::size_t s = 0; s < mesh.submeshes.size(); ++s) {
        const auto& indices = mesh.submeshes[s];
        const image& palette = *palettes.at(s);
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            plat::vec3 p[3];
            plat::vec3 normal(0.0f);
            for (int k = 0; k < 3; ++k) {
                const mesh_vertex& v = mesh.vertices[indices[i + static_cast<std::size_t>(k)]];
                const plat::vec4 s = model_to_screen * plat::vec4(v.position, 1.0f);
                p[k] = plat::vec3(s) / s.w;
                normal += v.normal;
            }
            const mesh_vertex& first = mesh.vertices[indices[i]];
            // Runs from 0.45 for faces turned away to 1.0 for faces square to the light; a dot
            // product of 0.5 gives 0.725.
            const float lit = 0.45f + 0.55f * std::max(0.0f, glm::dot(glm::normalize(normal), light));
            fill_triangle(p, shade(sample(palette, first.uv), lit));
        }
    }
}

void rasteriser::fill_triangle(const plat::vec3 (&p)[3], rgba c) {
    const float area = edge(p[0], p[1], p[2].x, p[2].y);
    // A triangle seen edge-on covers next to nothing, and its tiny area would ruin the divisions
    // below.
    if (std::abs(area) < 1e-8f) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].x, p[1].x, p[2].x}))));
    const int x1 = std::min(target_.width() - 1, static_cast<int>(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].y, p[1].y, p[2].y}))));
    const int y1 = std::min(target_.height() - 1, static_cast<int>(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // Dividing by the signed area makes the weights of inside points positive for either
            // winding, so no face is culled and depth alone hides the far side.
            const float w0 = edge(p[1], p[2], px, py) / area;
            const float w1 = edge(p[2], p[0], px, py) / area;
            const float w2 = 1.0f - w0 - w1;
            if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
            const float z = w0 * p[0].z + w1 * p[1].z + w2 * p[2].z;
            float& d = depth_[static_cast<std::size_t>(y * target_.width() + x)];
            // On equal depth the pixel drawn first stays.
            if (z >= d) continue;
            d = z;
            target_.set(x, y, c);
        }
    }
}

}  // namespace content
