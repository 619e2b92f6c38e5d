/*
 * Plays a logged deal again: a mistake becomes a practice deal, hold advice for it is worked out
 * either in the call or through the trainer's background runner, a hold is judged against the best
 * one, and the unheld positions are drawn from the rest of the deck. An advisor failure raised as
 * std::exception becomes empty advice, so the callback always receives a HoldAdvice. The draw uses
 * the host's random source and reads the pay row only to word its result; no credits change here.
 */
#include "play/PracticeHand.h"

#include "play/TrainerState.h"
#include "ports/Host.h"
#include "play/Trainer.h"
#include "ports/BackgroundWork.h"
#include "rules/Cards.h"
#include "rules/TextNumbers.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace qn {
namespace {

// Only std::exception is caught; anything else the advisor throws still leaves this function.
HoldAdvice AdviceOrNone(const HoldAdvisor& advisor, const PracticeDeal& d)
{
    try {
        return advisor(d.type, d.coins, d.deal);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

PracticeDeal PracticeOf(const TrainerMistake& mistake)
{
    return {mistake.type, mistake.coins, mistake.deal};
}

PracticeVerdict JudgeHold(const PracticeDeal& deal, const HoldAdvice& advice, unsigned held)
{
    PracticeVerdict verdict;
    verdict.yours = advice.Of(held);
    verdict.best = advice.Best();
    // A hold that merely ties the best counts as right, even when its mask differs from the best
    // one's.
    verdict.right = !WorthLess(verdict.yours, verdict.best);
    const QString worth = CreditsWithUnit(verdict.yours.Credits());
    if (verdict.right) {
        verdict.text = QStringLiteral("Right: %1 is the best hold, worth %2.").arg(HoldText(deal.deal, held), worth);
    } else {
        verdict.text = QStringLiteral("Best hold: %1 \u2014 worth %2. Yours: %3 \u2014 worth %4, costs %5.")
                           .arg(HoldText(deal.deal, verdict.best.mask), CreditsWithUnit(verdict.best.Credits()),
                                HoldText(deal.deal, held), worth,
                                CreditsWithUnit(CostOf(verdict.yours, verdict.best)));
    }
    return verdict;
}

void AdviseOnPractice(const TrainerState& trainer, const PracticeDeal& deal, std::function<void(HoldAdvice)> done)
{
    if (!trainer.advisor) {
        done({});
        return;
    }
    // The advice is worked out in this call when there is no background runner, no readiness
    // check, or the check reports this game type ready; only otherwise is it deferred.
    if (!trainer.background || !trainer.adviceReady || trainer.adviceReady(deal.type)) {
        done(AdviceOrNone(trainer.advisor, deal));
        return;
    }
    // Shared so the result outlives this call: the worker writes it, then the completion callback
    // moves it into done.
    auto advice = std::make_shared<HoldAdvice>();
    trainer.background->Run([advisor = trainer.advisor, deal, advice] { *advice = AdviceOrNone(advisor, deal); },
                            [advice, done = std::move(done)] { done(std::move(*advice)); }, true);
}

std::vector<int16_t> CardsLeft(GameType type, const std::vector<int16_t>& dealt)
{
    std::vector<int16_t> left;
    // Every code from the deck's first to last card for the game's joker rule is tried against
    // dealt by a linear search, so duplicates in dealt do no harm.
    for (int16_t code = FirstCardOfDeck(type->family->rules.jokers); code <= LastCardOfDeck(type->family->rules.jokers); ++code)
        if (std::find(dealt.begin(), dealt.end(), code) == dealt.end())
            left.push_back(code);
    return left;
}

int16_t TakeRandomCard(Host& host, std::vector<int16_t>& cards)
{
    // Erasing the picked card keeps it from being taken twice.
    const auto pick = cards.begin() + host.RandomBelow(static_cast<int>(cards.size()));
    const int16_t card = *pick;
    cards.erase(pick);
    return card;
}

PracticeDraw DrawPractice(Host& host, const PracticeDeal& deal, unsigned held)
{
    // The whole deal, held cards included, leaves the deck, so a discarded card never comes back
    // in the draw.
    std::vector<int16_t> rest = CardsLeft(deal.type, {deal.deal.begin(), deal.deal.end()});
    PracticeDraw draw{deal.deal, {}};
    // Bit i of held keeps position i: held = 0b00101 keeps positions 0 and 2 and draws the other
    // three.
    for (std::size_t i = 0; i < draw.cards.size(); ++i)
        if (((held >> i) & 1u) == 0)
            draw.cards[i] = TakeRandomCard(host, rest);
    const auto row = PayRowFor(deal.type, EvaluateHand(draw.cards, deal.type->family->rules).rank);
    // With no pay row the win is zero; a row that pays nothing also reads No win.
    const int64_t win = row ? WinAmount(PayTableFor(deal.type), row->category, deal.coins) : 0;
    draw.result = row && win > 0 ? QStringLiteral("%1: would pay %2")
                                       .arg(QString::fromLatin1(row->handName), CreditsWithUnit(static_cast<double>(win)))
                                 : QStringLiteral("No win");
    return draw;
}

}  // namespace qn
