/*
 * Renders a troop model into a small square picture on the CPU. The near mesh is turned to a
 * three-quarter view, measured, scaled to fit and drawn by the rasteriser, and then a dark line is
 * put round its silhouette. The outline has to come last, since it finds the model by its pixels
 * of non-zero alpha.
 */
#include "content/images/portrait.h"

#include "content/images/rasteriser.h"
#include "content/models/troop_rig.h"
#include "content/palette.h"

#include <algorithm>

namespace content {

namespace {

// Edge pixels of the model darkened, so it stands out on any marker colour.
void outline(image& img) {
    // Tests read the unchanged copy; reading img would let fresh outline pixels count as model and
    // spread the line across the picture.
    image copy = img;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (copy.at(x, y).a != 0) continue;
            bool next_to_model = false;
            for (int d = 0; d < 4 && !next_to_model; ++d) {
                // d steps right, left, down and up in turn; diagonal neighbours don't count.
                const int nx = x + (d == 0) - (d == 1), ny = y + (d == 2) - (d == 3);
                next_to_model = nx >= 0 && ny >= 0 && nx < img.width() && ny < img.height() && copy.at(nx, ny).a != 0;
            }
            if (next_to_model) img.set(x, y, colour(0.08f, 0.08f, 0.1f, 0.85f));
        }
    }
}

}  // namespace

image portrait(const troop_recipe& recipe, int team) {
    const troop_rig rig = make_rig(recipe);
    const mesh_data mesh = make_mesh(rig, detail::near);
    const plat::mat4 turn = glm::rotate(plat::mat4(1.0f), glm::radians(-35.0f), plat::vec3(0, 1, 0));
    const plat::mat4 tilt = glm::rotate(plat::mat4(1.0f), glm::radians(12.0f), plat::vec3(1, 0, 0));
    const plat::mat4 view = tilt * turn;
    plat::vec3 low(1e9f), high(-1e9f);
    for (const mesh_vertex& v : mesh.vertices) {
        const plat::vec3 p = plat::vec3(view * plat::vec4(v.position, 1.0f));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    const float margin = 6.0f;
    // The longer side fills 128 - 12 = 116 pixels, so a model whose longer side is 2 units gets 58
    // pixels per unit. The margin also leaves room for the outline.
    const float scale = (portrait_pixels - 2.0f * margin) / std::max(high.x - low.x, high.y - low.y);
    const plat::vec3 centre = (low + high) * 0.5f;
    // To pixels: y down, and the viewer in front, so nearer points have the smaller depth.
    plat::mat4 to_pixels(1.0f);
    to_pixels = glm::translate(to_pixels, plat::vec3(portrait_pixels * 0.5f, portrait_pixels * 0.5f, 0.0f));
    to_pixels = glm::scale(to_pixels, plat::vec3(scale, -scale, -1.0f));
    to_pixels = glm::translate(to_pixels, -centre);
    image img(portrait_pixels, portrait_pixels);
    rasteriser r(img);
    const image team_colours = team_palette(recipe.fraccion, team);
    const image mount_colours = mount_palette(coat_of(recipe.fraccion));
    std::vector<const image*> palettes{&team_colours};
    // The rasteriser picks a palette by sub-mesh index, so this order must match the mesh.
    if (recipe.two_materials) palettes = {&mount_colours, &team_colours};
    // The light is fixed relative to the viewer, so it is turned back into mesh space, where the
    // normals are; w = 0 keeps it a pure direction.
    const plat::vec3 light = glm::normalize(plat::vec3(glm::inverse(view) * plat::vec4(-0.4f, 0.6f, 0.7f, 0.0f)));
    r.draw(mesh, palettes, to_pixels * view, light);
    outline(img);
    return img;
}

}  // namespace content
