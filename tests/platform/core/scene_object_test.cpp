/*
 * Pins down how scene objects behave: active flags through a hierarchy, lookup by name, path and
 * type, lifecycle callbacks, deferred destruction, and copying with instantiate. Small components
 * report through counters or through the string vector that call_recorder fills, so a test can
 * compare which callbacks ran and in what order. Tests that need time to pass drive an engine with
 * headless_runner::run_frames(count, seconds). Updates and destruction show after such a frame,
 * while activation and the awakes of a copy are checked straight after the call that causes them.
 */
#include "platform/core/headless_runner.h"
#include "platform/core/object_template.h"
#include "support/platform/call_recorder.h"
#include "support/platform/log_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test_support::call_recorder;
using test_support::count_of;

class marker : public plat::copyable_component<marker> {};
// Derives from component directly instead of copyable_component, so instantiate leaves it out of
// the copy and logs that it cannot be copied.
class not_copyable : public plat::component {};

// Names two objects, and moves each name to its copy when instantiate copied it.
class pointer_pair : public plat::copyable_component<pointer_pair> {
public:
    plat::handle<plat::scene_object> first;
    plat::handle<plat::scene_object> second;

protected:
    // Runs on the copy, whose handles still name the original's objects at that point. A null from
    // copy_of means the object was not copied too, and the handle then stays as it is.
    void on_copied(const plat::object_copies& copies) override {
        for (auto* h : {&first, &second}) {
            if (plat::scene_object* copied = copies.copy_of(h->get())) *h = *copied;
        }
    }
};

class self_destroyer : public plat::component {
protected:
    // The request comes in the middle of the frame's updates, so the test can tell a skipped late
    // update from the removal that follows later.
    void update() override { engine().destroy(object()); }
};

TEST(SceneObject, ActiveFlagsFollowTheHierarchy) {
    plat::engine e;
    plat::scene_object& root = e.create_object("root");
    plat::scene_object& mid = root.create_child("mid");
    plat::scene_object& leaf = mid.create_child("leaf");
    root.set_active(false);
    EXPECT_TRUE(leaf.active_self());
    EXPECT_FALSE(leaf.active_in_hierarchy());
    // mid is switched off while root is already off, and that choice has to survive root coming
    // back: with root on and mid off, leaf stays inactive until mid is set again.
    mid.set_active(false);
    root.set_active(true);
    EXPECT_TRUE(root.active_in_hierarchy());
    EXPECT_FALSE(leaf.active_in_hierarchy());
    mid.set_active(true);
    EXPECT_TRUE(leaf.active_in_hierarchy());
}

TEST(SceneObject, FindsObjectsChildrenAndComponentsByNameAndType) {
    plat::engine e;
    plat::scene_object& root = e.create_object("Canvas");
    plat::scene_object& group = root.create_child("Texts Group");
    plat::scene_object& price = group.create_child("Price Group");
    price.create_child("total").add_component<marker>();
    plat::scene_object& hidden = root.create_child("hidden");
    hidden.add_component<marker>();
    hidden.set_active(false);

    EXPECT_EQ(e.find_object("Price Group"), &price);
    EXPECT_EQ(e.find_object("hidden"), nullptr) << "inactive objects are found only on request";
    EXPECT_EQ(e.find_object("hidden", true), &hidden);
    EXPECT_EQ(e.find_object("nothing"), nullptr);

    // A slash goes down one level, so the path runs from root through group and price and ends at
    // the object that price finds as its direct child.
    EXPECT_EQ(root.find_child("Texts Group/Price Group/total"), price.find_child("total"));
    EXPECT_EQ(root.find_child("hidden"), &hidden) << "a child is found active or not";
    EXPECT_EQ(root.find_child("total"), nullptr) << "only direct children, or a path";
    EXPECT_EQ(root.find_child("Texts Group/missing"), nullptr);

    EXPECT_EQ(root.get_component<marker>(), nullptr);
    EXPECT_EQ(root.get_component_in_children<marker>(), price.find_child("total")->get_component<marker>());
    // Two markers exist, one of them on an inactive object. The search skips that one unless true
    // is passed, hence 1 and then 2.
    EXPECT_EQ(root.get_components_in_children<marker>().size(), 1u);
    EXPECT_EQ(root.get_components_in_children<marker>(true).size(), 2u);
}

TEST(SceneObject, AComponentOfAnInactiveObjectWakesWhenTheObjectFirstBecomesActive) {
    std::vector<std::string> calls;
    plat::headless_runner runner;
    plat::scene_object& parent = runner.engine().create_object("parent");
    parent.set_active(false);
    // The child's own flag stays on throughout; the inactive parent alone keeps the recorder
    // asleep while two frames run.
    plat::scene_object& child = parent.create_child("child");
    child.add_component<call_recorder>(calls, "c");
    runner.run_frames(2, 0.01);
    EXPECT_TRUE(calls.empty());
    // On, off and on again before the next frame still has to give a single awake and a single
    // start.
    parent.set_active(true);
    parent.set_active(false);
    parent.set_active(true);
    runner.run_frames(1, 0.01);
    EXPECT_EQ(calls, (std::vector<std::string>{"c awake", "c start", "c update", "c late"}));
}

