/*
 * Builds one low-polygon mesh per tree kind by adding prisms and spheres to a single mesh_builder,
 * whose result is taken once the switch has run. Each shape is given a nature value, which cell
 * turns into the part it is drawn with. Pine, fir and oak come from shared recipes scaled by
 * height and width, while the other kinds place their shapes directly.
 */
#include "content/terrain/tree_models.h"

#include "content/models/mesh_builder.h"

namespace content {

namespace {

using plat::vec3;

part cell(nature n) { return part(cell_of(n)); }

void trunk(mesh_builder& b, float height, float radius, nature bark = nature::trunk) {
    b.prism(cell(bark), {0, 0, 0}, {0, height, 0}, radius, radius * 0.7f, 5, false);
}

void conifer(mesh_builder& b, float height, float width, int tiers) {
    trunk(b, height * 0.3f, width * 0.12f);
    for (int i = 0; i < tiers; ++i) {
        // Base and radius step by the tier's share of the whole, and each cone is taller than the
        // step, so tiers overlap. A pine (9, 2.4, 3) has bases at 1.8, 3.6 and 5.4 with radii 2.4,
        // 1.92 and 1.44. Its last tip reaches 9.45, so height is only nominal.
        const float base = height * (0.2f + 0.6f * float(i) / float(tiers));
        const float r = width * (1.0f - 0.6f * float(i) / float(tiers));
        b.prism(cell(i % 2 == 0 ? nature::needles : nature::needles_dark), {0, base, 0},
                {0, base + height * 0.45f, 0}, r, 0.0f, 7, true);
    }
}

void broadleaf(mesh_builder& b, float height, float crown) {
    trunk(b, height * 0.55f, crown * 0.14f);
    // The crown must reach below the trunk's top at 0.55 of the height, or a gap would show. For
    // the oak it spans 2.41 to 7.51 and the trunk ends at 4.4.
    b.sphere(cell(nature::leaves), {0, height * 0.62f, 0}, {crown, crown * 0.85f, crown}, 7, 4);
}

}  // namespace

mesh_data tree_mesh(tree_kind kind) {
    mesh_builder b;
    switch (kind) {
        case tree_kind::pine: conifer(b, 9.0f, 2.4f, 3); break;
        case tree_kind::fir: conifer(b, 12.0f, 1.8f, 2); break;
        case tree_kind::bush:
            b.sphere(cell(nature::leaves_dark), {0, 0.6f, 0}, {1.3f, 0.8f, 1.1f}, 5, 3);
            b.sphere(cell(nature::leaves), {0.7f, 0.7f, 0.4f}, {0.8f, 0.7f, 0.8f}, 5, 3);
            break;
        case tree_kind::oak: broadleaf(b, 8.0f, 3.0f); break;
        case tree_kind::birch:
            trunk(b, 8.0f, 0.22f, nature::bark_light);
            b.sphere(cell(nature::leaves_light), {0, 6.5f, 0}, {1.6f, 2.2f, 1.6f}, 5, 3);
            b.sphere(cell(nature::leaves), {0.5f, 4.8f, 0.3f}, {1.3f, 1.5f, 1.3f}, 5, 3);
            break;
        case tree_kind::dead_tree:
            trunk(b, 6.0f, 0.35f, nature::timber);
            // Branches start on the trunk's axis and are thinner than the trunk there, which hides
            // their butts.
            b.prism(cell(nature::timber), {0, 3.5f, 0}, {1.8f, 5.5f, 0.3f}, 0.18f, 0.05f, 4, false);
            b.prism(cell(nature::timber), {0, 4.2f, 0}, {-1.5f, 6.2f, -0.5f}, 0.16f, 0.05f, 4, false);
            b.prism(cell(nature::timber), {0, 2.5f, 0}, {0.4f, 4.0f, -1.6f}, 0.14f, 0.04f, 4, false);
            break;
        case tree_kind::great_oak:
            trunk(b, 6.0f, 0.7f);
            b.sphere(cell(nature::leaves), {0, 8.0f, 0}, {4.2f, 3.2f, 4.2f}, 6, 4);
            b.sphere(cell(nature::leaves_dark), {1.5f, 6.5f, 1.0f}, {2.6f, 2.2f, 2.6f}, 6, 4);
            break;
        case tree_kind::boulder:
            // The centre lies lower than the vertical radius, so the rock reaches from -0.7 to 1.7
            // and sits partly in the ground.
            b.sphere(cell(nature::rock), {0, 0.5f, 0}, {1.8f, 1.2f, 1.5f}, 6, 3);
            break;
    }
    return b.take();
}

}  // namespace content
