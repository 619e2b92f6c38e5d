#pragma once
// The round being played, as one value: the game it is dealt and paid by, its coins and hands,
// the player's cards and holds on the table and, once drawn, every hand of the round with what it
// made and won. The table, the files, the statistics and the trainer all read it; the menus show
// its game and never define it.

#include "play/PlayedHand.h"
#include "rules/Cards.h"
#include "rules/Deck.h"
#include "rules/GameVariants.h"
#include "rules/Hand.h"
#include "rules/HandEvaluator.h"
#include "rules/HandTable.h"
#include "rules/OneBased.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace qn {

inline constexpr int16_t kNoHandInProgress = 2;  // iGameState: between hands
inline constexpr int16_t kDrawPending = 1;       // iGameState: first hand dealt, draw pending

struct Round {
    // The record the table deals, pays, advises and counts by, and the one the Options menu
    // checks; nothing until start-up installs one. SetGame alone changes it; a hand finishes on
    // the record it was dealt on, even when the player saves a new version of that table meanwhile.
    std::optional<GameType> gamePlayed;
    HandTable udtPayTable{};  // the pays of gamePlayed
    int16_t iCoinsBet = 0;    // the bet on each hand
    int16_t iHandsPerRound = 1;
    int16_t iGameState = kNoHandInProgress;
    // The player's Options › Multipliers check; the feature plays only where MultipliersInPlay.
    bool bMultipliers = false;
    // The multiplier each line carries into its next hand, the player's line first; empty (every
    // line 1) while the feature is not in play.
    std::vector<int16_t> lineMultipliers;

    // The player's hand on the table, and what the evaluator made of it.
    OneBased<int16_t, 5> iHand;
    OneBased<bool, 5> bHeld;
    OneBased<int16_t, 5> iScoreHand;
    int16_t iWildCount = 0;

    // Every hand of the round once drawn, the player's first: empty from the deal to the draw.
    std::vector<PlayedHand> hands;
    int64_t vAmtPaid = 0;  // the round's pay, doubled or lost by a Double Up
};

// Whether the round plays with multipliers: the player's check, on a game that offers them, at a
// line count they are played on.
bool MultipliersInPlay(const Round& round);
// The multiplier line `line` (0 the player's) carries into its next hand: 1 while the feature is
// not in play.
int LineMultiplier(const Round& round, int line);
// Every line back to 1: the feature turned off, the hands count or the game changed.
inline void ResetMultipliers(Round& round) { round.lineMultipliers.clear(); }

// The credits a coin bet on every hand of the round costs: with multipliers in play a line's coin
// costs two, the pay column staying that of one coin.
int64_t CoinCost(const Round& round);

// The game being played (the start-up game before one is installed): what the payout, the
// advice, the statistics, the files and the menus' check mark all read.
GameType CurrentGameType(const Round& round);
inline const HandRules& RoundRules(const Round& round) { return CurrentGameType(round)->family->rules; }
// The deck the round's game deals from.
Deck DeckOf(const Round& round);
// The card pictures of the round's game sit this far above the plain deck's: deuces marked wild.
inline int16_t WildPictureOffset(const Round& round) { return RoundRules(round).deucesWild() ? kDeucesWildPictureOffset : 0; }

Hand HandOnTable(const Round& round);

// The deal on the table as the trainer and the session see it: the game, the bet (1 to kMaxCoins
// coins), the five cards, the player's holds and the hands the round plays.
struct TableDeal {
    GameType type;
    int coins = kMaxCoins;
    FiveCards cards{};
    unsigned held = 0;
    int hands = 1;
    std::vector<int> multipliers;  // each line's multiplier for this hand; empty: none in play
};
// Nothing while a position shows no card.
std::optional<TableDeal> DealOnTable(const Round& round);

// Evaluates the hand on the table into iScoreHand and iWildCount; answers the evaluator's rank code.
int16_t ScoreTableHand(Round& round);
// `hand` evaluated and paid at the round's game and bet.
PlayedHand ScoreRoundHand(const Round& round, const Hand& hand);

// The held cards of `dealt` kept, each other position filled by `deck.Draw` with the five dealt
// cards and the cards already in the new hand out of the deck.
Hand DrawExtraHand(const Hand& dealt, const Deck& deck, const std::function<int(int)>& randomBelow);

// The made hand of the first deal, lit but not yet paid: its pay row, its would-be pay in vAmtPaid.
std::optional<PayRow> ScoreDealtHand(Round& round);
// The draw, once the player's cards are drawn from `dealt`: every hand of the round into `hands`,
// the player's first, each other drawn from `dealt` with the player's holds from its own copy of
// the deck, all scored and paid, each times its line's multiplier; vAmtPaid is their sum. With
// multipliers in play each line then carries what its hand earned into the next round.
void ScoreDrawnRound(Round& round, const Hand& dealt, const std::function<int(int)>& randomBelow);

// The hands of the round beyond the player's, once drawn.
std::span<const PlayedHand> ExtraHandsOf(const Round& round);
int64_t HandsWin(const Round& round);  // the sum of the drawn hands' wins
int WinningHands(const Round& round);  // the drawn hands that won something
// The best pay row any hand of the round won: the pay table lists the better rows higher.
std::optional<PayRow> BestRowOfRound(const Round& round);

}  // namespace qn
