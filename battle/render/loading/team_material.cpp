/*
 * Puts a team colour on a model through a chain of coroutines. The four entry points differ only
 * in the material name they pick; the shared path then leaves the model alone, colours slot 1 of
 * several renderers, or colours slot 0 of the first. Models and renderers are held by handle
 * across the loads and checked again after each, since they may be destroyed in the meantime.
 */
#include "battle/render/loading/team_material.h"

#include "content/content_keys.h"
#include "platform/content/content_registry.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// What the task needs of the row, copied: rows may be rebuilt while it awaits.
struct colour_order {
    std::string material_name;
    bool sintexturas = false;
    bool materialauxiliar = false;
};

// The shadow and glow parts keep their own materials on two-material models.
constexpr std::string_view skipped_parts[] = {"sombra", "Halo"};

// Compares the name of the renderer's own object exactly, so a differently named child of a
// skipped part still takes the colour.
bool takes_team_colour(const plat::renderer& r) {
    for (const std::string_view name : skipped_parts) {
        if (r.object().name() == name) return false;
    }
    return true;
}

// The material, or null when its load failed (the registry logs why).
plat::task<std::shared_ptr<plat::material>> load_material(plat::content_registry& content,
                                                          std::string key) {
    // The key is a by-value parameter, so the coroutine owns the text for as long as the load
    // runs.
    auto load = content.load<plat::material>(key);
    try {
        const plat::asset_handle<plat::material> loaded = co_await load;
        co_return loaded.shared();
    } catch (const plat::content_error&) {
        // A null result instead of an exception lets colour_slot_one go on to its next renderer
        // after a failed load.
        co_return nullptr;
    }
}

plat::task<> colour_slot_one(plat::content_registry& content, std::string key,
                             plat::handle<plat::scene_object> model) {
    // The targets are collected as handles before the first await, because plain pointers could
    // dangle by the time their turn comes. Reading the model here relies on put_team_colour having
    // just checked it.
    std::vector<plat::handle<plat::renderer>> targets;
    for (plat::renderer* r : model->get_components_in_children<plat::renderer>(true)) {
        if (takes_team_colour(*r)) targets.emplace_back(*r);
    }
    for (const auto& target : targets) {
        auto load = load_material(content, key);
        const std::shared_ptr<plat::material> loaded = co_await load;
        // A vanished model ends the whole task, while a vanished renderer or a failed load only
        // skips the current target.
        if (!model) co_return;
        plat::renderer* r = target.get();
        if (!r || !loaded) continue;
        // A renderer without a slot 1 (a weapon, say) keeps its one material.
        if (r->material_count() > 1) r->set_shared_material(loaded, 1);
    }
}

plat::task<> colour_first_renderer(plat::content_registry& content, std::string key,
                                   plat::handle<plat::scene_object> model) {
    auto load = load_material(content, key);
    const std::shared_ptr<plat::material> loaded = co_await load;
    if (!model || !loaded) co_return;
    // The renderer is searched for after the load, so no handle to it has to survive the wait.
    if (auto* r = model->get_component_in_children<plat::renderer>(true)) {
        r->set_shared_material(loaded, 0);
    }
}

// Both parameters are by value and live in the coroutine, so the caller's row and reference are
// not needed once the task exists. The content registry is reached through the model's engine,
// which is why a model outside a scene gets a warning and no colour.
plat::task<> put_team_colour(colour_order order, plat::handle<plat::scene_object> model) {
    if (order.sintexturas || !model) co_return;
    plat::engine* e = model->engine();
    if (!e) {
        plat::log_warning("team colour: the model \"" + model->name() + "\" is in no scene");
        co_return;
    }
    const std::string key = content::material_key(order.material_name);
    if (order.materialauxiliar) {
        auto colouring = colour_slot_one(e->content(), key, model);
        co_await colouring;
    } else {
        auto colouring = colour_first_renderer(e->content(), key, model);
        co_await colouring;
    }
}

// Copies the name and the flags out of the row, so the result holds no reference to it.
colour_order order_for(const listasoldados::tiposoldado& fila, const std::string& material) {
    return {material, fila.sintexturas, fila.materialauxiliar};
}

}  // namespace

// This and its three siblings are plain functions, not coroutines: the row is read during the call
// itself, and making one a coroutine would leave it holding a reference to a row that may be
// rebuilt.
plat::task<> metertextura(const listasoldados::tiposoldado& fila, plat::scene_object& modelo3d) {
    return put_team_colour(order_for(fila, fila.materialazul), modelo3d);
}

plat::task<> metertextura2(const listasoldados::tiposoldado& fila, plat::scene_object& modelo3d) {
    return put_team_colour(order_for(fila, fila.materialrojo), modelo3d);
}

plat::task<> metertextura3(const listasoldados::tiposoldado& fila, plat::scene_object& modelo3d) {
    return put_team_colour(order_for(fila, fila.materialverde), modelo3d);
}

plat::task<> metertextura4(const listasoldados::tiposoldado& fila, plat::scene_object& modelo3d) {
    return put_team_colour(order_for(fila, fila.materialvioleta), modelo3d);
}
