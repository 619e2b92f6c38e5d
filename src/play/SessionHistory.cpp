/*
 * Keeps hand records in a vector that grows to kCapacity and then works as a ring. oldest_ names
 * the slot to overwrite next, so logical index i maps to (oldest_ + i) modulo the size. finished_
 * counts every hand added, which lets SetBestExpectedWin map session hand numbers onto kept slots.
 */
#include "play/SessionHistory.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace qn {
namespace {

int32_t Clamped(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

void SessionHistory::Add(int64_t credits, int bet, int64_t win, double bestExpectedWin, GameType type, int rankCode)
{
    // Credits and win are clamped to int32, bet and rank code to 0..255.
    const HandRecord hand{Clamped(credits), Clamped(win), static_cast<float>(bestExpectedWin),
                          static_cast<uint16_t>(type.index()), static_cast<uint8_t>(std::clamp(bet, 0, 255)),
                          static_cast<uint8_t>(std::clamp(rankCode, 0, 255))};
    ++finished_;
    if (hands_.size() < kCapacity) {
        hands_.push_back(hand);
        return;
    }
    // When full, the oldest slot is overwritten and the index advances, so oldest_ still names the
    // oldest kept hand.
    hands_[oldest_] = hand;
    oldest_ = (oldest_ + 1) % kCapacity;
}

void SessionHistory::Clear()
{
    hands_.clear();
    hands_.shrink_to_fit();
    oldest_ = 0;
    finished_ = 0;
}

void SessionHistory::SetBestExpectedWin(int64_t firstHand, int hands, double bestExpectedWin)
{
    // This is the session number of the oldest kept hand: with 1,000,005 finished and 1,000,000
    // kept, it is hand 6.
    const int64_t firstKept = finished_ - static_cast<int64_t>(hands_.size()) + 1;
    // The loop starts at the later of firstHand and the oldest kept hand, and stops at whichever
    // comes first: the end of the range or the last finished hand.
    for (int64_t hand = std::max(firstHand, firstKept); hand < firstHand + hands && hand <= finished_; ++hand) {
        const auto i = static_cast<std::size_t>(hand - firstKept);
        hands_[(oldest_ + i) % hands_.size()].bestExpectedWin = static_cast<float>(bestExpectedWin);
    }
}

const HandRecord& SessionHistory::operator[](std::size_t i) const
{
    if (i >= hands_.size())
        throw std::out_of_range("SessionHistory: no such hand");
    return hands_[(oldest_ + i) % hands_.size()];
}

}  // namespace qn
