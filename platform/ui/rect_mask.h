#pragma once

#include "platform/core/component.h"

namespace plat {

// The children of its object draw, and take touches, only inside its rectangle: the
// viewport of a scroll view.
class rect_mask : public copyable_component<rect_mask> {};

}  // namespace plat
