#include "content/register_content.h"

#include "content/registration.h"
#include "platform/prefs/prefs_store.h"

namespace content {

std::vector<registered_asset> register_content(plat::content_registry& registry) {
    // Only the catalogue's fixed columns are read (models, materials, types): its stored
    // unlock state plays no part, so an empty store serves.
    plat::prefs_store no_prefs;
    const listasoldados catalogue(no_prefs);
    registration r(registry, catalogue);
    register_models(r);
    register_materials(r);
    register_pictures(r);
    register_sounds(r);
    register_battlefields(r);
    register_templates(r);
    return r.take();
}

}  // namespace content
