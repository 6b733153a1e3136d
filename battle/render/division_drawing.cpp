/*
 * Tests whether a division can be drawn baked, checking the pointer first.
 */
#include "battle/render/division_drawing.h"

#include "battle/render/crowd/bake_set.h"

bool division_drawing::eligible() const { return baked != nullptr && baked->complete() && rp.has_value(); }
