#pragma once

#include "content/images/image.h"
#include "platform/core/math.h"

#include <vector>

// Anti-aliased shapes for generated pictures. Coordinates are fractions of the picture:
// (0, 0) is the top left corner and (1, 1) the bottom right one.
namespace content {

using shape = std::vector<plat::vec2>;

// Even-odd filling, so a shape may hold holes as further loops of `loops`.
void fill_shape(image& img, const std::vector<shape>& loops, rgba c);
void fill_shape(image& img, const shape& outline, rgba c);
void fill_rect(image& img, plat::vec2 top_left, plat::vec2 bottom_right, rgba c);
void fill_circle(image& img, plat::vec2 centre, float radius, rgba c);
// A line through the points with round joints.
void stroke(image& img, const shape& points, float width, rgba c);

// Lays `above` over `below`, shrunk to `scale` of its size with its top left corner at
// `at` (fractions of `below`), blending by its alpha.
void lay_over(image& below, const image& above, plat::vec2 at = {0.0f, 0.0f}, float scale = 1.0f);

shape circle_outline(plat::vec2 centre, float radius, int segments = 40);
// Points on the arc from `from` to `to` radians, angles growing clockwise on the picture.
shape arc(plat::vec2 centre, float radius, float from, float to, int segments = 24);
// Mirrors each point across the vertical centre line, in reverse order, so a half outline
// drawn down the left side closes into a symmetric shape.
shape mirrored(const shape& left_half);

}  // namespace content
