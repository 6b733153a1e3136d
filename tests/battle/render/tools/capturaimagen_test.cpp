/*
 * Checks the tool that photographs the troops: first the table that gives a model's scale and
 * position from its type and faction, then a run of the tool as a component in a headless engine.
 * That run has no colour chosen, so it exercises the walk over the catalogue without any picture.
 */
#include "battle/render/tools/capturaimagen.h"
#include "battle/render/tools/tool_output.h"
#include "platform/core/headless_runner.h"
#include "platform/prefs/prefs_store.h"
#include "support/platform/temp_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(PortraitPoses, EachTroopTypeStandsAsItsFactionAsks) {
    struct pose_case {
        int tipo;
        int fraccion;
        float scale;
        plat::vec3 position;
    };
    const pose_case cases[] = {
        {7, 1, 4.0f, {-3, -5, 0}},   {9, 1, 10.0f, {0, -11, 0}}, {8, 2, 10.0f, {-2, -9, 0}},
        {9, 3, 10.0f, {-2, -9, 0}},  {9, 6, 14.0f, {0, -15, 0}}, {9, 7, 18.0f, {0, -17, 0}},
        {9, 4, 10.0f, {0, -13, 0}},  {0, 5, 20.0f, {0, -14, 0}}, {4, 6, 20.0f, {0, -14, 0}},
        {0, 1, 20.0f, {0, -16, 0}},  {4, 8, 20.0f, {0, -16, 0}}, {1, 5, 20.0f, {0, -8, 0}},
        {5, 6, 20.0f, {0, -10, 0}},  {3, 1, 20.0f, {0, -10, 0}},
    };
    // Type and faction decide together: type 0 stands at y -14 for faction 5 but at -16 for
    // faction 1, and type 9 is scaled 10, 14 or 18.
    for (const pose_case& c : cases) {
        const tools::portrait_pose p = tools::pose_of(c.tipo, c.fraccion);
        EXPECT_EQ(p.scale, c.scale) << c.tipo << "-" << c.fraccion;
        EXPECT_EQ(p.position, c.position) << c.tipo << "-" << c.fraccion;
    }
}

// Without a colour nothing is photographed, yet every row is counted, and the row after
// the last one is never read.
TEST(Portraits, WithoutAColourEveryRowIsCountedAndNothingWritten) {
    test_support::temp_directory folder;
    plat::headless_runner runner;
    plat::prefs_store prefs;
    const listasoldados catalogo;
    tools::tool_output salida(folder.path());
    auto& tool = runner.engine().create_object("capturaimagen").add_component<tools::capturaimagen>(catalogo, salida);
    tool.cuarto = false;
    ASSERT_EQ(tool.color(), -1);
    ASSERT_TRUE(runner.run_until([&tool] { return tool.terminado(); }, 0.1, 2000));
    // Frames after the end must change nothing: the row index stays on the last row, one less than
    // the count of rows handled.
    runner.run_frames(30, 0.1);
    EXPECT_EQ(tool.contadorsoldados, listasoldados::cantidad_soldados - 1);
    EXPECT_EQ(tool.fileCounter, listasoldados::cantidad_soldados);
    EXPECT_TRUE(salida.ok());
    EXPECT_FALSE(std::filesystem::exists(salida.resources()));
}

}  // namespace
