#pragma once

// What the battle asks of the app manager (`tienda`), which survives scene changes, and
// what the menus leave on it for the coming battle.
namespace control {

// The battle types the menus start.
inline constexpr int story_battle = 0;
inline constexpr int custom_battle_type = 1;
inline constexpr int online_battle = 2;
inline constexpr int masters_battle = 3;
inline constexpr int four_army_battle = 4;

// The enemy of a custom battle as the offline menu composes it: divisions of each kind
// besides the king (they add up to `cbtotal`, 0 to 14), the map index and the enemy's
// faction index (faction id minus 1).
struct custom_battle {
    int cbtotal = 0;
    int cbmapa = 0;
    int cbfraccion = 0;
    int cbinfantry = 0;
    int cbhinfantry = 0;
    int cbarcher = 0;
    int cbcavalry = 0;
    int cbmago = 0;
    int cblancero = 0;
};

class app_manager {
public:
    virtual ~app_manager() = default;

    // The coming battle's type, set by the scene change to the battle; never reset.
    int tipo_batalla = -1;
    // A private battle's code (-1 none) and whether this player made it.
    int codigo = -1;
    bool creador = false;
    custom_battle composicion;

    // The menu music fades out as a battle begins.
    virtual void quitarsonido() = 0;
    // Back to the main menu.
    virtual void cargarescena1() = 0;
};

// What the battle's exit asks of the online lobby component on the object "lobby", when
// an online battle made one: to drop its relay connection.
class lobby_exit {
public:
    virtual ~lobby_exit() = default;
    bool eliminarrelay = false;
};

}  // namespace control
