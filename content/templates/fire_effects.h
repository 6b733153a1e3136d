#pragma once

#include "platform/core/object_template.h"

#include <memory>

// Fire, made of flame tongues that flicker and grow again each time they are shown.
namespace content {

// The dragon's breath, shooting three units along +z from its object.
std::shared_ptr<plat::object_template> dragon_breath();
// The fire a wizard holds at the head of the staff.
std::shared_ptr<plat::object_template> wizard_fire();
// Flames on the ground where fire killed a soldier, placed half a unit above it.
std::shared_ptr<plat::object_template> ground_fire();

}  // namespace content