// Counts reactivations. The first activation reaches a component as awake, so the count starts
// from 0 even on an active object.
class activation_counter : public plat::component {
public:
    int activations = 0;

protected:
    void on_activate() override { ++activations; }
};

TEST(SceneObject, AnAwakeComponentHearsEachReactivationEvenWithinOneFrame) {
    plat::engine e;
    plat::scene_object& panel = e.create_object("panel");
    plat::scene_object& effect = panel.create_child("effect");
    auto& counter = effect.add_component<activation_counter>();
    EXPECT_EQ(counter.activations, 0) << "the first activation is the awake";

    // No frame runs in this test, so the callback has to come from set_active itself and not from
    // comparing states once a frame.
    effect.set_active(false);
    effect.set_active(true);
    EXPECT_EQ(counter.activations, 1);

    effect.set_active(false);
    panel.set_active(false);
    // effect's own flag goes on here, but under an inactive panel its state in the hierarchy does
    // not change. The callback follows when panel comes back.
    effect.set_active(true);
    EXPECT_EQ(counter.activations, 1) << "still inside an inactive parent";
    panel.set_active(true);
    EXPECT_EQ(counter.activations, 2);

    plat::scene_object& other = e.create_object("other");
    other.set_active(false);
    // Moving under an inactive parent deactivates effect without touching its own flag, so
    // switching other on counts as one more reactivation.
    effect.set_parent(&other);
    other.set_active(true);
    EXPECT_EQ(counter.activations, 3);
}

TEST(SceneObject, DestructionWaitsForTheSafePointAndHandlesThenReadAsGone) {
    std::vector<std::string> calls;
    plat::headless_runner runner;
    plat::engine& e = runner.engine();
    plat::scene_object& doomed = e.create_object("doomed");
    doomed.add_component<call_recorder>(calls, "d");
    plat::scene_object& child = doomed.create_child("child");
    // The references doomed and child dangle once the safe point has passed, so the later checks
    // go through handles, which then read as gone.
    const plat::handle<plat::scene_object> doomed_handle(doomed);
    const plat::handle<plat::scene_object> child_handle(child);
    const plat::handle<call_recorder> recorder_handle(doomed.get_component<call_recorder>());
    runner.run_frames(1, 0.01);

    e.destroy(doomed);
    e.destroy(doomed);  // twice is harmless
    EXPECT_TRUE(doomed_handle.alive()) << "nothing is freed before the safe point";
    EXPECT_EQ(e.find_object("doomed"), &doomed);
    runner.run_frames(1, 0.01);

    EXPECT_FALSE(doomed_handle.alive());
    EXPECT_FALSE(child_handle.alive());
    EXPECT_EQ(recorder_handle.get(), nullptr);
    EXPECT_EQ(e.find_object("doomed"), nullptr);
    EXPECT_EQ(count_of(calls, "d destroy"), 1);
    // The one update is from the frame before the destroy calls; an object waiting for the safe
    // point gets no further update.
    EXPECT_EQ(count_of(calls, "d update"), 1);
}

TEST(SceneObject, AnObjectDestroyedInItsUpdateMissesThatFramesLateUpdate) {
    std::vector<std::string> calls;
    plat::headless_runner runner;
    plat::scene_object& o = runner.engine().create_object("o");
    o.add_component<call_recorder>(calls, "o");
    // The expected single update relies on the recorder, added first, having its turn before this
    // component asks for the destruction.
    o.add_component<self_destroyer>();
    runner.run_frames(2, 0.01);
    EXPECT_EQ(count_of(calls, "o update"), 1);
    EXPECT_EQ(count_of(calls, "o late"), 0);
    EXPECT_EQ(count_of(calls, "o destroy"), 1);
}

TEST(SceneObject, ADelayedDestroyTakesEffectOnceThatMuchGameTimeHasPassed) {
    plat::headless_runner runner;
    plat::engine& e = runner.engine();
    plat::scene_object& o = e.create_object("fire");
    const plat::handle<plat::scene_object> h(o);
    e.destroy(o, 0.25);
    e.destroy(o, 1.0);  // the earlier one wins, the later one finds nothing
    // Two frames of 0.1 make 0.2, short of 0.25, so the object lives; the third makes 0.3 and it
    // goes.
    runner.run_frames(2, 0.1);
    EXPECT_TRUE(h.alive());
    runner.run_frames(1, 0.1);
    EXPECT_FALSE(h.alive());
    // Takes game time past 1.0, so that the second request comes due while its object is already
    // gone.
    runner.run_frames(10, 0.1);
}

