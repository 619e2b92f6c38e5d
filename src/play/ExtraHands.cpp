#include "play/ExtraHands.h"

#include "play/CurrentGame.h"
#include "play/Dealing.h"
#include "play/Game.h"
#include "play/TableHandScore.h"
#include "rules/Cards.h"
#include "table/ExtraHandsLayout.h"

#include <algorithm>
#include <numeric>

namespace qn {
namespace {

// Normal speed reveals the extra hands within this, however many there are.
constexpr int32_t kRevealAllMs = 1500;
constexpr int32_t kRevealOneMs = 150;

int CardPictureOf(const GameState& s, int code)
{
    return CardPicture(code, s.iDeckBase, s.iWildOffset);
}

PlayedHand ScoreExtraHand(Game& game, const Hand& hand)
{
    PlayedHand played{hand, 0, std::nullopt, 0};
    played.rankCode = EvaluateHand(hand.cards, TableHandRules(game)).rank;
    played.row = PayRowFor(CurrentGameType(game), played.rankCode);
    if (played.row)
        played.win = WinAmount(game.state.udtPayTable, played.row->category, game.state.iCoinsBet);
    return played;
}

void CountPayRows(Game& game, const std::optional<PayRow>& playerRow)
{
    std::vector<PayRowHands>& counts = game.table.payRowHands;
    counts.clear();
    const auto add = [&counts](const std::optional<PayRow>& row) {
        if (!row)
            return;
        const auto it = std::find_if(counts.begin(), counts.end(), [&](const PayRowHands& c) { return c.top == row->top; });
        if (it == counts.end())
            counts.push_back({row->top, 1});
        else
            ++it->hands;
    };
    add(playerRow);
    for (const PlayedHand& h : game.state.extraHands)
        add(h.row);
}

}  // namespace

Hand DrawExtraHand(const Hand& dealt, const Deck& deck, const std::function<int(int)>& randomBelow)
{
    Hand drawn = dealt;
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

void LayExtraHands(Game& game)
{
    const GameState& s = game.state;
    std::vector<ExtraHandPanel>& panels = game.table.extraHands;
    panels.assign(static_cast<std::size_t>(std::max(0, s.iHandsPerRound - 1)), ExtraHandPanel{});
    for (ExtraHandPanel& panel : panels)
        panel.cards.fill(s.iDeckBase);
    game.table.payRowHands.clear();
}

void ShowHoldsInExtraHands(Game& game)
{
    const GameState& s = game.state;
    for (ExtraHandPanel& panel : game.table.extraHands) {
        panel = ExtraHandPanel{};
        for (int i = 1; i <= 5; ++i)
            panel.cards[static_cast<std::size_t>(i - 1)] =
                s.bHeld(i) && s.iHand(i) != kNoCard ? CardPictureOf(s, s.iHand(i)) : s.iDeckBase;
    }
}

int64_t DrawExtraHands(Game& game, const Hand& dealt)
{
    GameState& s = game.state;
    s.extraHands.clear();
    const Deck deck = DeckOf(game);
    const auto randomBelow = [&game](int bound) { return game.host.RandomBelow(bound); };
    for (int n = 1; n < s.iHandsPerRound; ++n) {
        s.extraHands.push_back(ScoreExtraHand(game, DrawExtraHand(dealt, deck, randomBelow)));
        if (s.extraHands.back().row)
            CountHand(s.udtHandCount, s.extraHands.back().row->category);
    }
    return std::accumulate(s.extraHands.begin(), s.extraHands.end(), int64_t{0},
                           [](int64_t sum, const PlayedHand& h) { return sum + h.win; });
}

void RevealExtraHands(Game& game, const std::optional<PayRow>& playerRow)
{
    GameState& s = game.state;
    std::vector<ExtraHandPanel>& panels = game.table.extraHands;
    const std::size_t count = std::min(panels.size(), s.extraHands.size());
    if (count == 0)
        return;
    const int32_t eachMs = PacedMs(s.speed, std::min<int32_t>(kRevealOneMs, kRevealAllMs / static_cast<int32_t>(count)));
    for (std::size_t n = 0; n < count; ++n) {
        const PlayedHand& played = s.extraHands[n];
        ExtraHandPanel& panel = panels[n];
        for (std::size_t c = 0; c < 5; ++c)
            panel.cards[c] = CardPictureOf(s, played.hand.cards[c]);
        panel.win = played.win;
        panel.shortName = played.row && played.win > 0 ? ShortCategoryName(played.row->category) : QString();
        panel.drawn = true;
        game.host.ProcessEvents();
        Pause(game, eachMs, QStringLiteral("Milliseconds"));
    }
    CountPayRows(game, playerRow);
}

int WinningHands(const GameState& s)
{
    const int64_t extraWins = std::accumulate(s.extraHands.begin(), s.extraHands.end(), int64_t{0},
                                              [](int64_t sum, const PlayedHand& h) { return sum + h.win; });
    const auto extraWinners = std::count_if(s.extraHands.begin(), s.extraHands.end(),
                                            [](const PlayedHand& h) { return h.win > 0; });
    return static_cast<int>(extraWinners) + (s.vAmtPaid - extraWins > 0 ? 1 : 0);
}

}  // namespace qn
