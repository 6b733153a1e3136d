/*
 * Builds the list of asset keys the game asks for and checks that each one yields an asset of the
 * right type. game_keys() derives part of the list from the troop catalogue and the rest from
 * fixed names and number ranges; the fixture's loads() then picks the asset type from the key's
 * kind and fetches it. Keys come in two forms, a full path with extension that is loaded over a
 * frame and a short built-in name that is looked up at once.
 */
#include "battle/sim/listasoldados.h"
#include "content/register_content.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/headless_runner.h"
#include "platform/core/object_template.h"
#include "platform/core/string_hash.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// The table of what the game loads, written from the catalogue and the key patterns of
// the loading code, apart from the content's own key builders.
enum class kind { model, mesh, material, texture, sprite, sound };

struct wanted {
    std::string name;
    kind type;
    // True for a short name answered by builtin(), false for a path under root that goes through
    // load().
    bool builtin = false;
};

const std::string root = "Assets/Resources_moved/";
// There is no 8 here, so no flag or marker picture is asked for under that number.
const int flag_types[] = {1, 2, 3, 4, 5, 6, 7, 9};
const char* const team_letters[] = {"a", "r", "v", "o"};
const char* const portrait_folders[] = {"capturas", "capturas2", "capturas3", "capturas4"};

// A row with sintexturas set has four separate models; the others have one, and their further
// model names are ignored.
std::vector<std::string> model_names(const listasoldados::tiposoldado& row) {
    if (row.sintexturas) return {row.modelo, row.modelo2, row.modelo3, row.modelo4};
    return {row.modelo};
}

std::vector<wanted> game_keys(const listasoldados& catalogue) {
    std::vector<wanted> keys;
    // A set, because rows can name the same material and the fixed list below may repeat one; each
    // is then loaded once.
    std::set<std::string> materials;
    for (const auto& row : catalogue.lista_soldados) {
        for (const std::string& m : model_names(row)) {
            // Each model must answer to both forms of its key, the prefab path and the built-in
            // name.
            keys.push_back({root + "modelos/" + m + ".prefab", kind::model});
            keys.push_back({"modelos/" + m, kind::model, true});
        }
        for (const std::string* m : {&row.materialazul, &row.materialazul2, &row.materialrojo, &row.materialrojo2,
                                     &row.materialverde, &row.materialverde2, &row.materialvioleta,
                                     &row.materialvioleta2, &row.material2}) {
            // An empty name means the row has no such material. Kept, it would become the key of a
            // file called just ".mat".
            if (!m->empty()) materials.insert(*m);
        }
        // Portraits are named by type and faction: type 3 of faction 5 gives "3-5.png" in each of
        // the four folders.
        const std::string tf = std::to_string(row.tipo) + "-" + std::to_string(row.fraccion);
        for (const char* folder : portrait_folders) keys.push_back({root + folder + "/" + tf + ".png", kind::sprite});
    }
    for (const char* m : {"Materials/limites", "Materials/seleccione", "Materials/Shadow2", "Materials/circulo3",
                          "Materials/circulo", "Materials/cirulo2", "Materials/vidaazul", "Materials/vidaroja",
                          "Materials/vidaverde", "Materials/vidavioleta"}) {
        materials.insert(m);
    }
    for (const std::string& m : materials) keys.push_back({root + m + ".mat", kind::material});
    // Reduced meshes exist for types 1 to 6 in all 8 factions, whatever the catalogue holds: 48
    // pairs, two levels and two key forms make 192 keys.
    for (int t = 1; t <= 6; ++t) {
        for (int f = 1; f <= 8; ++f) {
            for (const char* lod : {"mesh2/", "mesh3/"}) {
                const std::string name = lod + std::to_string(t) + "-" + std::to_string(f);
                keys.push_back({root + name + ".asset", kind::mesh});
                keys.push_back({name, kind::mesh, true});
            }
        }
    }
    for (const int t : flag_types) {
        const std::string flag = root + "banderas/infanteria" + std::to_string(t);
        for (const char* l : team_letters) keys.push_back({flag + l + ".png", kind::texture});
        keys.push_back({flag + "s.png", kind::texture});
        keys.push_back({flag + "n.png", kind::texture});
        keys.push_back({"imagenes/marcador/infanteria" + std::to_string(t), kind::sprite, true});
    }
    for (const char* l : {"a", "r", "v", "o", "s", "n"}) keys.push_back({root + "banderas/rey" + l + ".png", kind::texture});
    for (int slot = 0; slot < 4; ++slot) {
        for (int pattern = 1; pattern <= 2; ++pattern) {
            // Slot and pattern are written side by side, so the files run from p01.tga and p02.tga
            // to p31.tga and p32.tga.
            keys.push_back({root + "banderas/p" + std::to_string(slot) + std::to_string(pattern) + ".tga", kind::texture});
        }
    }
    for (int f = 1; f <= 8; ++f) keys.push_back({"imagenes/clan" + std::to_string(f), kind::sprite, true});
    for (int s = 1; s <= 8; ++s) keys.push_back({root + "mess/suelo" + std::to_string(s) + ".prefab", kind::model});
    keys.push_back({"indicador", kind::model, true});
    for (int g = 1; g <= 4; ++g) keys.push_back({"objetos/Grass" + std::to_string(g), kind::texture, true});
    for (const char* s : {"stepSound", "stepSound1", "stepSound2", "stepSound3", "stepSound4", "onitSound", "attack1",
                          "attack2", "deadSound", "deadSound1", "deadSound2", "deadSound3", "deadSound4", "arrowSound",
                          "arrowSound1", "arrowSound2", "arrowSound3", "soulSound", "soulSound1", "soulSound2",
                          "soulSound3", "soulSound4", "choquecaballo", "yesSound", "goldnuevo", "music1", "music2",
                          "music3", "music4", "audioData"}) {
        // The std::string is needed because two character pointers cannot be joined with +.
        keys.push_back({std::string("sounds/") + s, kind::sound, true});
    }
    return keys;
}

