#pragma once
// The strategy tables as the game sees them: for each game and its pay table a table at three
// sizes, made in the background once the game is chosen (or one is asked for), then kept. The program plugs in
// the strategy engine's tables; tests plug in scripted ones.

#include "rules/GameVariants.h"
#include "rules/HandEvaluator.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace qn {

// The sizes, shortest first; an index into kTableSizeNames.
inline constexpr int kTableSizeCount = 3;
inline constexpr int kStandardTableSize = 1;
inline constexpr std::array<const char*, kTableSizeCount> kTableSizeNames{"Beginner", "Standard", "Expert"};

// A line of a table as a hint quotes it.
struct QuotedLine {
    int number = 0;      // 1 = the first line
    QString text;        // "4 to a royal flush"
    unsigned held = 0;   // the hold the line makes of the deal
};

// What one line does over every deal of the game.
struct ShownLineFigures {
    double share = 0;         // of every deal, the deals whose first matching line it is
    double cost = 0;          // what the line loses on them against perfect play, per bet
    bool hasExample = false;  // false only where the line decides no deal
    FiveCards example{};      // a deal the line decides ...
    unsigned held = 0;        // ... and what it keeps there
};

// A whole table as the Strategy Table dialog shows, prints and saves it.
struct ShownStrategyTable {
    QStringList lines;                      // the lines' words, top first
    std::vector<ShownLineFigures> figures;  // per line; empty where nobody worked them out
    double perfectReturn = 0;
    double returnRate = 0;  // exact, over every deal
    double loss = 0;        // perfect play's return minus returnRate
    QString warning;        // where the words fall short of the pay table, a sentence saying so
};

struct TableProgress {
    int done = 0;   // steps finished
    int steps = 1;  // all steps
    bool Finished() const { return done >= steps; }
};

class StrategyTables {
public:
    virtual ~StrategyTables() = default;

    // The game's table of one size, or nothing while it is being made. Asking starts the making
    // of the game's three tables in the background unless it is under way.
    virtual std::optional<ShownStrategyTable> Table(GameType type, int size) = 0;
    // The line that plays `deal`, or nothing while the table is being made (asking starts it).
    virtual std::optional<QuotedLine> LineFor(GameType type, int size, const FiveCards& deal) = 0;
    virtual TableProgress ProgressOf(GameType type) = 0;
    // Starts making the game's tables in the background unless they are made or under way.
    virtual void Prepare(GameType type) = 0;
    // Called on the window's thread each time a step of any game's making ends; none: nobody.
    std::function<void()> onProgress;
};

}  // namespace qn
