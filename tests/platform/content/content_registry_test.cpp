/*
 * Checks how assets are registered under keys, loaded through awaited operations and shared
 * through counted handles. The fixture registers makers that succeed, return null or throw; its
 * load helper starts a routine that awaits the key, runs one frame and hands back the handle or
 * the failure text. Built-in resources follow a separate path: they are looked up by name and
 * returned at once, with no routine or handle. Refused keys are tried on both paths.
 */
#include "platform/content/content_registry.h"
#include "platform/core/headless_runner.h"
#include "platform/core/waits.h"
#include "support/platform/log_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct material {
    std::string name;
};
// An empty second type, enough to show that a key registered for one type is not served as
// another.
struct mesh {};

// The key is taken by value so the coroutine keeps its own copy. The two results are references,
// so the caller's variables must live until the routine has finished.
plat::routine load_into(plat::content_registry& content, std::string key,
                        plat::asset_handle<material>& out, std::string& failure) {
    // Deliberately outside the try block: a bad key or a failing maker must not throw here, but at
    // the co_await below.
    auto load = content.load<material>(key);
    try {
        out = co_await load;
    } catch (const plat::content_error& e) {
        failure = e.what();
    }
}

struct content_fixture : ::testing::Test {
    content_fixture() {
        // The counter shows how often the asset is really made, which tells a shared load from a
        // fresh one.
        content.provide<material>("Materials/limites.mat", [this] {
            ++made;
            return std::make_shared<material>(material{"limites"});
        });
        content.provide<mesh>("mesh2/1-1.asset", [] { return std::make_shared<mesh>(); });
        content.provide<material>("Materials/empty.mat", [] { return std::shared_ptr<material>(); });
        content.provide<material>("Materials/throws.mat", []() -> std::shared_ptr<material> {
            throw std::runtime_error("bad file");
        });
    }
    // One frame has to be enough for the routine to finish, because it writes into the local
    // variable got. On failure the handle comes back invalid and the text is in failure.
    plat::asset_handle<material> load(const std::string& key, std::string& failure) {
        plat::asset_handle<material> got;
        runner.engine().start_routine(load_into(content, key, got, failure));
        runner.run_frames(1, 0.02);
        return got;
    }
    plat::headless_runner runner;
    // Must stay below runner, whose engine owns the registry this refers to.
    plat::content_registry& content = runner.engine().content();
    int made = 0;
};

TEST_F(content_fixture, AnAwaitedLoadGivesTheAssetOnALaterStepOfTheLoop) {
    // The operation is not done right after the call, even though its maker needs no time. The
    // frame run by the helper then completes it although nobody awaits it, so loading starts with
    // the call.
    auto op = content.load<material>("Materials/limites.mat");
    EXPECT_FALSE(op.done());
    std::string failure;
    const auto h = load("Materials/limites.mat", failure);
    EXPECT_TRUE(failure.empty());
    ASSERT_TRUE(h.valid());
    EXPECT_EQ(h->name, "limites");
    EXPECT_EQ(h.key(), "Materials/limites.mat");
    EXPECT_TRUE(op.succeeded());
}

TEST_F(content_fixture, FailuresArriveAtTheAwaitWithALogLine) {
    struct failure_case {
        const char* key;
        const char* says;
    };
    const std::vector<failure_case> cases = {
        {"Materials/nothing.mat", "no content under key \"Materials/nothing.mat\""},
        {"mesh2/1-1.asset", "another type"},
        {"Materials/empty.mat", "could not be made"},
        {"Materials/throws.mat", "bad file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        test_support::log_capture log;
        std::string failure;
        const auto h = load(c.key, failure);
        EXPECT_FALSE(h.valid());
        EXPECT_NE(failure.find(c.says), std::string::npos) << failure;
        EXPECT_TRUE(log.contains(c.says));
    }
}

TEST_F(content_fixture, KeysThatCouldLeaveTheContentRootAreRefused) {
    // Covers a climb at the start, a climb in the middle, an absolute path and a backslash. The
    // third key climbs nowhere; two dots inside a name are enough to be refused.
    const std::vector<std::string> refused = {
        "../prefs.txt", "modelos/../../../etc/passwd", "modelos/rey1..prefab",
        "/etc/passwd",  "modelos\\rey1.prefab",
    };
    for (const auto& key : refused) {
        SCOPED_TRACE(key);
        test_support::log_capture log;
        std::string failure;
        EXPECT_FALSE(load(key, failure).valid());
        EXPECT_NE(failure.find("is refused"), std::string::npos) << failure;
        EXPECT_TRUE(log.contains("is refused"));

        // Registering reports a refused key by throwing on the spot, whereas a built-in lookup
        // just returns null.
        const auto make = [] { return std::make_shared<material>(); };
        EXPECT_THROW(content.provide<material>(key, make), plat::content_error);
        EXPECT_FALSE(content.has(key));
        EXPECT_THROW(content.provide_builtin<material>(key, make), plat::content_error);
        EXPECT_EQ(content.builtin<material>(key), nullptr);
    }
    std::string failure;
    EXPECT_TRUE(load("Materials/limites.mat", failure).valid()) << "refusals leave the rest alone";
}

TEST_F(content_fixture, HandlesShareTheAssetUntilReleased) {
    std::string failure;
    auto first = load("Materials/limites.mat", failure);
    auto second = load("Materials/limites.mat", failure);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(made, 1);
    // The count is of handles, not assets: two loads give two handles on one material.
    EXPECT_EQ(content.live_handle_count(), 2u);

    // A copy is the same handle, not another one, so releasing it also empties first. The handle
    // from the second load is separate and keeps the asset alive.
    auto copy = first;
    copy.release();
    EXPECT_FALSE(first.valid()) << "a release lets go for every copy of the handle";
    EXPECT_TRUE(second.valid());

    // This load still reuses the material that second holds. That is why made is 2 at the end and
    // not 3: the maker ran for first and then for fresh.
    auto third = load("Materials/limites.mat", failure);
    content.release_all();
    EXPECT_FALSE(second.valid());
    EXPECT_FALSE(third.valid());
    EXPECT_EQ(content.live_handle_count(), 0u);
    auto fresh = load("Materials/limites.mat", failure);
    EXPECT_TRUE(fresh.valid());
    EXPECT_EQ(made, 2) << "once every handle is released, the next load makes it anew";
}

TEST_F(content_fixture, BuiltInResourcesAreReadByNameAtOnce) {
    test_support::log_capture log;
    // Differs from the fixture's content key by the missing extension, so the two stores cannot be
    // confused in the checks below.
    content.provide_builtin<material>("Materials/limites", [] {
        return std::make_shared<material>(material{"built in"});
    });
    const auto found = content.builtin<material>("Materials/limites");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, "built in");
    EXPECT_EQ(content.builtin<material>("Materials/limites"), found);
    // The wrong type and an unknown name both give null; the unknown name must also appear in the
    // log.
    EXPECT_EQ(content.builtin<mesh>("Materials/limites"), nullptr);
    EXPECT_EQ(content.builtin<material>("estacuadro"), nullptr);
    EXPECT_TRUE(log.contains("\"estacuadro\""));
    EXPECT_FALSE(content.has("Materials/limites")) << "built-in names are not content keys";
}

}  // namespace
