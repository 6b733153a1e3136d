#pragma once

#include <array>

// Who plays which slot of the battle and how it was set up: the offline set-up or the
// online start writes it before loading, loading completes it, and the drawing and the
// controls read it. The simulation knows none of it: every peer runs the same battle
// whoever sits at which slot.
struct battle_session {
    int Playerss = 2;

    // The local player's slot lives in three fields that differ offline; every rule reads
    // it through `local_slot`, naming the field it goes by.
    int playerid = 0;     // 0 offline, the lobby slot online
    int PlayerId = -1;    // online: this peer's lobby slot; -1 offline
    int Playerjugar = 0;  // offline: the slot the local player commands
    bool jugar = false;   // offline, or an online battle gone over to the machine
    // Loading's reading of the mode: `jugar2` marks a battle that is not against the
    // machine although `jugar` is set; loading then sets `partidaonline`.
    bool jugar2 = false;
    bool partidaonline = false;
    enum class slot_field {
        playerid,   // `playerid`
        PlayerId,   // `PlayerId`
        commanded,  // `Playerjugar` while `jugar` is set, else `PlayerId`
    };
    int local_slot(slot_field campo) const;

    // The machine's slots: the computer opponent serves `cantenemigos` of `enemigos`.
    // Online only the peer that drives them (`soyserver`) plays them.
    std::array<int, 4> enemigos{};
    int cantenemigos = 0;
    bool soyserver = false;

    // The battle's set-up.
    int mapa = -1;
    bool modocuatro = false;   // the four-army battle: a field of 1200 units
    bool modocustom = false;   // a custom battle: no streak is at stake
    bool modooffline = false;  // a story battle: a win raises the campaign stage

    // A battle against the machine, as loading reads the mode.
    bool against_machine() const { return jugar && !jugar2; }
};
