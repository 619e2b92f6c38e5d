#include "play/Trainer.h"

#include "play/Announcements.h"
#include "play/CurrentGame.h"
#include "play/Game.h"
#include "rules/Cards.h"
#include "rules/GameVariants.h"
#include "rules/TextNumbers.h"
#include "table/TableLayout.h"

#include <algorithm>
#include <exception>

namespace qn {
namespace {

const QString kTrainerTitle = QStringLiteral("Trainer");

std::optional<FiveCards> CardsOnTable(const GameState& s)
{
    FiveCards hand{};
    for (int i = 1; i <= 5; ++i) {
        if (!IsCardCode(s.iHand(i)))
            return std::nullopt;
        hand[static_cast<size_t>(i - 1)] = s.iHand(i);
    }
    return hand;
}

unsigned HeldMask(const GameState& s)
{
    unsigned mask = 0;
    for (int i = 1; i <= 5; ++i)
        if (s.bHeld(i))
            mask |= 1u << (i - 1);
    return mask;
}

void HoldMask(Game& game, unsigned mask)
{
    for (int i = 1; i <= 5; ++i) {
        const bool held = (mask >> (i - 1)) & 1u;
        game.state.bHeld(i) = held;
        ShowPicture(game.table.Hold(i), held ? pic::IndicatorHeld : pic::IndicatorUnlit);
    }
    game.host.ProcessEvents();
}

// "92.77", "4,000": two decimals unless the value shows as whole.
QString Credits(double value)
{
    QString text = FormatThousandsTwoDecimals(value);
    if (text.endsWith(QLatin1String(".00")))
        text.chop(3);
    return text;
}

// "92.77 credits", "1 credit".
QString CreditsWithUnit(double value)
{
    const QString number = Credits(value);
    return number + (number == QLatin1String("1") ? QStringLiteral(" credit") : QStringLiteral(" credits"));
}

// "Best hold: A♥ K♥ Q♥ J♥ — worth 92.77 credits (your hold: K♥, worth 20.35)"
QString BestHoldLine(const FiveCards& hand, const HoldAdvice& advice, const AdvisedHold& yours)
{
    const AdvisedHold& best = advice.Best();
    const QString theirs = yours.mask == best.mask
                               ? QStringLiteral("the same")
                               : HoldText(hand, yours.mask) + QStringLiteral(", worth ") + Credits(yours.Credits());
    return QStringLiteral("Best hold: %1 \u2014 worth %2 (your hold: %3)")
        .arg(HoldText(hand, best.mask), CreditsWithUnit(best.Credits()), theirs);
}

// The advice goes to the status line, and to a screen reader as the table's other news does.
void ShowAdvice(Game& game, const QString& line)
{
    game.table.statusText = line;
    AnnounceStatusLine(game);
}

void ScoreDecision(Game& game, const HoldAdvice& advice, const AdvisedHold& chosen)
{
    StrategyScore& score = game.trainer.score;
    ++score.decisions;
    if (WorthLess(chosen, advice.Best())) {
        ++score.mistakes;
        score.cost += CostOf(chosen, advice.Best());
    }
}

}  // namespace

const HoldAdvice* TableAdvice(Game& game)
{
    TrainerState& trainer = game.trainer;
    const auto hand = CardsOnTable(game.state);
    if (!trainer.advisor || !hand || game.state.iGameState != kDrawPending)
        return nullptr;
    const GameType type = CurrentGameType(game);
    const int coins = std::clamp<int>(game.state.iCoinsBet, 1, kMaxCoins);
    auto& cached = trainer.dealAdvice;
    if (!cached || cached->type != type || cached->coins != coins || cached->hand != *hand) {
        cached.reset();
        HoldAdvice advice;
        try {
            advice = trainer.advisor(type, coins, *hand);
        } catch (const std::exception&) {
            return nullptr;  // an analyser that cannot value this hand gives no advice; play goes on
        }
        if (advice.holds.empty())
            return nullptr;
        cached = TrainerState::DealAdvice{type, coins, *hand, std::move(advice)};
    }
    return &cached->advice;
}

bool HintAvailable(const Game& game)
{
    const GameState& s = game.state;
    return s.iGameState == kDrawPending && !s.bDoubleUpPlay && !s.bDoubleUpOffer && game.trainer.advisor &&
           CardsOnTable(s).has_value();
}

void ShowHint(Game& game)
{
    if (!HintAvailable(game))
        return;
    const HoldAdvice* advice = TableAdvice(game);
    if (!advice) {
        ShowAdvice(game, QStringLiteral("No hint for this hand."));
        return;
    }
    const AdvisedHold yours = advice->Of(HeldMask(game.state));
    ShowAdvice(game, BestHoldLine(*CardsOnTable(game.state), *advice, yours));
    HoldMask(game, advice->Best().mask);
}

bool TrainerAllowsDraw(Game& game)
{
    const HoldAdvice* advice = TableAdvice(game);
    if (!advice)
        return true;
    const AdvisedHold chosen = advice->Of(HeldMask(game.state));
    const AdvisedHold& best = advice->Best();
    if (game.menus.StrategyMenu_Trainer.checked && WorthLess(chosen, best)) {
        const FiveCards hand = *CardsOnTable(game.state);
        const QString br = QStringLiteral("\r\n");
        const QString question =
            QStringLiteral("Your hold: %1 \u2014 worth %2.").arg(HoldText(hand, chosen.mask), CreditsWithUnit(chosen.Credits())) +
            br + QStringLiteral("Best hold: %1 \u2014 worth %2.").arg(HoldText(hand, best.mask), CreditsWithUnit(best.Credits())) +
            br + QStringLiteral("Your hold costs %1.").arg(CreditsWithUnit(CostOf(chosen, best))) + br + br +
            QStringLiteral("Draw anyway?");
        if (game.host.MessageBox(question, MsgIcon::Question, MsgButtons::YesNo, kTrainerTitle) != MsgAnswer::Yes) {
            ShowAdvice(game, BestHoldLine(hand, *advice, chosen));
            HoldMask(game, best.mask);
            return false;
        }
    }
    ScoreDecision(game, *advice, chosen);
    return true;
}

void ToggleTrainer(Game& game)
{
    MenuItem& item = game.menus.StrategyMenu_Trainer;
    item.checked = !item.checked;
}

void RefreshStrategyMenu(Game& game)
{
    game.menus.StrategyMenu_Hint.enabled = HintAvailable(game);
}

QString HoldText(const FiveCards& hand, unsigned mask)
{
    QStringList cards;
    for (size_t i = 0; i < hand.size(); ++i)
        if ((mask >> i) & 1u)
            cards << ShownCardName(hand[i]);
    return cards.isEmpty() ? QStringLiteral("none") : cards.join(QLatin1Char(' '));
}

}  // namespace qn
