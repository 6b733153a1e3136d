#pragma once

#include <string>

// The main menu's texts that follow the stored figures.
namespace menu_texts {

// "CHIEF" below 20 victories, "SIR" from 20, "EARL" from 40, "KING" from 60, "EMPEROR"
// from 80.
std::string rank_title(int victorias);

// What the help box needs to know.
struct help_facts {
    int divisions = 0;   // in the army
    int gold = 0;
    int victorias = 0;
    int locked = 0;      // troop types still locked
    int affordable = 0;  // of them, those the gold pays for now
};
// Help text 0 to 6 (0 the ARMY section's controls, 1 the army, 2 the gold, 3 the locked
// troops, 4 the rank, 5 the welcome, 6 the army's preparation); empty for any other.
// At the top rank there is no next level to promise.
std::string help_text(int mensaje, const help_facts& datos);

// "v WINS   s CONSECUTIVE WINS   RECORD r\n".
std::string title_line(int victorias, int racha, int record);

}  // namespace menu_texts
