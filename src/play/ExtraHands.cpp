#include "play/ExtraHands.h"

#include "play/Round.h"
#include "play/Dealing.h"
#include "play/GameState.h"
#include "ports/Host.h"
#include "rules/Cards.h"
#include "table/ExtraHandsLayout.h"

#include <algorithm>

namespace qn {
namespace {

// Normal speed reveals the extra hands within this, however many there are.
constexpr int32_t kRevealAllMs = 1500;
// Cap per hand. With 4 extra hands, 1500/4 = 375 gives 150; with 20 hands the step is 75.
constexpr int32_t kRevealOneMs = 150;

int CardPictureOf(const GameState& s, int code)
{
    return CardPicture(code, s.iDeckBase, WildPictureOffset(s.round));
}

// Rebuilt from scratch, keyed by the row's top. It includes the player's hand, since it walks
// every entry of round.hands, and skips hands that made no row.
void CountPayRows(Table& t, const Round& round)
{
    std::vector<PayRowHands>& counts = t.payRowHands;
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
    for (const PlayedHand& h : round.hands)
        add(h.row);
}

LineMultiplierBadge BadgeOf(const Round& round, int line)
{
    if (!MultipliersInPlay(round))
        return {};
    // The round counts as drawn once every hand has been played. Before that, the badge shows the
    // multiplier carried in, with 0 earned.
    const bool drawn = round.hands.size() == static_cast<std::size_t>(round.iHandsPerRound);
    if (!drawn)
        return {LineMultiplier(round, line), 0};
    const PlayedHand& played = round.hands[static_cast<std::size_t>(line)];
    return {played.multiplier, played.earned};
}

}  // namespace

void ShowLineMultipliers(Table& t, const Round& round)
{
    t.playerMultipliers = BadgeOf(round, 0);
    for (std::size_t n = 0; n < t.extraHands.size(); ++n)
        t.extraHands[n].multipliers = BadgeOf(round, static_cast<int>(n) + 1);
}

void LayExtraHands(Table& t, const GameState& s)
{
    std::vector<ExtraHandPanel>& panels = t.extraHands;
    // One panel per extra hand: 3 hands per round give 2 panels, and 1 or fewer give none.
    panels.assign(static_cast<std::size_t>(std::max(0, s.round.iHandsPerRound - 1)), ExtraHandPanel{});
    for (ExtraHandPanel& panel : panels)
        panel.cards.fill(s.iDeckBase);
    t.payRowHands.clear();
    ShowLineMultipliers(t, s.round);
}

void ShowHoldsInExtraHands(Table& t, const GameState& s)
{
    for (ExtraHandPanel& panel : t.extraHands) {
        // Resets win, name and drawn state, so a panel from an earlier hand shows nothing stale.
        panel = ExtraHandPanel{};
        for (int i = 1; i <= 5; ++i)
            panel.cards[static_cast<std::size_t>(i - 1)] =
                s.round.bHeld(i) && s.round.iHand(i) != kNoCard ? CardPictureOf(s, s.round.iHand(i)) : s.iDeckBase;
    }
    ShowLineMultipliers(t, s.round);
}

void RevealExtraHands(Table& t, Host& host, const GameState& s)
{
    std::vector<ExtraHandPanel>& panels = t.extraHands;
    const std::span<const PlayedHand> extraHands = ExtraHandsOf(s.round);
    // Uses the shorter of the two lists, so a mismatch never indexes past either.
    const std::size_t count = std::min(panels.size(), extraHands.size());
    if (count == 0)
        return;
    // Integer division. 7 hands give 1500/7 = 214, capped at 150, then scaled by the game's speed.
    const int32_t eachMs = PacedMs(s.speed, std::min<int32_t>(kRevealOneMs, kRevealAllMs / static_cast<int32_t>(count)));
    for (std::size_t n = 0; n < count; ++n) {
        const PlayedHand& played = extraHands[n];
        ExtraHandPanel& panel = panels[n];
        for (std::size_t c = 0; c < 5; ++c)
            panel.cards[c] = CardPictureOf(s, played.hand.cards[c]);
        panel.win = played.win;
        // The short name appears only when the row actually paid.
        panel.shortName = played.row && played.win > 0 ? ShortCategoryName(played.row->category) : QString();
        panel.drawn = true;
        panel.multipliers = BadgeOf(s.round, static_cast<int>(n) + 1);
        // Lets the panel paint before the pause; otherwise all the panels would appear together at
        // the end.
        host.ProcessEvents();
        Pause(host, eachMs, QStringLiteral("Milliseconds"));
    }
    CountPayRows(t, s.round);
    t.playerMultipliers = BadgeOf(s.round, 0);
}

}  // namespace qn
