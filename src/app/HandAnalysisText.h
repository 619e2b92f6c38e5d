#pragma once
// The words and figures of the Analyse a Hand window: a row of the ranked holds, the draws of a
// hold by final hand, the second game's values beside them, and the text Copy puts on the
// clipboard (the lines `quintaro-analyze holds … --detail` prints, under a heading).

#include "app/HandAnalysis.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qn {

// The kept cards by their symbols, "A♣ Q♦", or "Draw all five".
QString HoldSymbols(const FiveCards& deal, unsigned held);
// The kept cards by name, for a screen reader: "Ace of Clubs, Queen of Diamonds".
QString SpokenHold(const FiveCards& deal, unsigned held);

struct HoldRowText {
    QString place;       // "1", "2=" for a hold tied with another
    QString hold;        // HoldSymbols
    QString credits;     // expected win for the bet, 6 decimals
    QString perCoin;     // the same per coin bet
    QString fromBest;    // "0.000000", "−0.045020"
    QString deviation;   // standard deviation of the win, credits
    QString winChance;   // chance of a paying hand, "37.5085 %"
    QString spoken;      // one phrase of the hold and its value, for a screen reader
};
HoldRowText RowText(const HandAnalysis& analysis, int index);

struct EndingRow {
    QString hand;     // "Royal Flush" … "Nothing"
    int64_t draws = 0;
    double chance = 0;
    QString drawsText;   // "10,133"
    QString chanceText;  // "62.4915 %"
};
// Pay rows from the top, then the draws that pay nothing.
std::vector<EndingRow> EndingRows(const HandAnalysis& analysis, int index);

// "2.262411 (−0.109159)" beside a hold: its value at the other game and how far it is from the
// best there; empty when the other game cannot value the deal.
QString ComparedValue(const ComparedGame& other, unsigned held);
// Whether the best holds agree, in one sentence.
QString ComparedVerdict(const HandAnalysis& analysis, const ComparedGame& other);

// The heading and one line a hold, best first, as `holds --detail` prints them.
QString CopyText(const HandAnalysis& analysis);

}  // namespace qn