// Builds the tree the instantiate tests share. The recorders and their copies write into calls, so
// the vector has to outlive both.
plat::object_template make_template(std::vector<std::string>& calls) {
    plat::object_template t("rey");
    t.root().add_component<call_recorder>(calls, "root").value = 7;
    plat::scene_object& arm = t.root().create_child("arm");
    arm.transform().set_local_position({1.0f, 2.0f, 3.0f});
    arm.add_component<call_recorder>(calls, "arm");
    t.root().add_component<not_copyable>();
    return t;
}

TEST(SceneObject, InstantiateCopiesTheTreeWithItsComponents) {
    test_support::log_capture log;
    std::vector<std::string> calls;
    plat::headless_runner runner;
    plat::engine& e = runner.engine();
    const plat::object_template t = make_template(calls);
    EXPECT_TRUE(calls.empty()) << "template components never run";
    plat::scene_object& parent = e.create_object("parent");
    parent.transform().set_position({10.0f, 0.0f, 0.0f});

    // The copy's components wake inside this call, parent before child, so calls can be compared
    // without running a frame.
    plat::scene_object& copy = e.instantiate(t.root(), &parent);
    EXPECT_EQ(copy.name(), "rey(Clone)");
    EXPECT_EQ(copy.parent(), &parent);
    EXPECT_EQ(calls, (std::vector<std::string>{"root awake", "arm awake"}));
    auto* copied = copy.get_component<call_recorder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->value, 7);
    // Changing the copy shows that it has a value of its own: the template keeps 7, while the copy
    // made from this object below gets 8.
    copied->value = 8;
    EXPECT_EQ(t.root().get_component<call_recorder>()->value, 7);
    EXPECT_EQ(copy.get_component<not_copyable>(), nullptr);
    EXPECT_TRUE(log.contains("cannot be copied"));
    plat::scene_object* arm = copy.find_child("arm");
    ASSERT_NE(arm, nullptr);
    // The copied root keeps its local origin under a parent at x = 10, so the arm's local (1, 2,
    // 3) becomes (11, 2, 3) in the world.
    EXPECT_EQ(arm->transform().position(), plat::vec3(11.0f, 2.0f, 3.0f));

    // The source is now a live object with a parent. The new copy does not join that parent, and
    // the name gains a second suffix.
    plat::scene_object& second = e.instantiate(copy);
    EXPECT_EQ(second.name(), "rey(Clone)(Clone)");
    EXPECT_EQ(second.parent(), nullptr);
    EXPECT_EQ(second.transform().position(), plat::vec3(10.0f, 0.0f, 0.0f))
        << "without a parent the copy keeps the original's world placement";
    EXPECT_EQ(second.get_component<call_recorder>()->value, 8);

    plat::scene_object& placed = e.instantiate(t.root(), {0.0f, 5.0f, 0.0f}, plat::identity_rotation());
    EXPECT_EQ(placed.transform().position(), plat::vec3(0.0f, 5.0f, 0.0f));
}

TEST(SceneObject, ACopiedComponentFindsTheCopiesOfTheObjectsCopiedWithIt) {
    plat::headless_runner runner;
    plat::engine& e = runner.engine();
    plat::scene_object& outside = e.create_object("outside");
    plat::scene_object& model = e.create_object("model");
    // hand sits two levels down, so finding its copy takes a mapping of the whole copied tree and
    // not just of direct children.
    plat::scene_object& hand = model.create_child("arm").create_child("hand");
    auto& names = model.add_component<pointer_pair>();
    names.first = hand;
    names.second = outside;

    plat::scene_object& copy = e.instantiate(model);
    const auto* copied = copy.get_component<pointer_pair>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->first.get(), copy.find_child("arm/hand"));
    EXPECT_EQ(copied->second.get(), &outside) << "what was not copied stays named";
    EXPECT_EQ(names.first.get(), &hand) << "the original is left as it was";
}

TEST(SceneObject, AnInactiveTemplateGivesAnInactiveCopyThatWakesOnActivation) {
    std::vector<std::string> calls;
    plat::headless_runner runner;
    plat::object_template t = make_template(calls);
    // The copy takes over the root's inactive flag, so its components stay asleep through
    // instantiate.
    t.root().set_active(false);
    plat::scene_object& copy = runner.engine().instantiate(t.root());
    EXPECT_FALSE(copy.active_in_hierarchy());
    EXPECT_TRUE(calls.empty());
    // Waking happens inside set_active, in the same parent-first order as when an active template
    // is copied.
    copy.set_active(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"root awake", "arm awake"}));
}

TEST(SceneObject, RefusesAParentInsideItsOwnTree) {
    test_support::log_capture log;
    plat::engine e;
    plat::scene_object& root = e.create_object("root");
    plat::scene_object& child = root.create_child("child");
    // Either call would close a cycle in the hierarchy. set_parent answers false, logs the reason
    // and leaves the existing links alone.
    EXPECT_FALSE(root.set_parent(&child));
    EXPECT_FALSE(root.set_parent(&root));
    EXPECT_EQ(child.parent(), &root);
    EXPECT_TRUE(log.contains("cannot be the parent"));
}

}  // namespace
