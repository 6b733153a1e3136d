/*
 * Follows soldiers frame by frame through `follow_transition` and compares what is drawn with the
 * expected sequence. `run` plays both sides: it applies the simulation's requests to `estados`,
 * asks for the value to draw and stores it in `estadosant`, from which the next frame continues.
 * `end_transition` is tested apart, for a soldier that leaves the listed bands halfway through.
 */
#include "battle/render/battle_drawing.h"
#include "battle/render/crowd/animation_tables.h"
#include "battle/sim/soldados.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// The frame step's part of the rule: a listed soldier is drawn under what the rule gives
// and then listed there. The 9-frame transition wraps on frames 9, 18, 27, ...
// A soldier as the simulation asks for it and as the drawing keeps it.
struct listado {
    int i;
    // Refers into the fixture's vectors, so these must not be resized while a `listado` is in use;
    // the constructor sizes them once.
    soldados::soldado& s;
    soldier_drawing& sd;
};

struct listed_soldiers : ::testing::Test {
    // Also the most soldiers one test can take with `standing_in`, which hands out the next index
    // without checking it.
    static constexpr int soldiers = 8;

    listed_soldiers() {
        d.build_animation_tables();
        b.soldiers.resize(soldiers);
        d.soldiers.assign(soldiers, {});
        d.vistas.assign(soldiers, {});
    }

    // Frame 0 is a multiple of 9 too, but no cycle has ended there.
    static bool wraps(int frame) { return frame > 0 && frame % 9 == 0; }

    // Runs frames [from, to) for every soldier, applying the simulation's requests
    // (frame -> new `estados`) before each frame, and keeps what each frame drew.
    std::vector<int> run(listado& l, int from, int to, const std::map<int, int>& requests = {}) {
        std::vector<int> drawn;
        for (int frame = from; frame < to; ++frame) {
            // The request goes in before the rule is asked, so one that arrives on a wrap frame is
            // taken on that same wrap.
            if (const auto r = requests.find(frame); r != requests.end()) l.s.estados = r->second;
            l.sd.estadosant = d.follow_transition(l.i, wraps(frame));
            drawn.push_back(l.sd.estadosant);
        }
        return drawn;
    }

    // The next of the soldiers, standing in state `estado`.
    listado standing_in(int estado) {
        const int i = siguiente++;
        listado l{i, b.soldiers[static_cast<std::size_t>(i)], d.soldiers[static_cast<std::size_t>(i)]};
        l.s.estados = estado;
        // Both sides start in the same state, so no change is pending.
        l.sd.estadosant = estado;
        return l;
    }

    soldados b;
    battle_session sesion;
    battle_drawing d{b, sesion};
    int siguiente = 0;
    const int walk_to_combat = animation_index::transition(0, 4);
};

std::vector<int> repeated(int value, int times) { return std::vector<int>(times, value); }

std::vector<int> joined(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST_F(listed_soldiers, AChangeWaitsForTheWrapShowsTheTransitionOneCycleThenTheState) {
    listado s = standing_in(soldados::walk);
    // Frames 3 to 8 wait in `walk`, 9 to 17 show the transition, and from the wrap at 18 to 20 the
    // new state is drawn: 6, 9 and 3 frames.
    const auto drawn = run(s, 3, 21, {{3, soldados::combat1}});
    EXPECT_EQ(drawn, joined({repeated(soldados::walk, 6), repeated(walk_to_combat, 9),
                             repeated(soldados::combat1, 3)}));
    EXPECT_EQ(s.sd.preestados, -1);
    EXPECT_EQ(s.s.estados, soldados::combat1);
}

TEST_F(listed_soldiers, SoldiersChangingOnDifferentFramesEnterOnTheSameWrap) {
    listado early = standing_in(soldados::walk);
    listado late = standing_in(soldados::walk);
    const auto a = run(early, 1, 19, {{2, soldados::combat1}});
    const auto c = run(late, 1, 19, {{7, soldados::combat1}});
    EXPECT_EQ(a, c);
    // The run starts at frame 1, so entry 8 is frame 9, the first wrap after both requests.
    EXPECT_EQ(a[8], walk_to_combat) << "both at frame 0 of the transition on frame 9";
}

TEST_F(listed_soldiers, ANewerStateDuringATransitionFollowsItWithoutASecondTransition) {
    listado s = standing_in(soldados::walk);
    // The request for `run` comes at frame 12, inside the transition of frames 9 to 17. That cycle
    // still plays to its end, and `run` replaces `combat1` at frame 18.
    const auto drawn = run(s, 8, 21, {{8, soldados::combat1}, {12, soldados::run}});
    EXPECT_EQ(drawn, joined({repeated(soldados::walk, 1), repeated(walk_to_combat, 9),
                             repeated(soldados::run, 3)}));
    EXPECT_EQ(s.sd.preestados, -1);
}

TEST_F(listed_soldiers, ABandChangeEndsTheTransitionAtOnce) {
    struct end_case {
        const char* what;
        int newer;  // 0: the simulation asked nothing more
        bool cerca;
        int estados;
        bool activar;
    };
    for (const end_case& c : {end_case{"turning near", 0, true, soldados::combat1, true},
                              {"very far", 0, false, soldados::combat1, false},
                              {"very far, a newer state kept", soldados::run, false,
                               soldados::run, false}}) {
        SCOPED_TRACE(c.what);
        listado s = standing_in(soldados::walk);
        // Stops after frame 11, two frames past the wrap at 9, so the soldier is in the middle of
        // its transition.
        run(s, 8, 12, {{8, soldados::combat1}});
        ASSERT_EQ(s.sd.estadosant, walk_to_combat);
        if (c.newer != 0) s.s.estados = c.newer;
        d.vistas[static_cast<std::size_t>(s.i)].cerca = c.cerca;
        d.end_transition(s.i);
        EXPECT_EQ(s.sd.preestados, -1);
        // With nothing newer asked, `estados` goes to the transition's target, `combat1`; a newer
        // request is left as it is. `activar` is raised only for the soldier that turned near.
        EXPECT_EQ(s.s.estados, c.estados);
        EXPECT_EQ(s.s.activar, c.activar);
    }
}

TEST_F(listed_soldiers, StatesWithoutABakedTransitionChangeAtOnce) {
    listado s = standing_in(soldados::walk);
    // Frame 3 is no wrap, yet `death` is drawn from that very frame: there is no transition to
    // wait for.
    const auto drawn = run(s, 3, 5, {{3, soldados::death}});
    EXPECT_EQ(drawn, repeated(soldados::death, 2));
    EXPECT_EQ(s.sd.preestados, -1);
}

}  // namespace
