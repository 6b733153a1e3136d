#include "battle/render/battle_drawing.h"

battle_drawing& soldados::drawing() {
    if (!drawing_) {
        drawing_ = {new battle_drawing, [](battle_drawing* d) { delete d; }};
    }
    return *drawing_;
}
