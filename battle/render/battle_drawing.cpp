/*
 * Hands routines and tasks to the owner component and plays built-in clips; without an owner each
 * call does nothing, and a start returns an empty handle.
 */
#include "battle/render/battle_drawing.h"

#include "content/content_keys.h"
#include "platform/core/engine.h"

plat::routine_handle battle_drawing::start_routine(plat::routine r) const {
    return dueno != nullptr ? dueno->start_routine(std::move(r)) : plat::routine_handle{};
}

plat::routine_handle battle_drawing::start_task(plat::task<> t) const {
    return dueno != nullptr ? dueno->start_task(std::move(t)) : plat::routine_handle{};
}

void battle_drawing::play_one_shot(std::string_view clip, float volumen) const {
    plat::audio_source* fuente = source.get();
    // The owner is tested here because engine() goes through it without a check of its own.
    if (!sonidos || fuente == nullptr || dueno == nullptr) return;
    fuente->play_one_shot(engine().content().builtin<plat::audio_clip>(content::sound_name(clip)), volumen);
}
