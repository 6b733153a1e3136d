#pragma once

#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/core/scene_object.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

// The pieces the interface templates are made of, in the templates' own units.
namespace content::ui_parts {

plat::rect_transform& ui_object(plat::scene_object& o, plat::vec2 anchor_min, plat::vec2 anchor_max,
                                plat::vec2 position, plat::vec2 size);
// A picture at an anchor; touches pass through it.
plat::image& picture(plat::scene_object& parent, const char* name, plat::vec2 anchor, plat::vec2 position,
                     plat::vec2 size, std::shared_ptr<plat::sprite> sprite, plat::vec4 colour_of);
// A picture over the whole parent less `inset` on each side; touches pass through it.
plat::image& filling(plat::scene_object& parent, const char* name, float inset, std::shared_ptr<plat::sprite> sprite,
                     plat::vec4 colour_of);
// A text at an anchor; touches pass through it.
plat::text& words(plat::scene_object& parent, const char* name, plat::vec2 anchor, plat::vec2 position,
                  plat::vec2 size, int font_size, plat::text_alignment alignment = plat::text_alignment::middle_center);
// A button without a handler (the game adds its own), with its caption on the child
// `caption_name`.
plat::scene_object& press_button(plat::scene_object& parent, const char* name, plat::vec2 anchor, plat::vec2 position,
                                 plat::vec2 size, plat::vec4 colour_of, const char* caption_name,
                                 const std::string& caption, int font_size);

}  // namespace content::ui_parts
