#pragma once

#include <string>

#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"

// Small steps on the menu's objects held by handle: an object gone since is passed over.
namespace menu_objects {

inline void show(const plat::handle<plat::scene_object>& o, bool shown) {
    if (plat::scene_object* p = o.get()) p->set_active(shown);
}

inline void set_text(const plat::handle<plat::text>& t, const std::string& s) {
    if (plat::text* p = t.get()) p->set_content(s);
}

// The text of the first text component at or under `o`.
inline void set_text_below(plat::scene_object* o, const std::string& s) {
    if (o == nullptr) return;
    if (plat::text* t = o->get_component_in_children<plat::text>(true)) t->set_content(s);
}

// An effect plays again when its object is hidden and shown.
inline void restart(const plat::handle<plat::scene_object>& o) {
    show(o, false);
    show(o, true);
}

}  // namespace menu_objects
