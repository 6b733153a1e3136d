/*
 * Checks that read_fight_clips works out the throwing frame of each division from that division's
 * own baked attack clip and the shared frame counter. The helper struct owns the data that a
 * walked division points to, and several divisions pass through one paso_frame in turn.
 */
#include <gtest/gtest.h>

#include "battle/render/crowd/bake_set.h"
#include "battle/render/crowd/frame_walk.h"
#include "battle/sim/game_codes.h"

namespace {

// A division of `tipo` whose baked "attack" clip is `frames` frames long.
struct division_de_prueba {
    soldados::tipo_division td;
    division_drawing dd;
    bake_set set;

    // The attack clip is found through d.asociacionlistas, so build_animation_tables must have run
    // first. dd.baked points into this same object, so a copy would still refer to the original's
    // set.
    division_de_prueba(const battle_drawing& d, int tipo, int frames) {
        td.tipobueno = tipo;
        set.animaciones.resize(sim::estadosbase);
        set.animaciones[static_cast<std::size_t>(d.asociacionlistas.at(soldados::attack))].frames = frames;
        dd.baked = &set;
    }

    // The result holds pointers to td and dd, so it must not outlive this object.
    crowd::division_en_curso walked() {
        crowd::division_en_curso dv;
        dv.td = &td;
        dv.dd = &dd;
        dv.elegible = true;
        return dv;
    }
};

TEST(FightClips, EachRangedDivisionThrowsOnItsOwnAttackFrameWhateverWasWalkedBefore) {
    soldados b;
    battle_session sesion;
    battle_drawing d{b, sesion};
    d.build_animation_tables();
    crowd::paso_frame p(b, d, d.frame);
    // The counter is wrapped by the clip length: 47 % 20 = 7 for the archers and 47 % 30 = 17 for
    // the wizards.
    p.e.contadores.contframe = 47;
    division_de_prueba arqueros(d, sim::troop::archers, 20);
    division_de_prueba magos(d, sim::troop::wizards, 30);
    division_de_prueba infantes(d, sim::troop::infantry, 30);

    crowd::division_en_curso a = arqueros.walked();
    crowd::read_fight_clips(p, a);
    crowd::division_en_curso m = magos.walked();
    crowd::read_fight_clips(p, m);
    // Walked last and with the wizards' clip length, so a frame left over from them would show as
    // 17 instead of 0.
    crowd::division_en_curso i = infantes.walked();
    crowd::read_fight_clips(p, i);
    EXPECT_EQ(a.frame_disparo, 7);
    EXPECT_EQ(m.frame_disparo, 17);
    EXPECT_EQ(i.frame_disparo, 0) << "melee troops throw nothing";
}

}  // namespace
