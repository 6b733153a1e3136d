#include "content/register_content.h"

#include "content/registration.h"

namespace content {

std::vector<registered_asset> register_content(plat::content_registry& registry) {
    // Only the catalogue's fixed columns are read (models, materials, types).
    const listasoldados catalogue;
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
