/*
 * Derives what the table needs from a Round value: the game in force, the multiplier state, the
 * coin cost, the hand on the table, and the scoring of the first deal and of the draw.
 * ScoreDrawnRound rebuilds hands and vAmtPaid from scratch. It puts the player's hand first, draws
 * every extra hand from the same dealt cards, and then replaces lineMultipliers with what each
 * line earned. ExtraHandsOf, HandsWin, WinningHands and BestRowOfRound only read hands, so they
 * reflect the last draw.
 */
#include "play/Round.h"

#include "rules/Cards.h"
#include "rules/Multipliers.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace qn {

GameType CurrentGameType(const Round& round)
{
    // Before any game is installed (a round fresh from its constructor) the start-up game stands in.
    return round.gamePlayed.value_or(StartUpGameOrder().front());
}

bool MultipliersInPlay(const Round& round)
{
    // All three must hold; the player's check alone does not turn the feature on.
    return round.bMultipliers && OffersMultipliers(CurrentGameType(round)) && IsMultiplierLineCount(round.iHandsPerRound);
}

int LineMultiplier(const Round& round, int line)
{
    // Multipliers kept for another line count never apply: the line count changing resets them.
    if (!MultipliersInPlay(round) || round.lineMultipliers.size() != static_cast<std::size_t>(round.iHandsPerRound) ||
        line < 0 || line >= round.iHandsPerRound)
        return 1;
    // A stored value below 1 reads as 1, so no line's pay is ever multiplied down to nothing.
    return std::max<int>(1, round.lineMultipliers[static_cast<std::size_t>(line)]);
}

int64_t CoinCost(const Round& round)
{
    // A line count of zero or less costs as one line.
    const int64_t lines = round.iHandsPerRound > 1 ? round.iHandsPerRound : 1;
    // The ratio of the two constants is integer division, scaled by the line count.
    return MultipliersInPlay(round) ? lines * (kMultiplierCoinsPerLine / kMultiplierPayCoins) : lines;
}

Deck DeckOf(const Round& round)
{
    return Deck(*CurrentGameType(round)->family);
}

Hand HandOnTable(const Round& round)
{
    Hand hand;
    // One-based positions 1..5 of the table arrays map to indices 0..4 of the Hand.
    for (int i = 1; i <= 5; ++i) {
        hand.cards[static_cast<std::size_t>(i - 1)] = round.iHand(i);
        hand.Hold(i, round.bHeld(i));
    }
    return hand;
}

std::optional<TableDeal> DealOnTable(const Round& round)
{
    const Hand hand = HandOnTable(round);
    // A position whose code fails IsCardCode means there is no deal to report.
    if (!std::all_of(hand.cards.begin(), hand.cards.end(), [](int16_t code) { return IsCardCode(code); }))
        return std::nullopt;
    // The bet is clamped into 1..kMaxCoins, so a round with no coins bet still reports one coin.
    TableDeal deal{CurrentGameType(round), std::clamp<int>(round.iCoinsBet, 1, kMaxCoins), hand.cards, hand.held,
                   round.iHandsPerRound, {}};
    if (MultipliersInPlay(round))
        for (int line = 0; line < round.iHandsPerRound; ++line)
            deal.multipliers.push_back(LineMultiplier(round, line));
    return deal;
}

int16_t ScoreTableHand(Round& round)
{
    // As a side effect this lights the table, filling iScoreHand and iWildCount.
    const Evaluation e = EvaluateHand(HandOnTable(round).cards, RoundRules(round));
    round.iWildCount = e.wildCount;
    for (int i = 1; i <= 5; ++i)
        round.iScoreHand(i) = e.scoreHand[static_cast<std::size_t>(i - 1)];
    return e.rank;
}

PlayedHand ScoreRoundHand(const Round& round, const Hand& hand)
{
    return ScoreHand(CurrentGameType(round), round.udtPayTable, round.iCoinsBet, hand);
}

Hand DrawExtraHand(const Hand& dealt, const Deck& deck, const std::function<int(int)>& randomBelow)
{
    Hand drawn = dealt;
    // out starts with all five dealt cards, held or not, so no discarded card returns; each new
    // card joins it so the hand never repeats a card.
    std::vector<int16_t> out(dealt.cards.begin(), dealt.cards.end());
    for (int i = 1; i <= 5; ++i) {
        if (dealt.IsHeld(i))
            continue;
        const int16_t card = deck.Draw(randomBelow, out);
        drawn.cards[static_cast<std::size_t>(i - 1)] = card;
        out.push_back(card);
    }
    return drawn;
}

std::optional<PayRow> ScoreDealtHand(Round& round)
{
    // Fills the table's lights; the pay comes from a separate ScoreRoundHand on the same cards.
    ScoreTableHand(round);
    const PlayedHand dealt = ScoreRoundHand(round, HandOnTable(round));
    round.vAmtPaid = dealt.win;
    return dealt.row;
}

void ScoreDrawnRound(Round& round, const Hand& dealt, const std::function<int(int)>& randomBelow)
{
    round.vAmtPaid = 0;
    round.hands.clear();
    ScoreTableHand(round);
    const GameType type = CurrentGameType(round);
    const Deck deck(*type->family);
    std::vector<Hand> drawn{HandOnTable(round)};
    for (int n = 1; n < round.iHandsPerRound; ++n)
        drawn.push_back(DrawExtraHand(dealt, deck, randomBelow));
    const bool multipliers = MultipliersInPlay(round);
    std::vector<int16_t> next;
    for (const Hand& hand : drawn) {
        PlayedHand played = ScoreHand(type, round.udtPayTable, round.iCoinsBet, hand);
        if (multipliers) {
            // The line index is the number of hands already pushed, so hand n takes line n's
            // multiplier from before this draw; lineMultipliers is only replaced after the loop.
            played.multiplier = static_cast<int16_t>(LineMultiplier(round, static_cast<int>(round.hands.size())));
            played.win *= played.multiplier;
            // A hand with no pay row earns 1.
            played.earned = static_cast<int16_t>(
                played.row ? MultiplierEarned(type, played.row->category, round.iHandsPerRound) : 1);
            next.push_back(played.earned);
        }
        round.hands.push_back(played);
        round.vAmtPaid += played.win;
    }
    // Without multipliers next stays empty, which clears any kept multipliers.
    round.lineMultipliers = std::move(next);
}

std::span<const PlayedHand> ExtraHandsOf(const Round& round)
{
    // Fewer than two hands means no extras, which is also the case before the draw.
    if (round.hands.size() < 2)
        return {};
    return std::span<const PlayedHand>(round.hands).subspan(1);
}

int64_t HandsWin(const Round& round)
{
    return std::accumulate(round.hands.begin(), round.hands.end(), int64_t{0},
                           [](int64_t sum, const PlayedHand& h) { return sum + h.win; });
}

int WinningHands(const Round& round)
{
    return static_cast<int>(std::count_if(round.hands.begin(), round.hands.end(), [](const PlayedHand& h) { return h.win > 0; }));
}

std::optional<PayRow> BestRowOfRound(const Round& round)
{
    std::optional<PayRow> best;
    for (const PlayedHand& h : round.hands)
        if (h.row && h.win > 0 && (!best || h.row->top < best->top))
            best = h.row;
    return best;
}

}  // namespace qn
