#pragma once
// The session's history: one small record per finished hand since the game was started or opened,
// in memory only. A round of several hands adds one record for each of its hands, the player's
// first, as if they had been played one after another, so charts count hands, not rounds. It
// keeps the newest kCapacity hands; older ones drop out first.

#include "rules/GameVariants.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qn {

struct HandRecord {
    int32_t credits = 0;        // after the hand, the win paid in
    int32_t win = 0;            // credits won, after any Double Up
    float bestExpectedWin = 0;  // credits a perfect player expected from the dealt hand
    uint16_t gameType = 0;      // the GameType's index: a run has at most 1,000 games, saved tables included
    uint8_t bet = 0;            // coins, 1..5
    uint8_t rankCode = 0;       // hand-rank code the draw made

    GameType Type() const { return GameType(gameType); }
};
static_assert(sizeof(HandRecord) <= 16, "a hand's record stays within 16 bytes");

class SessionHistory {
public:
    static constexpr std::size_t kCapacity = 1'000'000;

    // Values beyond a record's range are clamped.
    void Add(int64_t credits, int bet, int64_t win, double bestExpectedWin, GameType type, int rankCode = 0);
    // Corrects the best expected win of `hands` hands from the firstHand-th finished in the
    // session (1 = the first), whose analysis came after they were recorded. Hands no longer
    // kept, or not finished yet, are left alone.
    void SetBestExpectedWin(int64_t firstHand, int hands, double bestExpectedWin);
    void Clear();

    std::size_t size() const { return hands_.size(); }
    bool empty() const { return hands_.empty(); }
    // Oldest kept hand first; an index past the last kept hand throws std::out_of_range.
    const HandRecord& operator[](std::size_t i) const;
    // Hands finished in the session, the dropped ones included.
    int64_t handsFinished() const { return finished_; }

private:
    std::vector<HandRecord> hands_;
    std::size_t oldest_ = 0;  // index of the oldest hand once the store is full
    int64_t finished_ = 0;
};

}  // namespace qn
