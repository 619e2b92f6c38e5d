#include "play/Trainer.h"

#include "play/Announcements.h"
#include "play/Round.h"
#include "play/DealToAnalyse.h"
#include "play/ExtraHands.h"
#include "play/Game.h"
#include "play/HintTable.h"
#include "play/LineSentence.h"
#include "ports/BackgroundWork.h"
#include "rules/Cards.h"
#include "rules/GameVariants.h"
#include "rules/TextNumbers.h"
#include "table/TableLayout.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace qn {
namespace {

const QString kTrainerTitle = QStringLiteral("Trainer");

void HoldMask(Game& game, unsigned mask)
{
    for (int i = 1; i <= 5; ++i) {
        const bool held = (mask >> (i - 1)) & 1u;
        game.state.round.bHeld(i) = held;
        ShowPicture(game.table.Hold(i), held ? pic::IndicatorHeld : pic::IndicatorUnlit);
    }
    ShowHoldsInExtraHands(game.table, game.state);
    game.host.ProcessEvents();
}

// "Best hold: A♥ K♥ Q♥ J♥ — worth 92.77 credits (your hold: K♥, worth 20.35)"
QString BestHoldLine(const FiveCards& hand, const HoldAdvice& advice, const AdvisedHold& yours)
{
    const AdvisedHold& best = advice.Best();
    const QString theirs = yours.mask == best.mask
                               ? QStringLiteral("the same")
                               : HoldText(hand, yours.mask) + QStringLiteral(", worth ") + CreditsText(yours.Credits());
    return QStringLiteral("Best hold: %1 \u2014 worth %2 (your hold: %3)")
        .arg(HoldText(hand, best.mask), CreditsWithUnit(best.Credits()), theirs);
}

// "Hold a high pair — line 9 of the Standard table", and what the line keeps where that
// is worth less than the best hold. Empty without tables, or while the table is being made (asking
// starts it).
QString QuotedLineText(Game& game, GameType type, const FiveCards& hand, const HoldAdvice& advice)
{
    const auto& tables = game.trainer.tables;
    if (!tables)
        return {};
    const int size = HintTableSize(game.menus);
    const auto line = tables->LineFor(type, size, hand);
    if (!line)
        return {};
    const QString words = LineSentence(line->text);
    QString text = QStringLiteral("%1 \u2014 line %2 of the %3 table")
                       .arg(words)
                       .arg(line->number)
                       .arg(QLatin1String(kTableSizeNames[static_cast<std::size_t>(size)]));
    const AdvisedHold kept = advice.Of(line->held);
    if (WorthLess(kept, advice.Best()))
        text += QStringLiteral(" (here it keeps %1, worth %2)").arg(HoldText(hand, line->held), CreditsText(kept.Credits()));
    return text;
}

// The advice goes to the status line, and to a screen reader as the table's other news does.
void ShowAdvice(Game& game, const QString& line)
{
    game.table.statusText = line;
    AnnounceStatusLine(game.table);
}

// One decision however many hands it is played on; a mistake costs on every one of them.
void ScoreDecision(Game& game, GameType type, int coins, const FiveCards& hand, const HoldAdvice& advice,
                   const AdvisedHold& chosen, int hands)
{
    StrategyScore& score = game.trainer.score;
    ++score.decisions;
    if (const auto mistake = MistakeOf(type, coins, hand, advice, chosen)) {
        ++score.mistakes;
        score.cost += mistake->cost * hands;
        RecordMistake(game.trainer.mistakes, *mistake);
    }
}

TrainerState::AwaitedAdvice* AwaitedFor(TrainerState& trainer, GameType type, int coins, const FiveCards& hand)
{
    for (TrainerState::AwaitedAdvice& awaited : trainer.awaitedAdvice)
        if (awaited.type == type && awaited.coins == coins && awaited.hand == hand)
            return &awaited;
    return nullptr;
}

// The advice has come: kept for the deal on the table, or, for a deal drawn meanwhile, its
// decision scored and its best expected win put into the session's record of it.
void AdviceArrived(Game& game, int id, HoldAdvice advice)
{
    TrainerState& trainer = game.trainer;
    auto& awaitedList = trainer.awaitedAdvice;
    const auto it = std::find_if(awaitedList.begin(), awaitedList.end(), [id](const auto& a) { return a.id == id; });
    if (it == awaitedList.end())
        return;  // a new session began meanwhile
    const TrainerState::AwaitedAdvice awaited = *it;
    awaitedList.erase(it);
    if (advice.holds.empty())
        return;
    if (!awaited.drawnHold) {
        trainer.dealAdvice = TrainerState::DealAdvice{awaited.type, awaited.coins, awaited.hand, std::move(advice)};
        return;
    }
    ScoreDecision(game, awaited.type, awaited.coins, awaited.hand, advice, advice.Of(*awaited.drawnHold), awaited.hands);
    const double best = advice.Best().Credits();
    SessionRecording& session = game.session;
    if (session.history.handsFinished() >= awaited.handNumber)
        session.history.SetBestExpectedWin(awaited.handNumber, awaited.hands, best);
    else
        session.drawnDealValue = best;  // the hand ends later (a Double Up is under way)
}

// Asks for the advice on the background work, once per deal.
void AwaitAdvice(Game& game, GameType type, int coins, const FiveCards& hand)
{
    TrainerState& trainer = game.trainer;
    if (AwaitedFor(trainer, type, coins, hand))
        return;
    const int id = trainer.nextAwaitedId++;
    trainer.awaitedAdvice.push_back({id, type, coins, hand, std::nullopt, 0});
    auto advice = std::make_shared<HoldAdvice>();
    // An analyser that cannot value the hand leaves the advice empty, as on the window's thread.
    trainer.background->Run(
        [advisor = trainer.advisor, type, coins, hand, advice] {
            try {
                *advice = advisor(type, coins, hand);
            } catch (const std::exception&) {
                *advice = HoldAdvice{};
            }
        },
                            [&game, id, advice] { AdviceArrived(game, id, std::move(*advice)); }, true);
}

}  // namespace