struct game_content : ::testing::Test {
    game_content() { content::register_content(runner.engine().content()); }

    // Loads one key the way the game does and tells whether an asset came back.
    template <class T>
    bool loads(const wanted& w) {
        auto& registry = runner.engine().content();
        // A built-in is there or not at once, so no frame has to pass.
        if (w.builtin) return registry.builtin<T>(w.name) != nullptr;
        auto op = registry.load<T>(w.name);
        // The operation is read only after a frame has let it finish; a load that succeeds with an
        // invalid handle still counts as missing.
        runner.run_frames(1, 0.02);
        return op.succeeded() && op.value().valid();
    }
    // Turns the run-time kind into the template argument. A plain loads(w) reaches this overload
    // since T cannot be deduced from the argument, so the calls below do not recurse. A new kind
    // needs its case here.
    bool loads(const wanted& w) {
        switch (w.type) {
            case kind::model: return loads<plat::object_template>(w);
            case kind::mesh: return loads<plat::mesh>(w);
            case kind::material: return loads<plat::material>(w);
            case kind::texture: return loads<plat::texture>(w);
            case kind::sprite: return loads<plat::sprite>(w);
            case kind::sound: return loads<plat::audio_clip>(w);
        }
        return false;
    }

    plat::prefs_store prefs;
    listasoldados catalogue;
    plat::headless_runner runner;
};

TEST_F(game_content, EveryKeyTheGameLoadsGivesAGeneratedAsset) {
    const std::vector<wanted> keys = game_keys(catalogue);
    // Keeps the loop from passing on a list that came out short. The loops after the materials
    // give 313 keys, so the rest must come from the catalogue and its materials.
    EXPECT_GT(keys.size(), 700u);
    // EXPECT rather than ASSERT, so one run lists every missing key by name.
    for (const wanted& w : keys) EXPECT_TRUE(loads(w)) << w.name;
}

}  // namespace
