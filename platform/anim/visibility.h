#pragma once

namespace plat {

class scene_object;

// True when a renderer of the tree, `root`'s own included, lies at least partly inside
// the view of an enabled camera that draws its layer. Walks the loaded scenes for their
// cameras: meant for the few models of a menu, not for a crowd.
bool any_renderer_visible(const scene_object& root);

}  // namespace plat
