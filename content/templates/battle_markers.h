#pragma once

#include "content/images/image.h"
#include "platform/core/object_template.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

#include <memory>

// The small pieces of the battle scene: what marks destinations, divisions and shadows,
// and the arrow archers shoot. Flat marks lie in their own x-y plane facing -z: the
// battle turns them 90 degrees about x onto the ground.
namespace content {

// A dark disc fading toward its rim, the shadows' picture.
image soft_disc(rgba c);
// A disc one unit across for the shadow under every soldier.
std::shared_ptr<plat::mesh> shadow_mesh();
// The shadow object: the disc drawn with the soft dark shadow material.
std::shared_ptr<plat::object_template> shadow_object();
// An arrow one and a half units long pointing along -x, its middle at the origin.
std::shared_ptr<plat::mesh> arrow_mesh();
std::shared_ptr<plat::material> arrow_material();
// The destination indicator: child "marca", a ring one unit across, drawn with its own
// material, which the battle takes for its indicators and flags.
std::shared_ptr<plat::object_template> indicator();
// The flag over a division's leader, turned toward the camera by the battle: children
// "bandera" (the cloth, four units wide, with its own textured material), the hidden
// poles "flagpole_01" (troops), "flagpole_02" (kings, giants, dragons) and
// "flagpole_03" (archers and wizards), and "barravida", the life bar, one unit wide so
// that a scale of 4 spans the cloth.
std::shared_ptr<plat::object_template> division_flag_object();
// The standard-bearer's pennant on a short pole, its cloth on the child "bandera".
std::shared_ptr<plat::object_template> pennant_object();
// A division on the army map: the child "plataforma" is a unit box, which the map scales
// to the division's footprint and height.
std::shared_ptr<plat::object_template> army_map_division();

}  // namespace content
