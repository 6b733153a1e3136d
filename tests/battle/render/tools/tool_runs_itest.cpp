/*
 * Runs the tools from end to end with the game's own content and catalogue, but draws into a
 * backend that records instead of a GPU. Most tests call one tool function and then check the
 * files it left under the output's resources folder and the failures it noted. The last one drives
 * the resolution component by hand to see its steps one at a time. The fixture's members depend on
 * each other, so their order matters.
 */
#include "battle/render/tools/DynamicResolutionTest.h"
#include "battle/render/tools/tool_output.h"
#include "battle/render/tools/tool_runs.h"
#include "battle/sim/listasoldados.h"
#include "content/register_content.h"
#include "platform/anim/animator.h"
#include "platform/core/headless_runner.h"
#include "platform/core/object_template.h"
#include "platform/prefs/atomic_file.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/graphics.h"
#include "platform/render/recording_backend.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/platform/log_capture.h"
#include "support/platform/temp_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

std::set<std::string> files_in(const fs::path& folder) {
    std::set<std::string> names;
    if (!fs::exists(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// The game's content and catalogue, drawn into the recording backend.
class ToolRuns : public ::testing::Test {
protected:
    ToolRuns() {
        content::register_content(runner.engine().content());
        auto backend = std::make_unique<plat::recording_backend>();
        // The pointer has to be taken before the move, which leaves backend empty. The graphics
        // object owns the backend from then on, so recorder is valid only as long as drawing
        // lives.
        recorder = backend.get();
        drawing = std::make_unique<plat::graphics>(runner.engine(), std::move(backend));
    }

    test_support::log_capture logged;
    test_support::temp_directory folder;
    plat::headless_runner runner;
    plat::recording_backend* recorder = nullptr;
    // Declared after runner, so it is destroyed first, while the engine it was built on still
    // exists.
    std::unique_ptr<plat::graphics> drawing;
    plat::prefs_store prefs;
    const listasoldados catalogo;
    tools::tool_output salida{folder.path()};
};

TEST_F(ToolRuns, TheTroopModelsClipsAreBakedIntoTheStatesTheirNamesSortThemInto) {
    // Rows 60 to 62: faction 7's cavalry, spearmen and wizards; then a giant and the dragon.
    tools::bake_frames(runner, catalogo, salida, 60);
    ASSERT_TRUE(salida.ok());
    // The models' idles and casts named one by one go to states 10 and 12; each model's
    // two deaths share a state, and so may two idles: their second clip is passed over.
    const std::pair<const char*, std::set<int>> rows[] = {
        {"4-7", {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12}},
        {"6-7", {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}},
        {"5-7", {0, 1, 2, 3, 4, 5, 6, 7, 8, 12}},
    };
    std::set<std::string> expected;
    for (const auto& [row, states] : rows) {
        for (int state : states) expected.insert(std::string(row) + "-" + std::to_string(state) + ".fra");
    }
    EXPECT_EQ(files_in(salida.resources() / "animaciones"), expected);

    const auto model = runner.engine().content().builtin<plat::object_template>("modelos/ELF_mage_B");
    ASSERT_NE(model, nullptr);
    const auto vertices = model->root().get_component_in_children<plat::skinned_mesh_renderer>(true)->shared_mesh()->vertex_count();
    const std::string text = plat::read_whole_file(salida.resources() / "animaciones" / "5-7-6.fra").bytes;
    // Thirty frames have 29 separators between them, and a vertex opens one bracket in each frame.
    // Together the two counts show that no frame or vertex was lost.
    EXPECT_EQ(std::count(text.begin(), text.end(), '*'), 29);
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '(')), 30 * vertices);
    EXPECT_EQ(text.find_first_of("\n\r"), std::string::npos);
}

