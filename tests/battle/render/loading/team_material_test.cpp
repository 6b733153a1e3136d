/*
 * Checks how a soldier model gets its team's material, through four colouring tasks that differ in
 * which material name of the catalogue row they use. The fixture puts the four materials into the
 * engine's content and their names into the row; a test then builds a small tree of parts, runs a
 * task for a few frames and reads the materials back by name. The row's materialauxiliar flag
 * chooses between the two ways of colouring, so tests set it before they start the task.
 */
#include "battle/render/loading/team_material.h"
#include "content/content_keys.h"
#include "platform/core/headless_runner.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using colouring = plat::task<> (*)(const listasoldados::tiposoldado&, plat::scene_object&);

std::shared_ptr<plat::material> named(const std::string& name) {
    return std::make_shared<plat::material>(name);
}

// The part must have a renderer, as the pointer is used unchecked; an empty slot reads as "none"
// so that a failed comparison still prints something.
std::string name_in(const plat::scene_object& part, std::size_t slot) {
    const auto m = part.get_component<plat::renderer>()->shared_material(slot);
    return m ? m->name() : "none";
}

struct team_material_fixture : ::testing::Test {
    team_material_fixture() {
        for (const char* name : {"WK_Standard_Units", "WK_Standard_Units_Red",
                                 "WK_Standard_Units_green", "WK_Standard_Units_violet"}) {
            // The lambda copies the pointer because it can be called long after the loop variable
            // is gone; the literal it points to lasts for the whole program.
            runner.engine().content().provide<plat::material>(content::material_key(name),
                                                              [name] { return named(name); });
        }
        fila.materialazul = "WK_Standard_Units";
        fila.materialrojo = "WK_Standard_Units_Red";
        fila.materialverde = "WK_Standard_Units_green";
        fila.materialvioleta = "WK_Standard_Units_violet";
    }
    // A part with a renderer of `slots` materials named after the part.
    plat::scene_object& part(plat::scene_object& parent, const std::string& name, int slots) {
        plat::scene_object& p = parent.create_child(name);
        auto& r = p.add_component<plat::mesh_renderer>();
        for (int i = 0; i < slots; ++i) r.set_shared_material(named(name + std::to_string(i)), i);
        return p;
    }
    // Loading is asynchronous, so the colour is in place only after some frames have run. The task
    // holds references to fila and the model, and both have to outlive it.
    void run(colouring colour, plat::scene_object& model) {
        runner.engine().start_task(colour(fila, model));
        runner.run_frames(10, 0.02);
    }
    plat::headless_runner runner;
    listasoldados::tiposoldado fila;
};

TEST_F(team_material_fixture, ATwoMaterialModelTakesTheColourInSlotOneOfEachPart) {
    struct colour_case {
        colouring colour;
        const char* material;
    };
    const std::vector<colour_case> cases = {
        {metertextura, "WK_Standard_Units"},
        {metertextura2, "WK_Standard_Units_Red"},
        {metertextura3, "WK_Standard_Units_green"},
        {metertextura4, "WK_Standard_Units_violet"},
    };
    // With the flag set, the colour goes into slot 1 and slot 0 keeps its own material.
    fila.materialauxiliar = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.material);
        plat::scene_object& model = runner.engine().create_object("caballo");
        plat::scene_object& rider = part(model, "rider", 2);
        plat::scene_object& shadow = part(model, "sombra", 2);
        // The horse hangs from the rider, not from the model, so the colouring has to search the
        // whole tree and not just the direct children.
        plat::scene_object& horse = part(rider, "horse", 2);
        plat::scene_object& halo = part(model, "Halo", 2);
        plat::scene_object& sword = part(horse, "sword", 1);
        horse.set_active(false);
        run(c.colour, model);
        EXPECT_EQ(name_in(rider, 0), "rider0");
        EXPECT_EQ(name_in(rider, 1), c.material);
        EXPECT_EQ(name_in(horse, 1), c.material) << "a hidden part takes the colour too";
        EXPECT_EQ(name_in(shadow, 1), "sombra1");
        EXPECT_EQ(name_in(halo, 1), "Halo1");
        EXPECT_EQ(name_in(sword, 0), "sword0");
        // The sword has no slot 1. The colouring has to pass it over, not add a second material to
        // it.
        EXPECT_EQ(sword.get_component<plat::renderer>()->material_count(), 1u);
    }
}

TEST_F(team_material_fixture, AOneMaterialModelTakesTheColourOnItsFirstRenderer) {
    plat::scene_object& model = runner.engine().create_object("arquero");
    plat::scene_object& body = part(model, "body", 2);
    plat::scene_object& quiver = part(model, "quiver", 1);
    // Here the flag keeps its default, and the colour goes to slot 0 of the first renderer alone:
    // the body's second slot and the quiver stay as they were.
    run(metertextura2, model);
    EXPECT_EQ(name_in(body, 0), "WK_Standard_Units_Red");
    EXPECT_EQ(name_in(body, 1), "body1");
    EXPECT_EQ(name_in(quiver, 0), "quiver0");
}

TEST_F(team_material_fixture, WithoutAColourToPutTheModelKeepsItsMaterials) {
    struct keep_case {
        const char* why;
        bool sintexturas;
        const char* material;
    };
    // The first row names a material that does load, so the sintexturas flag alone must stop the
    // colouring. "Missing" was not provided by the fixture, so its load fails.
    const std::vector<keep_case> cases = {
        {"one model per colour", true, "WK_Standard_Units"},
        {"a material that fails to load", false, "Missing"},
        {"no material name", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        fila.sintexturas = c.sintexturas;
        fila.materialazul = c.material;
        // Both ways of colouring are tried, since either could overwrite a slot with an empty
        // material.
        for (const bool auxiliar : {false, true}) {
            fila.materialauxiliar = auxiliar;
            plat::scene_object& model = runner.engine().create_object("gigantea");
            plat::scene_object& body = part(model, "body", 2);
            run(metertextura, model);
            EXPECT_EQ(name_in(body, 0), "body0");
            EXPECT_EQ(name_in(body, 1), "body1");
        }
    }
}

TEST_F(team_material_fixture, AModelDestroyedWhileItsMaterialLoadsEndsTheTask) {
    fila.materialauxiliar = true;
    plat::scene_object& model = runner.engine().create_object("rey1");
    part(model, "rider", 2);
    part(model, "horse", 2);
    runner.engine().start_task(metertextura(fila, model));
    // The model goes before any frame has run, while the task still has a reference to it. The
    // task must notice this and finish, which the count of zero routines shows; one left waiting
    // would keep the count above zero.
    runner.engine().destroy(model);
    runner.run_frames(10, 0.02);
    EXPECT_EQ(runner.engine().find_object("rey1"), nullptr);
    EXPECT_EQ(runner.engine().routine_count(), 0u);
}

}  // namespace
