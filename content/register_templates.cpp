/*
 * Binds fixed built-in names to the functions that make the matching objects, meshes and
 * materials. Nothing is made here: a function is passed by name without being called, and the
 * registration keeps it as the maker. The names are plain string literals, so the compiler cannot
 * notice a misspelt one.
 */
#include "content/registration.h"
#include "content/templates/army_section.h"
#include "content/templates/battle_markers.h"
#include "content/templates/division_marker.h"
#include "content/templates/fire_effects.h"

namespace content {

// The battle scene's and the ARMY section's own objects, meshes and materials, by the
// names of their fields, and the built-in indicator.
void register_templates(registration& r) {
    r.builtin<plat::object_template>("indicador", indicator);
    r.builtin<plat::object_template>("banderamarca", division_flag_object);
    r.builtin<plat::object_template>("banderamarca2", pennant_object);
    r.builtin<plat::object_template>("sombra", shadow_object);
    r.builtin<plat::object_template>("llamas", dragon_breath);
    r.builtin<plat::object_template>("llamas2", wizard_fire);
    r.builtin<plat::object_template>("incendio", ground_fire);
    // division_marker takes a name, so a lambda wraps it into a maker without parameters. Both
    // markers come from this one function and differ by the name passed.
    r.builtin<plat::object_template>("division", [] { return division_marker("division"); });
    r.builtin<plat::object_template>("divisionboton", [] { return division_marker("divisionboton"); });
    r.builtin<plat::object_template>("tipo2", army_map_division);
    // The type argument decides the kind recorded for the asset and has to fit the pointer its
    // maker returns.
    r.builtin<plat::mesh>("sombramesh", shadow_mesh);
    r.builtin<plat::mesh>("flechamesh", arrow_mesh);
    r.builtin<plat::material>("materialflecha", arrow_material);
    r.builtin<plat::object_template>("cuadrolistasoldado", soldier_card);
    r.builtin<plat::object_template>("mtipo", category_button);
    r.builtin<plat::object_template>("infodivision", message_box);
    r.builtin<plat::object_template>("confirmarcompra", purchase_confirmation);
    r.builtin<plat::object_template>("sustituto", stand_in_model);
    r.builtin<plat::material>("materialsombra", map_shadow_material);
    r.builtin<plat::material>("materialseleccion", selected_shadow_material);
}

}  // namespace content
