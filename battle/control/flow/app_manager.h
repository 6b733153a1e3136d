#pragma once

// What the battle asks of the app manager (`tienda`), which survives scene changes. The
// menus bring the real one; until then the game's main job answers.
namespace control {

class app_manager {
public:
    virtual ~app_manager() = default;
    // The menu music fades out as a battle begins.
    virtual void quitarsonido() = 0;
    // Back to the main menu.
    virtual void cargarescena1() = 0;
};

}  // namespace control
