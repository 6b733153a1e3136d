// The battle is the same battle whatever the frames: the machine commanding both sides and
// a few player orders given from frames, at 30, 60 and 144 frames a second, with jittered
// frame times and with no picture at all, ends at the same tick with the same state and
// the same results.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/battle_results.h"
#include "app/troop_unlocks.h"
#include "battle/control/camera/battle_camera_setup.h"
#include "battle/control/camera/camara.h"
#include "battle/control/flow/battle_manager.h"
#include "battle/control/flow/battle_scene.h"
#include "battle/control/opponent/computer_opponent.h"
#include "battle/control/orders/order_stamp.h"
#include "battle/sim/listasoldados.h"
#include "content/register_content.h"
#include "platform/core/component.h"
#include "platform/core/headless_runner.h"
#include "platform/core/random.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/graphics.h"
#include "platform/render/recording_backend.h"

namespace {

// A king and two infantry divisions a side: a short battle.
constexpr const char* small_army = "101300600113300650113200650";
constexpr const char* small_enemy = "201300600213300650213200650";
constexpr int battle_tick_limit = 15000;

// The player's orders, each given from the first frame that sees the battle at its tick:
// with the frame rate the fixed step that frame is in varies, and the stamp must not.
// They come after the intro, whose end follows the frames' own time.
struct player_order {
    int tick;
    int division;
    sim::vec3 punto;
};
const std::array<player_order, 3> player_orders = {{
    {1000, 1, {300, 0, 330}},
    {1002, 2, {250, 0, 330}},
    {1500, 1, {320, 0, 420}},
}};

class scripted_player final : public plat::component {
public:
    explicit scripted_player(control::battle_manager& m) : m_(m) {}

protected:
    void update() override {
        soldados& b = m_.batalla;
        camara* c = m_.flujo.playero;
        if (c == nullptr || !c->start || siguiente_ >= player_orders.size()) return;
        const player_order& o = player_orders[siguiente_];
        if (b.tiempobucle < o.tick) return;
        sim::typed_order orden;
        orden.kind = sim::order_kind::move;
        orden.tocado = b.divisioneslista[static_cast<std::size_t>(o.division)].soldado;
        orden.punto = o.punto;
        control::send_kth(*c->ordenes, orden, 0, b.tiempobucle, ultimotiempo_, -1);
        ++siguiente_;
    }

private:
    control::battle_manager& m_;
    std::size_t siguiente_ = 0;
    int ultimotiempo_ = 0;
};

struct battle_end {
    int tick = -1;
    std::uint64_t hash = 0;
    std::string results;
    bool operator==(const battle_end&) const = default;
};

std::ostream& operator<<(std::ostream& out, const battle_end& e) {
    return out << "tick " << e.tick << " hash " << e.hash << " " << e.results;
}

// Frames of a given length each, drawn into the recording backend unless `drawn` is false.
battle_end play(const std::function<double()>& frame_seconds, bool drawn) {
    plat::headless_runner runner;
    plat::engine& e = runner.engine();
    std::unique_ptr<plat::graphics> graphics;
    if (drawn) graphics = std::make_unique<plat::graphics>(e, std::make_unique<plat::recording_backend>());
    content::register_content(e.content());
    plat::prefs_store prefs;
    listasoldados catalogo;
    troop_unlocks desbloqueos(catalogo, prefs);
    control::register_battle_scene(e, {.prefs = &prefs, .catalogo = &catalogo});
    e.load_scene(std::string(control::battle_scene_key));
    runner.run_frames(1, frame_seconds());
    control::battle_manager* m = control::battle_manager_of(e);
    if (m == nullptr) return {};
    control::battle_flow& f = m->flujo;
    control::ready_offline_camera(*f.playero, f, {nullptr, nullptr, &prefs});
    f.catalogo_dialogo = &desbloqueos;
    m->object().add_component<scripted_player>(*m);
    battle_end fin;
    m->on_tick = [&](int tick) {
        if (fin.tick < 0 && m->batalla.decidida) {
            fin.tick = tick;
            fin.hash = m->batalla.state_hash();
        }
    };
    // As the offline set-up loads a battle: once the shared materials are ready the cover
    // lifts and the armies load.
    m->sesion.mapa = 1;
    while (!m->dibujo.todolisto) runner.run_frames(1, frame_seconds());
    f.FadeImageinicio();
    m->dibujo.rungame({small_army, small_enemy, {}, {}});
    for (int frame = 0; !f.partida_acabada && m->batalla.tiempobucle < battle_tick_limit && frame < 2000000; ++frame) {
        runner.run_frames(1, frame_seconds());
    }
    std::ostringstream linea;
    battle_results::write(linea, f);
    fin.results = linea.str();
    return fin;
}

struct pacing {
    const char* name;
    std::function<double()> frame_seconds;
    bool drawn;
};

// The battle at 60 frames a second, drawn, to compare the others with.
const battle_end& at_60() {
    static const battle_end fin = play([] { return 1.0 / 60.0; }, true);
    return fin;
}

class FrameRate : public ::testing::TestWithParam<int> {};

TEST_P(FrameRate, TheBattleEndsAsAt60FramesASecond) {
    const battle_end& a_60 = at_60();
    ASSERT_GT(a_60.tick, 0) << "the battle was decided";
    ASSERT_LT(a_60.tick, battle_tick_limit) << "before its time was up";
    ASSERT_NE(a_60.results.find("results: you"), std::string::npos) << a_60.results;
    plat::random jitter(7);
    const pacing pacings[] = {
        {"30 frames a second", [] { return 1.0 / 30.0; }, true},
        {"144 frames a second", [] { return 1.0 / 144.0; }, true},
        {"jittered frames of 4 to 50 ms", [&jitter] { return static_cast<double>(jitter.range(4, 51)) / 1000.0; }, true},
        {"headless, one fixed step a frame", [] { return 0.02; }, false},
    };
    const pacing& p = pacings[GetParam()];
    SCOPED_TRACE(p.name);
    EXPECT_EQ(play(p.frame_seconds, p.drawn), a_60);
}

// One case a pacing, so they run side by side.
INSTANTIATE_TEST_SUITE_P(Pacings, FrameRate, ::testing::Range(0, 4));

}  // namespace
