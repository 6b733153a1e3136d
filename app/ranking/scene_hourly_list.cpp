/*
 * Draws the hourly list into an existing panel by copying a row template. Each call finds its
 * target again from the panel's handle, and an absent panel or part makes the call do nothing.
 */
#include "app/ranking/scene_hourly_list.h"

#include <array>
#include <utility>

#include "app/ranking/ranking_widgets.h"
#include "platform/core/engine.h"
#include "platform/ui/rect_transform.h"

namespace {

constexpr const char* listado_path = "tabla/contenido/listado";
constexpr const char* status_path = "tabla/contenido/Text";
constexpr std::array<std::pair<const char*, medal>, 3> medals{
    {{"primero", medal::primero}, {"segundo", medal::segundo}, {"tercero", medal::tercero}}};

}  // namespace

scene_hourly_list::scene_hourly_list(plat::handle<plat::scene_object> panel, plat::handle<plat::scene_object> row_template)
    : panel_(std::move(panel)), template_(std::move(row_template)) {}

plat::scene_object* scene_hourly_list::part(std::string_view path) const {
    plat::scene_object* p = panel_.get();
    return p != nullptr ? p->find_child(path) : nullptr;
}

void scene_hourly_list::clear_rows() {
    plat::scene_object* listado = part(listado_path);
    if (listado == nullptr) return;
    // Walking by rising index relies on destroy leaving the child list as it is until the loop has
    // ended.
    for (std::size_t i = 0; i < listado->child_count(); ++i) listado->engine()->destroy(listado->child(i));
}

void scene_hourly_list::place_row(const hourly_row& row) {
    plat::scene_object* listado = part(listado_path);
    const plat::scene_object* modelo = template_.get();
    // All three are checked before the copy is made, so a missing piece leaves no half-filled row
    // behind.
    if (listado == nullptr || modelo == nullptr || listado->engine() == nullptr) return;
    plat::scene_object& fila = listado->engine()->instantiate(*modelo, listado);
    using ranking_widgets::set_text_at;
    set_text_at(&fila, "posicion", std::to_string(row.posicion));
    set_text_at(&fila, "nombre", row.nombre);
    set_text_at(&fila, "victorias", row.victorias);
    if (row.own) {
        ranking_widgets::set_colour_at(&fila, "nombre", own_hourly_name_colour);
    } else {
        // Only other players' rows have the mark hidden; the player's own row keeps it as the
        // template has it.
        ranking_widgets::set_shown_at(&fila, "Talento/selected", false);
    }
    // Each medal is set on or off explicitly, so the row does not depend on the template's state,
    // and a medalla matching none of them hides all three.
    for (const auto& [name, which] : medals) ranking_widgets::set_shown_at(&fila, name, row.medalla == which);
    fila.transform().set_local_position(plat::vec3(0.0f));
    fila.transform().set_local_scale(plat::vec3(1.0f));
    // The anchored position is written after the local one is cleared, since the reverse order
    // would overwrite the row's place.
    if (auto* r = fila.get_component<plat::rect_transform>()) r->set_anchored_position(row.position);
    // relay::start hides the template, so the copy is switched on here, once its contents are
    // filled in.
    fila.set_active(true);
}

void scene_hourly_list::set_status(const std::string& text) { ranking_widgets::set_text_at(part(status_path), "", text); }
