/*
 * Prepares the Review Mistakes dialog's content: it filters the trainer's log down to the game on
 * the table, then turns each mistake into text rows. A row names its strategy-table line only when
 * the tables exist and give a line for that deal.
 */
#include "play/MistakeReview.h"

#include "play/Round.h"
#include "play/TrainerState.h"
#include "play/HintTable.h"
#include "play/Trainer.h"

namespace qn {

std::vector<TrainerMistake> MistakesToReview(const TrainerState& trainer, const Round& round)
{
    // Only the game type currently on the table is kept, whatever other games the log holds.
    return MistakesOfGame(trainer.mistakes, CurrentGameType(round));
}

std::vector<MistakeRow> MistakeRows(const TrainerState& trainer, const Menus& menus, const std::vector<TrainerMistake>& mistakes)
{
    std::vector<MistakeRow> rows;
    const int size = HintTableSize(menus);
    for (const TrainerMistake& m : mistakes) {
        // Mask 0b11111 holds all five positions, so the first column shows the whole deal.
        MistakeRow row{HoldText(m.deal, 0b11111), HoldText(m.deal, m.held), HoldText(m.deal, m.best),
                       CreditsText(m.cost), {}};
        // Without tables, or with no line for the deal, the row's line stays empty.
        if (trainer.tables)
            if (const auto line = trainer.tables->LineFor(m.type, size, m.deal))
                row.line = QStringLiteral("%1: %2").arg(line->number).arg(line->text);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace qn