TEST_F(ToolRuns, EveryRowsPortraitIsWrittenInTheColoursFolderAndTheLastRowEndsIt) {
    tools::take_portraits(runner, catalogo, salida, 2);
    ASSERT_TRUE(salida.ok()) << salida.failures().front();
    std::set<std::string> expected;
    for (const auto& fila : catalogo.lista_soldados) {
        expected.insert(std::to_string(fila.tipo) + "-" + std::to_string(fila.fraccion) + ".png");
    }
    // Guards the expectation itself: if two rows shared a type and faction, the set would be
    // smaller and one picture would replace another.
    EXPECT_EQ(expected.size(), 65u);
    EXPECT_EQ(files_in(salida.resources() / "capturas3"), expected);
    EXPECT_EQ(salida.files_written(), 65);
    // Colour 2 belongs in capturas3 alone; a picture in capturas would mean that the colour was
    // ignored.
    EXPECT_FALSE(fs::exists(salida.resources() / "capturas"));
    // The studio is taken down with its last model.
    EXPECT_EQ(runner.engine().find_object("capturaimagen", true), nullptr);
}

TEST_F(ToolRuns, TheGrassOfABattlefieldIsResetAndItsPrototypesWritten) {
    tools::reset_grass(runner, 2, salida);
    ASSERT_TRUE(salida.ok());
    EXPECT_EQ(plat::read_whole_file(salida.resources() / "modelarmapa" / "suelo2.txt").bytes,
              "objetos/Grass1 width 0.40 to 0.80 height 0.40 to 0.80\n"
              "objetos/Grass2 width 0.40 to 0.80 height 0.40 to 0.80\n"
              "objetos/Grass3 width 0.40 to 0.80 height 0.40 to 0.80\n"
              "objetos/Grass4 width 0.40 to 0.80 height 0.40 to 0.80\n");

    // A separate output, so the failure for battlefield 9, whose prefab does not load, is counted
    // by itself.
    tools::tool_output otra(folder.path() / "other");
    tools::reset_grass(runner, 9, otra);
    ASSERT_EQ(otra.failures().size(), 1u);
    EXPECT_NE(otra.failures()[0].find("mess/suelo9.prefab does not load"), std::string::npos);
}

TEST_F(ToolRuns, TheViewShrinksAStepAFrameToItsMinimumAndComesBackAfter) {
    tools::try_resolutions(runner, 12, salida);
    ASSERT_TRUE(salida.ok());
    const std::string text = plat::read_whole_file(salida.resources() / "DynamicResolutionTest.txt").bytes;
    // The recording backend has no GPU timing: every timed frame is skipped.
    EXPECT_EQ(text.substr(0, 30), "0.9 0.9\n0.79999995 0.79999995\n");
    EXPECT_NE(text.find("0.1 0.1\nSkipping frame 9, didn't get enough frame timings.\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Skipping frame 3, didn't get enough frame timings.\n"), std::string::npos);
    // Frames 3 and 9 report missing timings but frame 2 does not, so the first frames are left out
    // of the timing altogether.
    EXPECT_EQ(text.find("Skipping frame 2,"), std::string::npos);
    // The tool changes a scale that belongs to the shared graphics object, so it must put full
    // size back when it ends.
    EXPECT_EQ(drawing->resolution_scale(), plat::vec2(1.0f));
}

TEST_F(ToolRuns, TheResolutionTrialStartsAtItsMinimumScales) {
    auto& trial = runner.engine().create_object("trial").add_component<tools::DynamicResolutionTest>();
    runner.run_frames(1, 0.1);
    EXPECT_EQ(drawing->resolution_scale(), plat::vec2(0.1f));
    // The first step gives 0.9, not something below 0.1: the component counts down from its own
    // scale of 1, whatever was applied to the view at the start.
    trial.Updateno();
    EXPECT_EQ(drawing->resolution_scale(), plat::vec2(0.9f));
    // Nine steps lead from 0.9 to 0.1, and this makes 13 calls in all. The surplus calls must
    // neither go below the minimum nor add to the nine entries of the log.
    for (int i = 0; i < 12; ++i) trial.Updateno();
    EXPECT_EQ(trial.resolutionScale, plat::vec2(0.1f));
    EXPECT_EQ(trial.registro().size(), 9u);
}

}  // namespace
