#pragma once

#include "platform/core/headless_runner.h"
#include "platform/render/gl_backend.h"
#include "platform/render/graphics.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/texture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace test_support {

// An engine drawing through the GL backend offscreen and keeping each frame's picture.
// Where EGL cannot start the test is skipped, except under CI, where it fails.
class offscreen_gl_test : public ::testing::Test {
protected:
    static constexpr int width = 160;
    static constexpr int height = 120;

    void SetUp() override {
        std::string why_not;
        context = plat::offscreen_context::create(width, height, why_not);
        if (!context) {
            if (std::getenv("CI")) FAIL() << "offscreen GL does not start: " << why_not;
            GTEST_SKIP() << "offscreen GL does not start here: " << why_not;
        }
        auto backend = std::make_unique<plat::gl_backend>(*context);
        gl = backend.get();
        gl->set_capture(true);
        graphics = std::make_unique<plat::graphics>(runner.engine(), std::move(backend));
    }

    void TearDown() override {
        graphics.reset();
        context.reset();
    }

    void resize(int w, int h) { context->resize(w, h); }

    // Runs one frame and gives its picture.
    const plat::texture& draw_frame() {
        runner.run_frames(1, 1.0 / 60.0);
        return *gl->last_capture();
    }

    plat::engine& engine() { return runner.engine(); }

    plat::headless_runner runner;
    std::unique_ptr<plat::offscreen_context> context;
    plat::gl_backend* gl = nullptr;
    std::unique_ptr<plat::graphics> graphics;
};

}  // namespace test_support
