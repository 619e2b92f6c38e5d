#pragma once
// The Strategy Table's Multipliers page: for a game played on 3, 5 or 10 lines with next-hand
// multipliers, the deals whose best hold at a total multiplier differs from the plain best hold,
// grouped by the totals the lines can carry. Deals that differ only in cards that change nothing
// are thousands of near-copies, so the page lists kinds of exception: the plain hold and the better
// hold as a strategy table names them ("low pair" for "4 to an open straight"), the most
// worth first (gain times how often), and only the first few of a total with a count of the rest.

#include "rules/GameVariants.h"
#include "rules/HandEvaluator.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <stop_token>
#include <vector>

namespace qn {

class BackgroundWork;
class MultiplierStrategy;

inline constexpr int kExceptionsShownPerTotal = 8;

struct MultiplierExceptionRow {
    QString plainWords;       // the plain hold's pattern; empty where it has no name
    QString betterWords;      // the better hold's pattern; empty where it has no name
    FiveCards deal{};         // the deal of the kind that gains most ...
    unsigned plainHeld = 0;   // ... its best hold without multipliers
    unsigned betterHeld = 0;  // ... and its best hold at the total
    double gain = 0;          // credits a round when a deal of the kind comes, all lines together (mean)
    int deals = 0;            // deals of the kind, of every deal of the deck
};

struct MultiplierExceptionTotal {
    int total = 0;
    bool even = false;  // every line carrying total / lines can make the total
    std::vector<MultiplierExceptionRow> rows;
    int more = 0;  // exceptions at the total not listed
};

struct MultiplierExceptionsPage {
    QString game;  // "Bonus Poker 8/5"
    int lines = 0;
    QString problem;  // why the page could not be made; empty when it was
    std::vector<MultiplierExceptionTotal> totals;  // rising; only totals with exceptions
};

// The page from a solved strategy: every total its lines can add up to, at most `shownPerTotal`
// rows each.
MultiplierExceptionsPage MakeMultiplierExceptions(const MultiplierStrategy& strategy,
                                                  int shownPerTotal = kExceptionsShownPerTotal);

// Solves the game at `lines` lines (seconds the first time) on `background`, or inside the call
// without one, and hands the page to `arrived` on the window's thread. A failure arrives as a
// page with its problem in words. Nothing arrives once `stop` is asked before the work starts.
void WorkOutMultiplierExceptions(BackgroundWork* background, std::stop_token stop, GameType type, int lines,
                                 std::function<void(MultiplierExceptionsPage)> arrived);

// "Total multiplier 40 (4× on every line)".
QString TotalHeading(const MultiplierExceptionTotal& total, int lines);

// The page as text lines: a heading per total, then a row per exception.
QStringList MultiplierExceptionsText(const MultiplierExceptionsPage& page);

// The page as HTML for a QTextDocument, the body at `pointSize`.
QString MultiplierExceptionsHtml(const MultiplierExceptionsPage& page, double pointSize);

}  // namespace qn
