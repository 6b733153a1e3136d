/*
 * Checks every troop model the catalogue names: its animation states, skin and material slots, its
 * stance, the size of its meshes and the poses it bakes. The fixture flattens the catalogue into
 * one line per model, and each test walks those lines. The first three tests read the shared
 * templates; the last one instantiates each model, plays its states and bakes them, and relies on
 * the reduced meshes having the same bones as the full one.
 */
#include "battle/sim/listasoldados.h"
#include "content/register_content.h"
#include "platform/anim/animator.h"
#include "platform/anim/skinning.h"
#include "platform/core/engine.h"
#include "platform/core/headless_runner.h"
#include "platform/core/object_template.h"
#include "platform/core/string_hash.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Each of these must exist both as a state and as a trigger of the same name in every model's
// controller.
const char* const state_names[] = {"Walk",    "Run",   "Walk2", "charge", "combat1", "attack",
                                   "attack2", "Idle",  "Idle1", "Idle3",  "death",   "death2"};

struct model_line {
    // Points into the fixture's catalogue, so it holds only while lista_soldados is neither
    // changed nor destroyed.
    const listasoldados::tiposoldado* row;
    std::string name;
};

struct troop_models : ::testing::Test {
    troop_models() {
        content::register_content(runner.engine().content());
        // The reference matters: &row must be the address of the catalogue's own entry. Looping
        // over copies would leave every line with a dangling pointer.
        for (const auto& row : catalogue.lista_soldados) {
            lines.push_back({&row, row.modelo});
            if (row.sintexturas) {
                for (const std::string* m : {&row.modelo2, &row.modelo3, &row.modelo4}) lines.push_back({&row, *m});
            }
        }
    }
    std::shared_ptr<plat::object_template> model(const std::string& name) {
        return runner.engine().content().builtin<plat::object_template>("modelos/" + name);
    }
    // Reduced meshes are named by type and faction, not by model: level 2 of type 3, faction 5 is
    // "mesh2/3-5". The four models of a sintexturas row therefore share one mesh per level.
    std::shared_ptr<plat::mesh> lod(int level, const listasoldados::tiposoldado& row) {
        return runner.engine().content().builtin<plat::mesh>("mesh" + std::to_string(level) + "/" +
                                                             std::to_string(row.tipo) + "-" +
                                                             std::to_string(row.fraccion));
    }
    // Gives null both when the child "mesh" is missing and when it has no skinned renderer, so
    // callers assert the result before using it.
    static const plat::skinned_mesh_renderer* skin_of(const plat::object_template& t) {
        const plat::scene_object* body = t.root().find_child("mesh");
        return body ? body->get_component<plat::skinned_mesh_renderer>() : nullptr;
    }
    // Type 9 of factions 1, 4 and 8, the giants drawn without the lowered pitch. The list has to
    // agree with the exceptions the battle's drawing makes.
    static bool untilted_giant(const listasoldados::tiposoldado& row) {
        return row.tipo == 9 && (row.fraccion == 1 || row.fraccion == 4 || row.fraccion == 8);
    }

    plat::prefs_store prefs;
    listasoldados catalogue;
    plat::headless_runner runner;
    std::vector<model_line> lines;
};

