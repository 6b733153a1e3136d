#include <gtest/gtest.h>

#include "app/army/pantallaarmy.h"
#include "menu_rig.h"

namespace {

// The ARMY section drawn offscreen: the army map with the default army, a division
// selected, close to the ground, the soldier categories and two card lists; the pictures
// go to the working folder.
TEST(ArmySectionPicture, TheMapTheCategoriesAndACardAreDrawn) {
    DRAWN_MENU_RIG(r);
    r.load("tessavar");
    ASSERT_TRUE(r.through_start_up());
    ASSERT_TRUE(r.ui.tap("customize"));
    ASSERT_TRUE(r.run_until([&] { return r.menu().inicializado && !r.menu().construyendo; }));
    ASSERT_TRUE(r.ui.tap("ayuda1/cerrar"));
    r.frames(60);
    EXPECT_TRUE(r.write("army_map.png"));
    ASSERT_TRUE(r.ui.tap("cuadros/marcador3"));
    r.frames(60);
    EXPECT_TRUE(r.write("army_map_selected.png"));
    // Close to the ground, where the soldiers stand animated.
    pantallaarmy& mapa = *r.menu().pantallaarmyscript;
    mapa.inicio(r.menu().listaobjeto[3]->transform().position(), true);
    r.frames(30);
    EXPECT_TRUE(r.write("army_map_close.png"));
    ASSERT_TRUE(r.ui.tap("cuadros/soldadosholder/botonsoldados"));
    r.frames(5);
    EXPECT_TRUE(r.write("army_categories.png"));
    ASSERT_TRUE(r.ui.tap("cuadrobotones/mtipo1"));
    r.frames(30);
    EXPECT_TRUE(r.write("army_cards.png"));
    // Locked troops: their price, and the unlock for what the gold covers.
    ASSERT_TRUE(r.ui.tap("finelegi"));
    ASSERT_TRUE(r.ui.tap("cuadrobotones/mtipo8"));
    r.frames(30);
    EXPECT_TRUE(r.write("army_cards_locked.png"));
}

}  // namespace
