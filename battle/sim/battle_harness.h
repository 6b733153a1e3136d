#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/sim/battle_setup.h"
#include "battle/sim/order_encoder.h"
#include "battle/sim/soldados.h"

// A whole battle run headless: two or four armies from division records, deployed and
// placed, scripted orders at chosen ticks, ticks until one side is left or a tick limit.
// Tests, the benchmark and the headless game use it until the real battle loading exists.
//
//   sim::battle_config config;
//   config.ejercitos[0] = {{1, 0, 1, {300, 0, 150}}, {1, 1, 3, {280, 0, 170}}};
//   config.ejercitos[1] = {{3, 0, 1, {300, 0, 450}}, {3, 3, 3, {300, 0, 430}}};
//   sim::battle_harness harness(config);
//   harness.attack_each_other(10);
//   sim::battle_result r = harness.run(5000);
namespace sim {

struct battle_config {
    int jugadores = 2;  // 2 to 4
    // Up to 15 divisions a slot, as their army records give them: faction, troop type
    // (0 for the king, the first), formation and placement point. The harness sets each
    // division's slot, its soldiers from the catalogue and the king's division.
    std::array<std::vector<division_inicial>, 4> ejercitos;
    float multcant = 1.0f;   // soldier-count factor of every slot but 1
    float multcant2 = 1.0f;  // soldier-count factor of slot 1
};

// Why a battle cannot be run as configured, or nothing when it can: player slots outside
// 2 to 4, more than 15 divisions in a slot, a placement point that is not finite.
std::optional<std::string> refusal(const battle_config& config);

// An order given at the start of tick `tick` by division `division`: a move to `punto`
// (world units), an attack on division `objetivo`, or a change to formation `formacion`.
// It goes through the order encoder, which refuses what it cannot encode.
struct scripted_order {
    int tick = 0;
    order_kind kind = order_kind::move;
    int division = 0;
    vec3 punto;
    int objetivo = -1;
    int formacion = 2;
};

struct battle_result {
    // The survivors' winner: the only player slot with live soldiers, -1 while more than
    // one has some or none has. The battle's own winner is `soldados::playerganador`, by
    // life ratio.
    int superviviente = -1;
    std::array<int, 4> supervivientes{};
    int ticks = 0;
    std::uint64_t hash = 0;
};

// Live soldiers of a player slot, counted from the soldiers themselves.
int live_soldiers(const soldados& batalla, int player);
// At most one player slot still has a live soldier.
bool one_side_left(const soldados& batalla);
// The battle as it stands: survivors, the only slot left (else -1), ticks, state hash.
battle_result result_of(const soldados& batalla);

// Called with the tick number and the state hash before tick 0 and after every tick that
// leaves `tiempobucle` at a multiple of 23.
using hash_observer = std::function<void(int tick, std::uint64_t hash)>;

class battle_harness {
public:
    static constexpr int hash_period = soldados::segundoreset2;

    // Sets the battle up and deploys it: per-player arrays, divisions, soldiers, the
    // placing orders; the battle is then running at tick 0. Throws std::invalid_argument
    // with the reason when `refusal` refuses the configuration.
    explicit battle_harness(const battle_config& config);

    soldados& batalla() { return *batalla_; }
    const soldados& batalla() const { return *batalla_; }

    // Orders are queued through the order queue when their tick comes; an order whose
    // tick has passed is queued at once.
    void give(const scripted_order& orden);
    void give(std::span<const scripted_order> ordenes);
    // At `tick` every division without a live target attacks an enemy division: a live
    // division of the next player slot that has soldiers left, the k-th division of its
    // slot for the k-th (wrapping). A division that still has a live target keeps it.
    void attack_each_other(int tick);

    // One whole tick: three fixed steps (two for tick 0). `between_steps` runs before each
    // fixed step, where the app's own work and arriving orders fall.
    void run_tick(const std::function<void()>& between_steps = {});
    // At most one player slot still has a live soldier.
    bool finished() const;
    // Ticks until finished or until `tiempobucle` reaches `tick_limit`.
    battle_result run(int tick_limit, const hash_observer& observer = {});
    battle_result result() const;

    // Live soldiers of a player slot, counted from the soldiers themselves.
    int live_soldiers(int player) const;

private:
    // A scripted order, or an attack whose target is chosen when its tick comes.
    struct pendiente {
        scripted_order orden;
        bool objetivo_al_llegar = false;
    };
    void add_pending(const pendiente& p);
    void queue_due_orders();
    void queue(const pendiente& p);
    // The target of an attack decided at its tick, -1 when the division keeps its own or
    // has none to take.
    int chosen_target(int division) const;

    std::unique_ptr<listasoldados> catalogo_;
    std::unique_ptr<soldados> batalla_;
    std::vector<pendiente> pendientes_;  // in tick order, stable
};

}  // namespace sim
