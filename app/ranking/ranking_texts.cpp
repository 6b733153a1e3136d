/*
 * Assembles the ranking's display lines from the values passed in, keeping no state between calls.
 */
#include "app/ranking/ranking_texts.h"

#include "app/ranking/ranking_query.h"

namespace ranking_text {

std::string player_label(std::string_view name_or_id) {
    return std::string(name_or_id == "0" ? waiting_id : name_or_id);
}

// Any kind other than wins_ranking gets the streak title, so a third kind would need its own case
// here.
std::string_view ranking_title(std::string_view kind) { return kind == wins_ranking ? total_wins_title : streak_title; }

std::string congratulations(int position) {
    return "Congratulations you are in the position " + std::to_string(position) + ".";
}

std::string not_in_hourly_list(std::string_view own_wins) {
    return std::string(own_wins) + " Wins last hour in online mode. You do not appear in the first 15 positions.";
}

std::string title_line(const title_counts& counts, const title_ranks& ranks, std::string_view txtvic) {
    // Counts are converted here while the ranks arrive as text, so a rank of "4" among "900"
    // players reads "RANK: 4/900".
    return "PLAYER: P" + counts.id + "   " + std::to_string(counts.victories) + " WINS  RANK: " + ranks.wins_rank + "/" +
           ranks.players + "   " + std::to_string(counts.streak) + " CONSECUTIVE WINS   RECORD " +
           std::to_string(counts.best_streak) + "  RANK: " + ranks.streak_rank + "\n" + std::string(txtvic);
}

}  // namespace ranking_text
