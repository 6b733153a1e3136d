/*
 * Builds the main menu's strings from the figures passed in, with no state kept between calls. The
 * help text on rank takes its title from rank_title and works out the level number and the wins
 * still to go from the same victory count. The step of 20 wins therefore stands in rank_title, in
 * wins_a_level and in the printed list of ranks, and these have to change together.
 */
#include "app/menu/menu_texts.h"

#include <string>

namespace menu_texts {

namespace {

constexpr int max_divisions = 15;
constexpr int wins_a_level = 20;
constexpr int top_rank_wins = 80;

std::string n(int v) { return std::to_string(v); }

}  // namespace

// The bounds are tested in rising order, so each test needs only its upper limit: 40 fails the
// first two and gives "EARL". A negative count gives "CHIEF".
std::string rank_title(int victorias) {
    if (victorias < 20) return "CHIEF";
    if (victorias < 40) return "SIR";
    if (victorias < 60) return "EARL";
    if (victorias < 80) return "KING";
    return "EMPEROR";
}

std::string help_text(int mensaje, const help_facts& d) {
    switch (mensaje) {
        case 0:
            return "* Move around the map using one finger. Use two fingers to zoom and rotate the map.\n"
                   "* Click on the soldiers to select/deselect a division.\n"
                   "* Click on the map to move the selected division or drag it across the map.\n"
                   "* Use the buttons on the right to change the selected division formation or to delete it.\n"
                   "* To insert a division click on the SOLDIERS button or on the empty boxes in the divisions bar.\n"
                   "* The king cannot be deleted but you can change it.";
        case 1:
            // With 12 divisions the text offers 3 more. A full army of 15, or a larger count,
            // takes the other text, so the number offered is never zero or negative.
            if (d.divisions < max_divisions) {
                return "Your army has " + n(d.divisions) + " divisions. You can put " + n(max_divisions - d.divisions) +
                       " more.\nGo to the army section to put divisions, remove them and change them.";
            }
            return "Your army has " + n(d.divisions) + " divisions. The maximum is " + n(max_divisions) +
                   ".\nTo put divisions in your army, remove them and change them go to the ARMY section.";
        case 2:
            // The number of troops is named only when the gold pays for at least one; otherwise
            // the text gives the gold alone.
            if (d.affordable >= 1) {
                return "You have " + n(d.gold) + " gold. You can use it now to unlock " + n(d.affordable) +
                       " new troops in the ARMY section.\nYou can get more gold by fighting battles.";
            }
            return "You have " + n(d.gold) +
                   " gold. Use the gold in the ARMY section to unlock troops.\nYou can get more gold by fighting battles.";
        case 3:
            return "You have " + n(d.locked) +
                   " troops locked.\nIn the ARMY section you can see the locked troops and buy them to unlock them.";
        case 4: {
            // The level is the whole number of 20-win steps: 47 victories read "LEVEL EARL 2". It
            // has no upper limit, so 100 victories read "EMPEROR 5".
            std::string texto = n(d.victorias) + " BATTLES WON. LEVEL " + rank_title(d.victorias) + " " +
                                n(d.victorias / wins_a_level) + ".\n";
            if (d.victorias < top_rank_wins) {
                // 47 victories leave 7 over the last step, so 13 wins remain. Exactly 40 leave
                // none over and promise a full 20.
                texto += n(wins_a_level - d.victorias % wins_a_level) + " wins to level up.\n";
            }
            return texto + "\n * 0 Wins: CHIEF * 20 Wins: SIR * 40 Wins: EARL\n * 60 Wins: KING * 80 Wins: EMPEROR";
        }
        case 5:
            return "WELCOME TO ORMGARD ONLINE\nPlay spectacular battles with thousands of soldiers.\n"
                   "Get gold fighting online or offline battles.\nYou can use it to unlock new types of troops.\n"
                   "Destroy your rivals and climb the rankings!";
        case 6:
            return "PREPARE YOUR ARMY FOR BATTLE\nFrom the ARMY section you can choose the divisions that make up your "
                   "army, their position and their formation.";
        default:
            return "";
    }
}

std::string title_line(int victorias, int racha, int record) {
    return n(victorias) + " WINS   " + n(racha) + " CONSECUTIVE WINS   RECORD " + n(record) + "\n";
}

}  // namespace menu_texts
