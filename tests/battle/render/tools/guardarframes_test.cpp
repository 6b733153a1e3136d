/*
 * Bakes a tiny made-up model for the catalogue's rows and checks which frame files appear, what
 * they hold and how failures are reported. The fixture registers the model in the engine's content
 * and points the rows at it, so no game content is needed. Because the model's motion is a plain
 * rotation, the expected position of its vertices in a frame can be computed and compared with the
 * numbers read back from the file.
 */
#include "battle/render/tools/guardarframes.h"
#include "battle/render/tools/tool_output.h"
#include "battle/render/tools/tool_runs.h"
#include "platform/anim/animator.h"
#include "platform/core/headless_runner.h"
#include "platform/core/object_template.h"
#include "platform/prefs/atomic_file.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/platform/log_capture.h"
#include "support/platform/temp_directory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A model of two vertices: vertex 0 on the arm at (1, 0, 0), vertex 1 at the origin.
// Every clip turns the arm about z, by 30 degrees over the clip from `start` degrees.
struct rig_clip {
    std::string clip;
    std::string state;
    float start;
};

// The start angles lie 100 degrees apart and a clip turns by 30, so a pose tells which clip it
// came from. Five clips lead to three states: walk 0, idle 4 and death 5.
const std::vector<rig_clip> rig_clips = {
    {"Xx_walk_A", "Walk", 0.0f},
    {"attack2", "attack2", 100.0f},    // sorted into no state
    {"Xx_death", "death", 200.0f},
    {"Xx_death_B", "death2", 300.0f},  // the death state again
    {"Xx_idle", "Idle", 400.0f},
};

plat::bone_pose turned(float degrees) {
    return {plat::vec3(0.0f), glm::angleAxis(glm::radians(degrees), plat::vec3(0, 0, 1)), plat::vec3(1.0f)};
}

std::shared_ptr<plat::object_template> two_vertex_model() {
    auto made = std::make_shared<plat::object_template>("dos");
    plat::scene_object& root = made->root();
    plat::scene_object& base = root.create_child("base");
    plat::scene_object& arm = base.create_child("arm");
    auto mesh = std::make_shared<plat::mesh>("dos");
    mesh->set_positions({{1, 0, 0}, {0, 0, 0}});
    std::vector<plat::bone_weight> weights(2);
    // Bone 1 is the arm, by its place in the skin's bones below. Vertex 1 keeps bone 0, the base,
    // which no clip moves, so it stays at the origin.
    weights[0].bones[0] = 1;
    mesh->set_bone_weights(std::move(weights));
    // Both bones rest at the origin without rotation, so identity bind poses leave the mesh where
    // it was defined.
    mesh->set_bind_poses({plat::mat4(1.0f), plat::mat4(1.0f)});
    auto& skin = root.create_child("mesh").add_component<plat::skinned_mesh_renderer>();
    skin.set_shared_mesh(mesh);
    skin.bones = {plat::handle<plat::scene_object>(base), plat::handle<plat::scene_object>(arm)};
    auto controller = std::make_shared<plat::animator_controller>();
    for (const rig_clip& c : rig_clips) {
        auto clip = std::make_shared<plat::animation_clip>();
        clip->name = c.clip;
        // The keys are at 0 and 1 with 30 degrees between them. Thirty frames over the clip
        // therefore step by one degree, and frame k stands at start + k.
        clip->tracks.push_back({"arm", {{0.0f, turned(c.start)}, {1.0f, turned(c.start + 30.0f)}}});
        controller->add_state(c.state, controller->add_clip(clip));
    }
    root.add_component<plat::animator>(controller);
    return made;
}

// The frames of a frame file, each its vertices' coordinates.
std::vector<std::vector<float>> read_frames(const fs::path& file) {
    const plat::file_read r = plat::read_whole_file(file);
    // There is one frame from the start because "*" stands between frames: 29 of them make 30. An
    // empty file thus reads as one frame without numbers.
    std::vector<std::vector<float>> frames(1);
    for (std::size_t i = 0; i < r.bytes.size(); ++i) {
        const char c = r.bytes[i];
        if (c == '*') frames.emplace_back();
        if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t used = 0;
            frames.back().push_back(std::stof(r.bytes.substr(i), &used));
            // stof reports how many characters it used, and the loop adds one more itself. For
            // "-1.50" it uses 5, so i moves on by 4 here and then lands on the character after the
            // number.
            i += used - 1;
        }
    }
    return frames;
}

class FrameBaking : public ::testing::Test {
protected:
    FrameBaking() {
        runner.engine().content().provide_builtin<plat::object_template>("modelos/dos", two_vertex_model);
        // One model serves all rows, so the files can differ between rows in their names alone.
        for (auto& fila : catalogo.lista_soldados) fila.modelo = "dos";
    }

