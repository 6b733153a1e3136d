/*
 * Registers the game's content in a headless engine and checks that the objects, meshes and
 * materials the battle asks for by name exist and have the parts it uses. The fixture registers
 * afresh for each test, and object() fetches a built-in template. The tests read the templates as
 * they stand: nothing is instantiated and no frame is run.
 */
#include "content/register_content.h"
#include "platform/core/headless_runner.h"
#include "platform/core/object_template.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct battle_objects : ::testing::Test {
    battle_objects() { content::register_content(runner.engine().content()); }
    std::shared_ptr<plat::object_template> object(const char* name) {
        return runner.engine().content().builtin<plat::object_template>(name);
    }
    plat::headless_runner runner;
};

// The children the battle and the army map look up by name, and what each must carry.
TEST_F(battle_objects, EachObjectHasTheChildrenTheBattleLooksUp) {
    struct wanted_child {
        const char* object;
        const char* child;
        // How strictly a child is checked: drawn needs a mesh renderer with a filled mesh and one
        // material, picture an image, words a text, while anything only has to exist.
        enum { drawn, picture, words, anything } carries;
    };
    const wanted_child wanted[] = {
        {"indicador", "marca", wanted_child::drawn},
        {"banderamarca", "bandera", wanted_child::drawn},
        {"banderamarca", "flagpole_01", wanted_child::drawn},
        {"banderamarca", "flagpole_02", wanted_child::drawn},
        {"banderamarca", "flagpole_03", wanted_child::drawn},
        {"banderamarca", "barravida", wanted_child::drawn},
        {"banderamarca2", "bandera", wanted_child::drawn},
        {"division", "infanteria1", wanted_child::picture},
        {"division", "captura", wanted_child::picture},
        {"division", "fondofondo", wanted_child::picture},
        {"division", "circulo2", wanted_child::picture},
        {"division", "circulo3", wanted_child::anything},
        {"division", "seleccionado", wanted_child::anything},
        {"division", "activar", wanted_child::anything},
        {"division", "text", wanted_child::words},
        {"divisionboton", "infanteria1", wanted_child::picture},
        {"divisionboton", "captura", wanted_child::picture},
        {"divisionboton", "fondofondo", wanted_child::picture},
        {"divisionboton", "seleccionado", wanted_child::anything},
        {"divisionboton", "activar", wanted_child::anything},
        {"divisionboton", "text", wanted_child::words},
        {"tipo2", "plataforma", wanted_child::drawn},
    };
    for (const wanted_child& w : wanted) {
        // Names the pair in each failure, such as "division/text", since every row runs the same
        // checks.
        SCOPED_TRACE(std::string(w.object) + "/" + w.child);
        const auto t = object(w.object);
        // ASSERT leaves the whole test here, so the dereference below never meets a null template;
        // the rows after a missing one go unchecked.
        ASSERT_TRUE(t);
        const plat::scene_object* c = t->root().find_child(w.child);
        ASSERT_TRUE(c);
        switch (w.carries) {
            case wanted_child::drawn: {
                const auto* r = c->get_component<plat::mesh_renderer>();
                ASSERT_TRUE(r && r->shared_mesh());
                // A mesh with no triangles would pass the pointer check above yet draw nothing.
                EXPECT_GT(r->shared_mesh()->triangle_count(), 0u);
                EXPECT_EQ(r->material_count(), 1u);
                break;
            }
            case wanted_child::picture: EXPECT_TRUE(c->get_component<plat::image>()); break;
            case wanted_child::words: EXPECT_TRUE(c->get_component<plat::text>()); break;
            case wanted_child::anything: break;
        }
    }
    // The flag's poles wait hidden until the battle shows the one of the division's type,
    // and the flag's cloth takes its texture on its own material.
    const auto flag = object("banderamarca");
    // These lookups are used without a null check because the table above has already asserted the
    // same children; dropping a flagpole row from it would turn a missing pole into a crash.
    for (const char* p : {"flagpole_01", "flagpole_02", "flagpole_03"}) EXPECT_FALSE(flag->root().find_child(p)->active_self());
    EXPECT_TRUE(flag->root().find_child("bandera")->get_component<plat::mesh_renderer>()->shared_material()->main_texture());
}

TEST_F(battle_objects, TheBattlesMeshesMaterialsAndFireAreThere) {
    auto& content = runner.engine().content();
    for (const char* m : {"sombramesh", "flechamesh"}) EXPECT_TRUE(content.builtin<plat::mesh>(m)) << m;
    EXPECT_TRUE(content.builtin<plat::material>("materialflecha"));
    for (const char* o : {"sombra", "llamas", "llamas2", "incendio"}) {
        const auto t = object(o);
        ASSERT_TRUE(t) << o;
        // One mesh renderer found from the root is enough for these objects; the mesh it draws is
        // not looked at.
        EXPECT_FALSE(t->root().get_components_in_children<plat::mesh_renderer>(true).empty()) << o;
    }
}

}  // namespace