TEST_F(troop_models, EveryModelHasTheStatesTriggersClipsAndMaterialSlotsTheBattleUses) {
    // A sintexturas row adds four lines and any other row one. The exact count also stops the
    // loops from passing on an empty catalogue.
    ASSERT_EQ(lines.size(), 92u);
    for (const model_line& line : lines) {
        SCOPED_TRACE(line.name);
        const auto t = model(line.name);
        ASSERT_TRUE(t);
        const auto* anim = t->root().get_component<plat::animator>();
        ASSERT_TRUE(anim && anim->controller());
        EXPECT_GE(anim->clips().size(), 11u);
        for (const char* s : state_names) {
            EXPECT_TRUE(anim->has_state(plat::string_hash(s))) << s;
            EXPECT_TRUE(anim->controller()->has_trigger(plat::string_hash(s))) << s;
        }
        const auto* skin = skin_of(*t);
        ASSERT_TRUE(skin && skin->shared_mesh());
        // An auxiliary material needs a sub-mesh of its own and a second slot on the renderer;
        // otherwise there is one of each.
        const std::size_t parts = line.row->materialauxiliar ? 2 : 1;
        EXPECT_EQ(skin->shared_mesh()->sub_mesh_count(), parts);
        EXPECT_EQ(skin->material_count(), parts);
        // Bones and bind poses are matched by index, so a difference in length would leave
        // vertices without a bone or a pose.
        EXPECT_EQ(skin->bones.size(), skin->shared_mesh()->bind_poses().size());
        EXPECT_TRUE(skin->root_bone);
    }
}

