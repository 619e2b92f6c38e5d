#pragma once
// The session's history: one small record per finished hand (a round of several hands is one record) since the game was started or
// opened, in memory only. It keeps the newest kCapacity hands; older ones drop out first.

#include "rules/GameVariants.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qn {

struct HandRecord {
    int32_t credits = 0;        // after the hand, the win paid in
    int32_t win = 0;            // credits won, after any Double Up
    float bestExpectedWin = 0;  // credits a perfect player expected from the dealt hand
    uint8_t bet = 0;            // coins, 1..5
    uint8_t gameType = 0;       // the GameType's index, kept in a byte
    uint8_t rankCode = 0;       // hand-rank code of the player's hand the draw made
    uint8_t hands = 1;          // hands the round played, each at `bet` coins

    GameType Type() const { return GameType(gameType); }
};
static_assert(sizeof(HandRecord) <= 16, "a hand's record stays within 16 bytes");

class SessionHistory {
public:
    static constexpr std::size_t kCapacity = 1'000'000;

    // Values beyond a record's range are clamped.
    void Add(int64_t credits, int bet, int64_t win, double bestExpectedWin, GameType type, int rankCode = 0,
             int hands = 1);
    // Corrects the best expected win of the hand-th hand finished in the session (1 = the first),
    // whose analysis came after the hand was recorded. Nothing when the hand is no longer kept.
    void SetBestExpectedWin(int64_t hand, double bestExpectedWin);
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
