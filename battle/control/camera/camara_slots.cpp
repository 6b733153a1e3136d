/*
 * Tells callers which slot is the local player's, reading 0 for `playerid` when there is no battle
 * manager.
 */
#include "battle/control/camera/camara.h"
#include "battle/sim/soldados.h"

int camara::local_slot(slot_field campo) const {
    switch (campo) {
        case slot_field::playerid: return soldadossript != nullptr ? soldadossript->playerid : 0;
        case slot_field::PlayerId: return PlayerId;
        case slot_field::commanded: return jugar ? Playerjugar : PlayerId;
    }
    return PlayerId;
}
