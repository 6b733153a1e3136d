/*
 * Picks the local player's slot from three fields, with `PlayerId` as the fallback for an unlisted
 * value.
 */
#include "battle/session/battle_session.h"

int battle_session::local_slot(slot_field campo) const {
    switch (campo) {
        case slot_field::playerid: return playerid;
        case slot_field::PlayerId: return PlayerId;
        case slot_field::commanded: return jugar ? Playerjugar : PlayerId;
    }
    return PlayerId;
}