// The battle draws every instance with its pitch lowered by 90 degrees except the giants
// of the Humans, Barbarians and High Humans, and bakes in the renderer's space: only a
// mesh modelled z-up on a child turned -90 degrees about x stands upright both ways.
TEST_F(troop_models, RenderersOfTiltedModelsAreTurnedAndEveryModelStandsOnItsFeet) {
    for (const model_line& line : lines) {
        SCOPED_TRACE(line.name);
        const auto t = model(line.name);
        const auto* skin = skin_of(*t);
        ASSERT_TRUE(skin);
        // The mesh's z axis as the child's rotation leaves it. A turn of -90 degrees about x takes
        // (0, 0, 1) to (0, 1, 0), so up.y is 1 for a tilted model.
        const plat::vec3 up = skin->object().transform().local_rotation() * plat::vec3(0, 0, 1);
        if (untilted_giant(*line.row)) {
            // Giants must not be turned at all, so the whole angle is checked and not just one
            // axis.
            EXPECT_NEAR(glm::angle(skin->object().transform().local_rotation()), 0.0f, 1e-4f);
        } else {
            EXPECT_NEAR(up.y, 1.0f, 1e-4f);
        }
        const plat::mat4 placed = skin->object().transform().local_matrix();
        // Starting values beyond any real height: a mesh without vertices keeps them and fails the
        // checks below instead of passing.
        float low = 1e9f, high = -1e9f;
        for (const plat::vec3 p : skin->shared_mesh()->positions()) {
            const float y = (placed * plat::vec4(p, 1.0f)).y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
        // Dragons fly low above the ground; everything else stands on it.
        if (line.row->tipo == 7) {
            EXPECT_GT(low, 0.1f);
            EXPECT_LT(low, 0.6f);
        } else {
            EXPECT_NEAR(low, 0.0f, 0.05f);
        }
        // Catches a model that touches the ground but lies flat or is far too small.
        EXPECT_GT(high, 0.6f);
    }
}

TEST_F(troop_models, LodMeshesShareTheModelsBonesAndEveryMeshKeepsItsTriangleBudget) {
    for (const model_line& line : lines) {
        SCOPED_TRACE(line.name);
        const auto* skin = skin_of(*model(line.name));
        ASSERT_TRUE(skin);
        const plat::mesh& near = *skin->shared_mesh();
        EXPECT_LE(near.triangle_count(), 600u);
        // Only types 1 to 6 have reduced meshes; for the others the check ends with the full
        // mesh's 600 triangles.
        if (line.row->tipo < 1 || line.row->tipo > 6) continue;
        const struct {
            int level;
            std::size_t budget;
        } lods[] = {{2, 150}, {3, 40}};
        for (const auto& l : lods) {
            const auto mesh = lod(l.level, *line.row);
            ASSERT_TRUE(mesh) << l.level;
            EXPECT_LE(mesh->triangle_count(), l.budget) << l.level;
            // The same renderer draws all levels, so each sub-mesh needs the same material slot as
            // in the full mesh.
            EXPECT_EQ(mesh->sub_mesh_count(), near.sub_mesh_count()) << l.level;
            ASSERT_EQ(mesh->bind_poses().size(), near.bind_poses().size()) << l.level;
            for (std::size_t b = 0; b < near.bind_poses().size(); ++b) {
                // Compared exactly, because a reduced mesh is put on the full model's renderer and
                // moved by its bones. Another order or rest pose would deform it wrongly.
                EXPECT_EQ(mesh->bind_poses()[b], near.bind_poses()[b]) << l.level << " bone " << b;
            }
            for (const plat::bone_weight& w : mesh->bone_weights()) {
                EXPECT_LT(w.bones[0], near.bind_poses().size());
            }
        }
    }
}

// Heights of a baked pose as the battle draws it: the renderer's space turned like the
// renderer.
struct height_span {
    float low = 1e9f;
    float high = -1e9f;
};
// Lowest and highest y of a mesh after the given placement; an empty mesh gives the starting
// values back, with low above high.
height_span heights_of(const plat::mesh& posed, const plat::mat4& placed) {
    height_span h;
    for (const plat::vec3 p : posed.positions()) {
        const float y = (placed * plat::vec4(p, 1.0f)).y;
        h.low = std::min(h.low, y);
        h.high = std::max(h.high, y);
    }
    return h;
}

TEST_F(troop_models, EveryStateOfEveryModelBakesAndADeathEndsOnTheGround) {
    for (const model_line& line : lines) {
        SCOPED_TRACE(line.name);
        // A copy in the scene is used because the loop below swaps its mesh and moves its bones,
        // which must not reach the shared template.
        plat::scene_object& o = runner.engine().instantiate(model(line.name)->root());
        runner.run_frames(1, 0.02);
        auto* anim = o.get_component<plat::animator>();
        auto* skin = o.get_component_in_children<plat::skinned_mesh_renderer>();
        ASSERT_TRUE(anim && skin);
        const plat::mat4 placed = skin->object().transform().local_matrix();
        // Taken from the full mesh before any state is played. It is the measure for the reduced
        // meshes too.
        const float standing = heights_of(*skin->shared_mesh(), placed).high;
        std::vector<std::shared_ptr<plat::mesh>> meshes = {skin->shared_mesh()};
        if (line.row->tipo >= 1 && line.row->tipo <= 6) {
            meshes.push_back(lod(2, *line.row));
            meshes.push_back(lod(3, *line.row));
        }
        for (const auto& m : meshes) {
            skin->set_shared_mesh(m);
            for (const char* state : state_names) {
                for (const float t : {0.0f, 0.5f, 1.0f}) {
                    anim->play(state, t);
                    // play() only chooses the state and the point in it; the zero-length update
                    // poses the bones there without moving time on, so the bake sees exactly t.
                    anim->update(0.0f);
                    const auto posed = plat::bake_mesh(*skin);
                    // Baking moves vertices and must not add or drop any, nor change the
                    // sub-meshes and their indices.
                    ASSERT_EQ(posed->vertex_count(), m->vertex_count()) << state;
                    ASSERT_EQ(posed->sub_mesh_count(), m->sub_mesh_count()) << state;
                    for (std::size_t s = 0; s < m->sub_mesh_count(); ++s) {
                        EXPECT_EQ(posed->index_count(s), m->index_count(s)) << state;
                    }
                    const height_span h = heights_of(*posed, placed);
                    ASSERT_TRUE(std::isfinite(h.low) && std::isfinite(h.high)) << state;
                    // Only the end of a death is held to the lying height; at 0 and 0.5 the figure
                    // may still be upright. A model 2.0 high standing must end below 1.4.
                    const bool lying = (std::string(state) == "death" || std::string(state) == "death2") && t == 1.0f;
                    if (lying) EXPECT_LT(h.high, 0.7f * standing) << state;
                }
            }
        }
        // Removed before the next line, so that the scene does not fill with animated models.
        runner.engine().destroy(o);
    }
}

}  // namespace