const HoldAdvice* AdviceFor(Game& game, const TableDeal& deal)
{
    TrainerState& trainer = game.trainer;
    if (!trainer.advisor)
        return nullptr;
    auto& cached = trainer.dealAdvice;
    if (!cached || cached->type != deal.type || cached->coins != deal.coins || cached->hand != deal.cards) {
        cached.reset();
        // The first deal of a game whose tables are not built yet must not hold up the window.
        if (trainer.background && trainer.adviceReady && !trainer.adviceReady(deal.type)) {
            AwaitAdvice(game, deal.type, deal.coins, deal.cards);
            return nullptr;
        }
        HoldAdvice advice;
        try {
            advice = trainer.advisor(deal.type, deal.coins, deal.cards);
        } catch (const std::exception&) {
            return nullptr;  // an analyser that cannot value this hand gives no advice; play goes on
        }
        if (advice.holds.empty())
            return nullptr;
        cached = TrainerState::DealAdvice{deal.type, deal.coins, deal.cards, std::move(advice)};
    }
    return &cached->advice;
}

// "92.77", "4,000": two decimals unless the value shows as whole.
QString CreditsText(double value)
{
    QString text = FormatThousandsTwoDecimals(value);
    if (text.endsWith(QLatin1String(".00")))
        text.chop(3);
    return text;
}

// "92.77 credits", "1 credit".
QString CreditsWithUnit(double value)
{
    const QString number = CreditsText(value);
    return number + (number == QLatin1String("1") ? QStringLiteral(" credit") : QStringLiteral(" credits"));
}

const HoldAdvice* TableAdvice(Game& game)
{
    const std::optional<TableDeal> deal = DealOnTable(game.state.round);
    if (!deal || game.state.round.iGameState != kDrawPending)
        return nullptr;
    return AdviceFor(game, *deal);
}

bool HintAvailable(const Game& game)
{
    const GameState& s = game.state;
    return s.round.iGameState == kDrawPending && !s.bDoubleUpPlay && !s.bDoubleUpOffer && game.trainer.advisor &&
           DealOnTable(s.round).has_value();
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
    const TableDeal deal = *DealOnTable(game.state.round);
    const AdvisedHold yours = advice->Of(deal.held);
    const FiveCards& hand = deal.cards;
    QString line = BestHoldLine(hand, *advice, yours);
    // The table's line on a line of its own: the status line shows both whole.
    if (const QString quoted = QuotedLineText(game, deal.type, hand, *advice); !quoted.isEmpty())
        line += QLatin1Char('\n') + quoted;
    ShowAdvice(game, line);
    HoldMask(game, advice->Best().mask);
}

bool TrainerAllowsDraw(Game& game, const std::optional<TableDeal>& deal)
{
    if (!deal)
        return true;
    const HoldAdvice* advice = AdviceFor(game, *deal);
    if (!advice) {
        // The advice is still being made: the draw goes ahead unasked and is scored on arrival.
        auto* awaited = AwaitedFor(game.trainer, deal->type, deal->coins, deal->cards);
        if (awaited && !awaited->drawnHold) {
            awaited->drawnHold = deal->held;
            awaited->handNumber = game.session.history.handsFinished() + 1;
            awaited->hands = deal->hands;
        }
        return true;
    }
    const AdvisedHold chosen = advice->Of(deal->held);
    const AdvisedHold& best = advice->Best();
    if (game.menus.StrategyMenu_Trainer.checked && WorthLess(chosen, best)) {
        const FiveCards& hand = deal->cards;
        const QString br = QStringLiteral("\r\n");
        QString question =
            QStringLiteral("Your hold: %1 \u2014 worth %2.").arg(HoldText(hand, chosen.mask), CreditsWithUnit(chosen.Credits())) +
            br + QStringLiteral("Best hold: %1 \u2014 worth %2.").arg(HoldText(hand, best.mask), CreditsWithUnit(best.Credits())) +
            br + QStringLiteral("Your hold costs %1.").arg(CreditsWithUnit(CostOf(chosen, best))) + br;
        if (const QString quoted = QuotedLineText(game, deal->type, hand, *advice); !quoted.isEmpty())
            question += quoted + QStringLiteral(".") + br;
        question += br + QStringLiteral("Draw anyway?");
        if (game.host.MessageBox(question, MsgIcon::Question, MsgButtons::YesNo, kTrainerTitle) != MsgAnswer::Yes) {
            ShowAdvice(game, BestHoldLine(hand, *advice, chosen));
            HoldMask(game, best.mask);
            return false;
        }
    }
    const TrainerState::DealAdvice& dealt = *game.trainer.dealAdvice;
    ScoreDecision(game, dealt.type, dealt.coins, dealt.hand, *advice, chosen, deal->hands);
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
    game.menus.StrategyMenu_AnalyseThisDeal.enabled = DealToAnalyse(game.state.round, game.session).has_value();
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
