#include "content/registration.h"
#include "content/templates/battle_markers.h"
#include "content/templates/division_marker.h"
#include "content/templates/fire_effects.h"

namespace content {

// The battle scene's own objects, meshes and materials, by the names of its fields, and
// the built-in indicator.
void register_templates(registration& r) {
    r.builtin<plat::object_template>("indicador", indicator);
    r.builtin<plat::object_template>("banderamarca", division_flag_object);
    r.builtin<plat::object_template>("banderamarca2", pennant_object);
    r.builtin<plat::object_template>("sombra", shadow_object);
    r.builtin<plat::object_template>("llamas", dragon_breath);
    r.builtin<plat::object_template>("llamas2", wizard_fire);
    r.builtin<plat::object_template>("incendio", ground_fire);
    r.builtin<plat::object_template>("division", division_marker);
    r.builtin<plat::mesh>("sombramesh", shadow_mesh);
    r.builtin<plat::mesh>("flechamesh", arrow_mesh);
    r.builtin<plat::material>("materialflecha", arrow_material);
}

}  // namespace content
