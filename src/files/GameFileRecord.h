#pragma once
// A game file's content converted to the values the reader applies, and the lines the writer
// makes from a game. The line layout is in files/GameFile.h.

#include "play/DefaultCredits.h"
#include "play/MistakeLog.h"
#include "play/TrainerState.h"
#include "rules/GameVariants.h"
#include "rules/HandTable.h"
#include "rules/OneBased.h"

#include <QStringList>
#include <cstdint>
#include <optional>

namespace qn {

struct GameState;
struct Menus;
struct Table;
struct TrainerState;

inline constexpr int kGameFileLines = 42;
inline constexpr int kVersion1Lines = 29;

struct GameFileRecord {
    std::optional<GameType> gameType;  // line 1; nothing for a name of no game
    bool doubleUp = false;
    bool blueDeck = false;
    bool soundEffects = false;
    int16_t defaultPoints = kStartingDefaultCredits;
    std::optional<OneBased<int16_t, 5>> hand;  // nothing: a hand without cards
    int64_t credits = 0;
    int64_t amtPlayed = 0;
    int64_t amtAdded = 0;
    int16_t gameState = 2;
    bool dealEnabled = false;
    bool showsDeal = true;  // line 12 is "Deal"; otherwise the button shows Draw
    int16_t coinsBet = 0;
    bool bet1Enabled = false;
    int64_t paidShown = 0;  // line 15: the win PAID shows, kept as the amount paid so a save writes it again
    bool maxBetEnabled = false;
    bool handEnabled = false;  // line 21: card positions and Held indicators
    int64_t handsPlayed = 0;
    int64_t handsWon = 0;
    int64_t amtWon = 0;
    OneBased<bool, 5> held;
    std::optional<HandCounts> handCounts;  // nothing in a version 1 file
    StrategyScore score;                  // zero in a file without the score lines
    int16_t handsPerRound = 1;            // files/GameFileHands.h
    std::optional<std::vector<int16_t>> lineMultipliers;  // files/GameFileMultipliers.h
    std::vector<TrainerMistake> mistakes;  // after the score lines (files/GameFileMistakes.h)
};

// The value of lines 1 to 7: the text from the tenth character on.
QStringView KeyedValue(const QString& line);

// The five texts of a line-6 value: before the first comma, between the next ones, and all after
// the fourth. Nothing when a comma is missing.
std::optional<OneBased<QStringView, 5>> SplitHand(QStringView value);

// Converts every line; raises a GameError on the first one that fails, so a caller either gets
// a whole game or none. 29 lines are a version 1 file; 30 to 41 lines lack hand counts.
// A file may go on with the three lines of the strategy score (files/GameFileScore.h), the hands
// of a round (files/GameFileHands.h) and the trainer's mistakes (files/GameFileMistakes.h).
GameFileRecord ParseGameFile(const QStringList& lines);

// The lines the writer stores for the game: the 42 of the layout (the state, the buttons' states on
// the table, the options' check marks), the trainer's strategy score, the hands of a round when
// more than one, the trainer's mistakes. A hand that is not five cards (positions cleared to 99)
// is stored as "0,0,0,0,0".
QStringList GameFileLinesOf(const GameState& s, const Table& t, const Menus& m, const TrainerState& trainer);

}  // namespace qn
