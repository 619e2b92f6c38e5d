#pragma once
// A table ready to play: a game installed, credits added the way the "$" button adds them, sound
// on, and the records of that setup cleared. Cards for the next deal or draw are queued by name.

#include "support/TestGame.h"

namespace qn::test {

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

}  // namespace qn::test
