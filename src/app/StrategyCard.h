#pragma once
// The strategy card: a table laid out the way a player studies and carries it. The game and its
// pay table named, the table's return and loss against perfect play at the top, then each line
// with an example deal in card symbols (the held cards first, in bold, then the discards), the
// share of deals it decides and what it costs against perfect play. Built once from a table; shown
// in the dialog and printed as HTML, copied and saved as text.

#include "play/StrategyTables.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qn {

struct StrategyCardRow {
    int number = 0;  // 1 = the first line
    QString words;   // the line as the table says it
    ShownLineFigures figures;
};

struct StrategyCard {
    QString game;  // the game with its pay table: "Jacks or Better 9/6"
    QString size;  // "Beginner", "Standard", "Expert"
    double perfectReturn = 0;
    double returnRate = 0;
    double loss = 0;
    QString warning;  // the words cannot express the pay table well: said under the return
    std::vector<StrategyCardRow> rows;
};

StrategyCard MakeStrategyCard(GameType type, int size, const ShownStrategyTable& table);

// "Jacks or Better 9/6 - Standard strategy table".
QString StrategyCardTitle(const StrategyCard& card);

// The cards of `cards` at the positions set in `mask` (bit 0 = leftmost), as a player reads a hand:
// highest first; "5♥ 5♦".
QString CardsText(const FiveCards& cards, unsigned mask);

// The example's held cards, then the discards: "A♥ K♥ Q♥ J♥ (throw 2♣)"; "" without an example.
QString ExampleText(const ShownLineFigures& figures);

// The card as text lines with aligned columns, for the clipboard and a text file.
QStringList StrategyCardText(const StrategyCard& card);

// How the HTML is laid out: the lines in one or two columns, the body at a point size.
struct CardLayout {
    int columns = 1;
    double pointSize = 10;
};

// The card as HTML for a QTextDocument.
QString StrategyCardHtml(const StrategyCard& card, CardLayout layout);

// The layouts to try on paper, roomiest first: the first that fits one page is the one printed;
// when none does, the last (one column, which breaks between pages cleanly).
std::vector<CardLayout> PaperLayouts();

}  // namespace qn
