/*
 * Supplies the parts that tool scenes share: camera, sun, battlefield and the saving of a drawn
 * frame. The objects made here go under the caller's root, so destroying that root removes them
 * too. The functions that can fail record the reason in the tool output themselves, so callers
 * need not report it again.
 */
#include "battle/render/tools/tool_scene.h"

#include "battle/render/tools/tool_output.h"
#include "content/content_keys.h"
#include "platform/core/headless_runner.h"
#include "platform/core/object_template.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"

namespace tools {

namespace {

constexpr int load_frame_limit = 100;

}  // namespace

// The two points must differ, since their difference is the view direction.
plat::camera& add_camera(plat::scene_object& root, plat::vec3 from, plat::vec3 at) {
    plat::scene_object& o = root.create_child("camera");
    o.transform().set_position(from);
    o.transform().set_rotation(plat::look_rotation(at - from));
    return o.add_component<plat::camera>();
}

void add_sun(plat::scene_object& root) {
    plat::scene_object& o = root.create_child("sun");
    o.transform().set_rotation(plat::look_rotation(glm::normalize(plat::vec3(0.4f, -1.0f, 0.7f))));
    o.add_component<plat::light>();
}

plat::scene_object* add_battlefield(plat::headless_runner& runner, plat::scene_object& root, int mapa,
                                    tool_output& salida) {
    const std::string key = content::terrain_key(mapa);
    auto load = runner.engine().content().load<plat::object_template>(key);
    // Loading goes on while frames run, so the runner is stepped until it is done or 100 frames,
    // 10 seconds of game time, have passed.
    runner.run_until([&load] { return load.done(); }, frame_seconds, load_frame_limit);
    if (!load.succeeded()) {
        salida.fail("the battlefield " + key + " does not load");
        return nullptr;
    }
    return &runner.engine().instantiate(load.value()->root(), &root);
}

bool write_last_frame(plat::headless_runner& runner, const std::string& file_name, tool_output& salida) {
    const std::filesystem::path file = salida.resources() / file_name;
    plat::graphics* g = plat::graphics::of(runner.engine());
    // A null picture stands for two cases: the engine has no graphics, or the backend kept no
    // capture.
    const auto picture = g ? g->backend().last_capture() : nullptr;
    if (!picture) {
        salida.fail(file.string() + " was not written: nothing was drawn");
        return false;
    }
    return salida.write_png(file, *picture);
}

}  // namespace tools
