#include "platform/physics/terrain_raycast.h"

#include "platform/core/scene_object.h"
#include "platform/terrain/terrain.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();

// The ray over one cell: its height above the cell's bilinear surface at a distance t,
// f(t) = c0 + c1 t + c2 t^2, since the surface is bilinear in x and z and the ray
// linear in t.
struct cell_clearance {
    const ray& r;
    cell_corners h;
    float u0, du, v0, dv;  // the cell's u and v along the ray: u = u0 + du t

    cell_clearance(const height_field& f, int column, int row, const ray& in)
        : r(in),
          h(corners_of(f, column, row)),
          u0(in.origin.x / f.cell_width() - static_cast<float>(column)),
          du(in.direction.x / f.cell_width()),
          v0(in.origin.z / f.cell_length() - static_cast<float>(row)),
          dv(in.direction.z / f.cell_length()) {}

    float at(float t) const { return r.origin.y + r.direction.y * t - h.height_at(u0 + du * t, v0 + dv * t); }

    // Where the clearance turns, the one place a crossing can hide between two points
    // of the same sign; infinity when it is linear.
    float turning_point() const {
        const float twist = h.h00 - h.h10 - h.h01 + h.h11;
        const float c2 = -twist * du * dv;
        const float c1 = r.direction.y - (h.h10 - h.h00) * du - (h.h01 - h.h00) * dv - twist * (u0 * dv + v0 * du);
        return c2 != 0.0f ? -c1 / (2.0f * c2) : infinity;
    }
};

// The first zero of a clearance that keeps one direction over [a, b]; none without a
// change of sign.
std::optional<float> crossing_in(const cell_clearance& f, float a, float b) {
    float fa = f.at(a);
    const float fb = f.at(b);
    if (fa == 0.0f) return a;
    if ((fa > 0.0f) == (fb > 0.0f) && fb != 0.0f) return std::nullopt;
    for (int i = 0; i < 64; ++i) {
        const float mid = 0.5f * (a + b);
        if (mid <= a || mid >= b) break;
        const float fm = f.at(mid);
        if ((fm > 0.0f) == (fa > 0.0f) && fm != 0.0f) {
            a = mid;
            fa = fm;
        } else {
            b = mid;
        }
    }
    return b;
}

// The bilinear surface stays between the lowest and the highest corner of its cell, so
// a crossing lies where the ray is between those heights.
bool clip_to_corner_heights(const cell_clearance& f, float& t0, float& t1) {
    if (f.r.direction.y == 0.0f) return t0 <= t1;
    const float lowest = std::min({f.h.h00, f.h.h10, f.h.h01, f.h.h11});
    const float highest = std::max({f.h.h00, f.h.h10, f.h.h01, f.h.h11});
    float a = (lowest - f.r.origin.y) / f.r.direction.y;
    float b = (highest - f.r.origin.y) / f.r.direction.y;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    return t0 <= t1;
}

std::optional<float> first_crossing(const cell_clearance& f, float t0, float t1) {
    if (!clip_to_corner_heights(f, t0, t1)) return std::nullopt;
    const float turn = f.turning_point();
    if (turn > t0 && turn < t1) {
        if (auto t = crossing_in(f, t0, turn)) return t;
        return crossing_in(f, turn, t1);
    }
    return crossing_in(f, t0, t1);
}

// The part of the ray over the field's rectangle, within [0, max_distance].
bool clip_to_rectangle(const height_field& field, const ray& r, float max_distance, float& enter, float& leave) {
    enter = 0.0f;
    leave = max_distance;
    const float lo[2] = {0.0f, 0.0f};
    const float hi[2] = {field.width, field.length};
    const float origin[2] = {r.origin.x, r.origin.z};
    const float direction[2] = {r.direction.x, r.direction.z};
    for (int axis = 0; axis < 2; ++axis) {
        if (direction[axis] == 0.0f) {
            if (!(origin[axis] >= lo[axis] && origin[axis] <= hi[axis])) return false;
            continue;
        }
        float a = (lo[axis] - origin[axis]) / direction[axis];
        float b = (hi[axis] - origin[axis]) / direction[axis];
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
    }
    return enter <= leave;
}

// Distance along the ray to the next line of cells on one axis; infinity when parallel.
float next_line(float origin, float direction, int cell, float cell_size) {
    if (direction > 0.0f) return (static_cast<float>(cell + 1) * cell_size - origin) / direction;
    if (direction < 0.0f) return (static_cast<float>(cell) * cell_size - origin) / direction;
    return infinity;
}

}  // namespace

std::optional<raycast_hit> raycast(const height_field& field, const ray& r, float max_distance) {
    float enter = 0.0f;
    float leave = 0.0f;
    if (!clip_to_rectangle(field, r, max_distance, enter, leave)) return std::nullopt;

    const vec3 start = r.point_at(enter);
    cell_point cell = locate(field, start.x, start.z);
    const int step_x = r.direction.x > 0.0f ? 1 : -1;
    const int step_z = r.direction.z > 0.0f ? 1 : -1;
    float t = enter;
    for (int walked = 0; walked <= field.columns + field.rows; ++walked) {
        const float to_x = next_line(r.origin.x, r.direction.x, cell.column, field.cell_width());
        const float to_z = next_line(r.origin.z, r.direction.z, cell.row, field.cell_length());
        const float cell_end = std::min({to_x, to_z, leave});
        const cell_clearance clearance(field, cell.column, cell.row, r);
        if (auto hit_t = first_crossing(clearance, t, std::max(t, cell_end))) {
            raycast_hit hit;
            hit.distance = *hit_t;
            hit.point = r.point_at(*hit_t);
            const vec3 up = field.normal_at(hit.point.x, hit.point.z);
            hit.normal = glm::dot(up, r.direction) > 0.0f ? -up : up;
            return hit;
        }
        if (cell_end >= leave) break;
        if (to_x <= to_z) {
            cell.column += step_x;
        } else {
            cell.row += step_z;
        }
        if (cell.column < 0 || cell.column >= field.columns - 1 || cell.row < 0 || cell.row >= field.rows - 1) break;
        t = std::max(t, cell_end);
    }
    return std::nullopt;
}

std::optional<raycast_hit> raycast(const terrain& t, const ray& r, float max_distance) {
    if (!t.enabled() || !t.object().active_in_hierarchy()) return std::nullopt;
    const vec3 origin = t.position();
    auto hit = raycast(t.heights(), ray{r.origin - origin, r.direction}, max_distance);
    if (!hit) return std::nullopt;
    hit->point += origin;
    hit->collider = &t;
    return hit;
}

}  // namespace plat
