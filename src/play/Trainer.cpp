#include "play/Trainer.h"

#include "play/Announcements.h"
#include "play/Round.h"
#include "play/DealToAnalyse.h"
#include "play/ExtraHands.h"
#include "play/Game.h"
#include "play/HintTable.h"
#include "play/LineSentence.h"
#include "play/MultiplierAdviceText.h"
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

// "92.77 credits"; "312.40 credits to the round" where the value is the whole round's, multipliers
// and what the hold earns included.
QString WorthText(const HoldAdvice& advice, const AdvisedHold& hold)
{
    const QString credits = CreditsWithUnit(hold.Credits());
    return advice.multipliers.empty() ? credits : credits + QStringLiteral(" to the round");
}

// "Best hold: A♥ Q♥ J♥ — worth 92.77 credits (your hold: K♥, worth 20.35)"; with multipliers
// the worth is to the whole round.
QString BestHoldLine(const FiveCards& hand, const HoldAdvice& advice, const AdvisedHold& yours)
{
    const AdvisedHold& best = advice.Best();
    const QString theirs = yours.mask == best.mask
                               ? QStringLiteral("the same")
                               : HoldText(hand, yours.mask) + QStringLiteral(", worth ") + CreditsText(yours.Credits());
    return QStringLiteral("Best hold: %1 \u2014 worth %2 (your hold: %3)")
        .arg(HoldText(hand, best.mask), WorthText(advice, best), theirs);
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

// One decision however many hands it is played on; a mistake costs on every one of them (advice
// under multipliers values the whole round already). Reviews and drills replay a deal without
// multipliers, so only plain mistakes are kept for them.
void ScoreDecision(TrainerState& trainer, const TrainerState::AdviceKey& key, const HoldAdvice& advice,
                   const AdvisedHold& chosen, int hands)
{
    StrategyScore& score = trainer.score;
    ++score.decisions;
    if (const auto mistake = MistakeOf(key.type, key.coins, key.hand, advice, chosen)) {
        ++score.mistakes;
        score.cost += mistake->cost * (advice.multipliers.empty() ? hands : 1);
        if (advice.multipliers.empty())
            RecordMistake(trainer.mistakes, *mistake);
    }
}

TrainerState::AwaitedAdvice* AwaitedFor(TrainerState& trainer, const TrainerState::AdviceKey& key)
{
    for (TrainerState::AwaitedAdvice& awaited : trainer.awaitedAdvice)
        if (awaited.key == key)
            return &awaited;
    return nullptr;
}

TrainerState::AdviceKey KeyOf(const TableDeal& deal)
{
    return {deal.type, deal.coins, deal.cards, deal.multipliers};
}

// The advice for `key`; throws what the advisors throw.
HoldAdvice Advise(const HoldAdvisor& advisor, const MultiplierAdvisor& multiplierAdvisor,
                  const TrainerState::AdviceKey& key)
{
    if (!key.multipliers.empty() && multiplierAdvisor)
        return multiplierAdvisor(key.type, key.coins, key.hand, key.multipliers);
    return advisor(key.type, key.coins, key.hand);
}

bool AdviceReady(const TrainerState& trainer, const TrainerState::AdviceKey& key)
{
    if (!key.multipliers.empty() && trainer.multiplierAdvisor)
        return !trainer.multiplierAdviceReady ||
               trainer.multiplierAdviceReady(key.type, key.coins, static_cast<int>(key.multipliers.size()));
    return !trainer.adviceReady || trainer.adviceReady(key.type);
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
        trainer.dealAdvice = TrainerState::DealAdvice{awaited.key, std::move(advice)};
        return;
    }
    ScoreDecision(trainer, awaited.key, advice, advice.Of(*awaited.drawnHold), awaited.hands);
    const double best = advice.BestExpectedWin();
    SessionRecording& session = game.session;
    if (session.history.handsFinished() >= awaited.handNumber)
        session.history.SetBestExpectedWin(awaited.handNumber, awaited.hands, best);
    else
        session.drawnDealValue = best;  // the hand ends later (a Double Up is under way)
}

// Asks for the advice on the background work, once per deal.
void AwaitAdvice(Game& game, const TrainerState::AdviceKey& key)
{
    TrainerState& trainer = game.trainer;
    if (AwaitedFor(trainer, key))
        return;
    const int id = trainer.nextAwaitedId++;
    trainer.awaitedAdvice.push_back({id, key, std::nullopt, 0});
    auto advice = std::make_shared<HoldAdvice>();
    // An analyser that cannot value the hand leaves the advice empty, as on the window's thread.
    trainer.background->Run(
        [advisor = trainer.advisor, multiplierAdvisor = trainer.multiplierAdvisor, key, advice] {
            try {
                *advice = Advise(advisor, multiplierAdvisor, key);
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
    const TrainerState::AdviceKey key = KeyOf(deal);
    if (!cached || cached->key != key) {
        cached.reset();
        // The first deal of a game whose tables are not built yet must not hold up the window.
        if (trainer.background && !AdviceReady(trainer, key)) {
            AwaitAdvice(game, key);
            return nullptr;
        }
        HoldAdvice advice;
        try {
            advice = Advise(trainer.advisor, trainer.multiplierAdvisor, key);
        } catch (const std::exception&) {
            return nullptr;  // an analyser that cannot value this hand gives no advice; play goes on
        }
        if (advice.holds.empty())
            return nullptr;
        cached = TrainerState::DealAdvice{key, std::move(advice)};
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
    // Why the multipliers change the hold, else the table's line, on a line of its own: the status
    // line shows two lines whole.
    QString why = MultiplierHoldText(hand, *advice);
    if (why.isEmpty())
        why = QuotedLineText(game, deal.type, hand, *advice);
    if (!why.isEmpty())
        line += QLatin1Char('\n') + why;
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
        auto* awaited = AwaitedFor(game.trainer, KeyOf(*deal));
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
            QStringLiteral("Your hold: %1 \u2014 worth %2.").arg(HoldText(hand, chosen.mask), WorthText(*advice, chosen)) +
            br + QStringLiteral("Best hold: %1 \u2014 worth %2.").arg(HoldText(hand, best.mask), WorthText(*advice, best)) +
            br + QStringLiteral("Your hold costs %1.").arg(CreditsWithUnit(CostOf(chosen, best))) + br;
        if (const QString why = MultiplierHoldText(hand, *advice); !why.isEmpty())
            question += why + QStringLiteral(".") + br;
        if (const QString quoted = QuotedLineText(game, deal->type, hand, *advice); !quoted.isEmpty())
            question += quoted + QStringLiteral(".") + br;
        question += br + QStringLiteral("Draw anyway?");
        if (game.host.MessageBox(question, MsgIcon::Question, MsgButtons::YesNo, kTrainerTitle) != MsgAnswer::Yes) {
            ShowAdvice(game, BestHoldLine(hand, *advice, chosen));
            HoldMask(game, best.mask);
            return false;
        }
    }
    ScoreDecision(game.trainer, game.trainer.dealAdvice->key, *advice, chosen, deal->hands);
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
