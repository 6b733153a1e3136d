#pragma once

#include "battle/render/crowd/instance_lists.h"

// Bodies of a division that has a baked death clip of `dframes` frames play it in three
// phase groups a third of the clip apart, so a dying soldier joins the group whose clip
// began most recently and all of a group share one baked mesh. When a group's clip ends
// its bodies lie on the ground, sinking, until the group's next hand-over.
namespace crowd {

// The three groups' offsets into the clip: 0, n / 3 and n / 1.5 rounded half to even.
struct desfases_muerte {
    int k1 = 0;
    int k2 = 0;
};
desfases_muerte death_offsets(int dframes);

// The group (0, 1 or 2) a soldier dying at `contframe` joins.
int death_group(int dframes, int contframe);

// The dying list of group 0, 1 or 2.
matrix_list& dying_list(listas_division& l, int grupo);
matrix_list& lying_list(listas_division& l, int grupo);

// The division's groups this frame: a group whose clip wrapped hands its dying bodies
// over to the ground, replacing the bodies lying there; otherwise the lying bodies sink
// by `dt`.
void hand_over_or_sink(listas_division& l, int dframes, int contframe, int frameant, float dt);

}  // namespace crowd
