#pragma once
// A table ready to play: a game installed, credits added the way the "$" button adds them, sound
// on, and the records of that setup cleared. Cards for the next deal or draw are queued by name.

#include "support/TestGame.h"

#include <functional>
#include <vector>

namespace qn::test {

// The eight menu items that a Double Up offer makes unavailable until the hand has ended.
std::vector<const MenuItem*> ItemsLockedByOffer(const Menus& m);

struct PlayTable : TestGame {
    explicit PlayTable(const char* gameId, int16_t credits = 100);

    // Queues the cards the next deal, draw or Double Up draws, in order ("Jh Jd 4c", "Jk").
    void QueueCards(const QString& cards);
    // Holds the given positions of the dealt hand.
    void HoldPositions(std::initializer_list<int> positions);
    // Plays a winning draw with Play Max: deals `dealt`, holds all, and draws nothing.
    void WinWithMaxBet(const QString& dealt);

    // The table between hands, as every finished hand leaves it.
    void ExpectBetweenHands() const;
};

// The stages of a hand that input can meet.
enum class Stage { BetweenHands, CoinBet, Dealt, Offer, Pick };
const char* NameOf(Stage stage);

// A Jacks or Better 8/5 table with Double Up on, brought to a stage of play: one coin bet; a
// losing hand dealt with Play Max; a pair of Jacks won with Play Max and offered a Double Up;
// the offer taken with the dealer's 7h showing. `setUp` runs on the game before the stage is played.
struct StagedTable : PlayTable {
    explicit StagedTable(Stage stage, int16_t credits = 20, const std::function<void(Game&)>& setUp = {});
};

}  // namespace qn::test
