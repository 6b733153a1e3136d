/*
 * Looks up the battle's ranking by object name on each call, so no pointer is cached between
 * scenes.
 */
#include "battle/control/flow/online_ranking.h"

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

control::online_ranking* control::online_ranking_of(const plat::engine& e) {
    plat::scene_object* o = e.find_object(online_ranking_object, true);
    return o != nullptr ? o->get_component<online_ranking>() : nullptr;
}
