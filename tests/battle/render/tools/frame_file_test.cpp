/*
 * Checks the text form of baked animation frames and the path of their files. A vertex is written
 * as three numbers with two decimals in brackets; "_" separates vertices and "*" separates frames,
 * with none after the last.
 */
#include "battle/render/tools/frame_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using plat::vec3;

// printf's rounding stands in for the file's: both round the exact value to 2 decimals.
TEST(FrameFile, ThirtyFramesOfATwoVertexMeshAreWrittenAsTheyStand) {
    std::vector<std::vector<vec3>> frames;
    std::string expected;
    for (int k = 0; k < 30; ++k) {
        const float t = static_cast<float>(k) / 30.0f;
        frames.push_back({{0.12f, -1.5f, 3.0f}, {t, -t, 10.126f}});
        if (k > 0) expected += "*";
        char second[64];
        std::snprintf(second, sizeof second, "(%.2f, %.2f, 10.13)", t, -t);
        std::string s = second;
        // At k = 0 printf would show -t as "-0.00", but the file's form has no sign on a zero, so
        // this vertex is spelled out.
        if (k == 0) s = "(0.00, 0.00, 10.13)";
        expected += "(0.12, -1.50, 3.00)_" + s;
    }
    EXPECT_EQ(tools::frame_text(frames), expected);
    EXPECT_EQ(tools::frame_text(frames).substr(0, 42), "(0.12, -1.50, 3.00)_(0.00, 0.00, 10.13)*(0");
}

TEST(FrameFile, ValuesThatShowAsZeroHaveNoSign) {
    // The sign depends on the rounded value: -0.004 rounds to zero and loses it, while -0.006
    // becomes -0.01 and keeps it.
    const std::pair<float, const char*> cases[] = {
        {-0.004f, "(0.00, 0.00, 0.00)"}, {-0.0f, "(0.00, 0.00, 0.00)"}, {-0.006f, "(-0.01, -0.01, -0.01)"},
        {-1234.5678f, "(-1234.57, -1234.57, -1234.57)"}, {0.0051f, "(0.01, 0.01, 0.01)"}};
    for (const auto& [value, shown] : cases) {
        std::string text;
        tools::append_vertex(text, vec3(value));
        EXPECT_EQ(text, shown) << value;
    }
}

TEST(FrameFile, FilesAreNamedByTroopTypeFactionAndState) {
    EXPECT_EQ(tools::frame_file_path("/data", 3, 2, 0), std::filesystem::path("/data/Resources/animaciones/3-2-0.fra"));
    EXPECT_EQ(tools::frame_file_path("d", 6, 8, 12), std::filesystem::path("d/Resources/animaciones/6-8-12.fra"));
}

}  // namespace