    fs::path frame_file(const std::string& name) const { return salida.resources() / "animaciones" / name; }
    std::set<std::string> written() const {
        std::set<std::string> names;
        // Iterating over a missing folder would throw, so a run that wrote nothing gives an empty
        // set.
        if (!fs::exists(salida.resources() / "animaciones")) return names;
        for (const auto& entry : fs::directory_iterator(salida.resources() / "animaciones")) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    test_support::log_capture logged;
    test_support::temp_directory folder;
    plat::headless_runner runner;
    plat::prefs_store prefs;
    listasoldados catalogo;
    // Needs the folder's path when it is constructed, so it has to be declared after folder.
    tools::tool_output salida{folder.path()};
};

TEST_F(FrameBaking, EveryRowButKingsAndRowsWithAModelPerColourGetsAFileForEachStateOfItsClips) {
    tools::bake_frames(runner, catalogo, salida);
    EXPECT_TRUE(salida.ok());
    std::set<std::string> expected;
    // Types 1 to 6 in 8 factions with 3 states each make the 144 files counted below. Type 0 and
    // the types above 6 get none.
    for (int tipo = 1; tipo <= 6; ++tipo) {
        for (int fraccion = 1; fraccion <= 8; ++fraccion) {
            for (int state : {0, 4, 5}) {
                expected.insert(std::to_string(tipo) + "-" + std::to_string(fraccion) + "-" + std::to_string(state) + ".fra");
            }
        }
    }
    EXPECT_EQ(written(), expected);
    EXPECT_EQ(salida.files_written(), 144);
    EXPECT_TRUE(logged.contains("clip Xx_death_B passed over: 1-1-5.fra is already written"));
    EXPECT_TRUE(logged.contains("crearframes"));

    // Frame k is the pose k / 30 through the clip; the second death clip did not replace the first.
    for (const auto& [file, start] : {std::pair{"3-2-0.fra", 0.0f}, {"3-2-5.fra", 200.0f}, {"3-2-4.fra", 400.0f}}) {
        const auto frames = read_frames(frame_file(file));
        ASSERT_EQ(frames.size(), 30u) << file;
        for (int k = 0; k < 30; ++k) {
            const float angle = glm::radians(start + k);
            const std::vector<float> pose = {std::cos(angle), std::sin(angle), 0.0f, 0.0f, 0.0f, 0.0f};
            ASSERT_EQ(frames[k].size(), 6u);
            // Two decimals put a value at most 0.005 from the exact one; the tolerance adds a
            // little for float error.
            for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(frames[k][i], pose[i], 0.0051f) << file << " " << k;
        }
    }
}

TEST_F(FrameBaking, ARowWithoutItsModelIsReportedAndTheOthersAreBaked) {
    catalogo.lista_soldados[1].modelo = "nada";
    // The last argument is the row to start from. The missing model counts as a single failure for
    // its row, not one for each state, and the baking goes on to the next row.
    tools::bake_frames(runner, catalogo, salida, 1);
    ASSERT_EQ(salida.failures().size(), 1u);
    EXPECT_NE(salida.failures()[0].find("row 1 (1-1): no model \"modelos/nada\""), std::string::npos);
    EXPECT_FALSE(written().contains("1-1-0.fra"));
    EXPECT_TRUE(written().contains("2-1-0.fra"));
}

TEST_F(FrameBaking, AFileThatCannotBeWrittenIsReportedWithItsPath) {
    // A file where the folder should be stops every write; a read-only folder stops them
    // too, except for root, who writes anyway.
    struct blocked {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers, and they return
        // void, which the ASSERT macros need.
        void (*block)(const fs::path& folder);
    };
    const blocked cases[] = {
        {"a file in the way", [](const fs::path& f) { ASSERT_FALSE(plat::write_file_atomically(f, "")); }},
        {"a read-only folder",
         [](const fs::path& f) {
             fs::create_directories(f);
             fs::permissions(f, fs::perms::owner_read | fs::perms::owner_exec);
         }},
    };
    for (const blocked& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string(c.what) == "a read-only folder" && ::geteuid() == 0) continue;
        // A new folder and output for each case keep the failures of one out of the count of the
        // other.
        test_support::temp_directory other;
        tools::tool_output blocked_output(other.path());
        const fs::path animaciones = blocked_output.resources() / "animaciones";
        c.block(animaciones);
        tools::bake_frames(runner, catalogo, blocked_output, listasoldados::cantidad_soldados - 4);
        // Rows 61 and 62 are spearmen and wizards of faction 7: three states each.
        ASSERT_EQ(blocked_output.failures().size(), 6u);
        EXPECT_EQ(blocked_output.files_written(), 0);
        EXPECT_NE(blocked_output.failures()[0].find((animaciones / "6-7-0.fra").string() + " was not written: "),
                  std::string::npos)
            << blocked_output.failures()[0];
        // Without write permission the folder's contents could not be deleted, so the rights are
        // given back before the temporary directory is cleaned up.
        fs::permissions(animaciones, fs::perms::owner_all);
    }
}

}  // namespace
