/*
 * Builds and scores practice drills. StartDrill takes up to kDrillMistakes distinct recorded
 * mistakes of the current game. When an advisor is set, it fills the drill toward kDrillDeals with
 * close calls found among kCloseCallDealsSearched random deals, then hands the interleaved queue
 * to `ready`. The random deals are drawn on the calling thread first; only valuing them goes to
 * trainer.background, or runs inline when there is none. AnswerDrill then cycles the queue until
 * each item has been answered right kRightInARowToPass times running.
 */
#include "play/Drill.h"

#include "play/Round.h"
#include "play/TrainerState.h"
#include "ports/Host.h"
#include "ports/BackgroundWork.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace qn {
namespace {

// A share of the bet in credits: at 5 coins a close call is a cost of at most 0.05 credits.
constexpr double kCloseCallShare = 0.01;

// Looks at the deals in order and stops as soon as `most` are found, so the result never holds
// more than `most` entries.
std::vector<PracticeDeal> CloseCallsAmong(const HoldAdvisor& advisor, GameType type, int coins,
                                          const std::vector<FiveCards>& deals, std::size_t most)
{
    std::vector<PracticeDeal> found;
    for (const FiveCards& deal : deals) {
        if (found.size() >= most)
            break;
        try {
            // The advisor may throw; that deal is skipped and the search goes on.
            if (IsCloseCall(advisor(type, coins, deal), coins))
                found.push_back({type, coins, deal});
        } catch (const std::exception&) {
            // a deal the analyser cannot value is no close call
        }
    }
    return found;
}

// Mistakes and close calls taking turns, mistakes first.
Drill Alternate(const std::vector<PracticeDeal>& mistakes, const std::vector<PracticeDeal>& closeCalls)
{
    Drill drill;
    // Runs to the longer list's length. For example, 2 mistakes and 3 close calls give M0 C0 M1 C1
    // C2.
    for (std::size_t i = 0; i < std::max(mistakes.size(), closeCalls.size()); ++i) {
        if (i < mistakes.size())
            drill.waiting.push_back({mistakes[i], true, 0});
        if (i < closeCalls.size())
            drill.waiting.push_back({closeCalls[i], false, 0});
    }
    return drill;
}

}  // namespace

QString Drill::CountText() const
{
    // Only a count of exactly one takes the singular "1 deal"; zero reads "0 deals".
    return QStringLiteral("Right %1, wrong %2, %3 to go")
        .arg(right)
        .arg(wrong)
        .arg(waiting.size() == 1 ? QStringLiteral("1 deal") : QStringLiteral("%1 deals").arg(waiting.size()));
}

bool IsCloseCall(const HoldAdvice& advice, int coins)
{
    if (advice.holds.empty())
        return false;
    const AdvisedHold& best = advice.Best();
    // Takes the first hold in list order that is strictly worth less than the best. Holds that tie
    // the best are passed over, so a tie alone never makes a close call.
    const auto next = std::find_if(advice.holds.begin(), advice.holds.end(),
                                   [&best](const AdvisedHold& h) { return WorthLess(h, best); });
    // When every hold ties the best, `next` is end and the result is false.
    return next != advice.holds.end() && CostOf(*next, best) <= kCloseCallShare * coins;
}

void AnswerDrill(Drill& drill, bool right)
{
    if (drill.waiting.empty())
        return;
    // Copied before pop_front, because the item may be pushed back below.
    DrillItem item = drill.waiting.front();
    drill.waiting.pop_front();
    // Picks the counter by reference, so exactly one of right and wrong grows per answer.
    ++(right ? drill.right : drill.wrong);
    // A wrong answer resets the run. With kRightInARowToPass at 2, the sequence right, wrong,
    // right still leaves the item queued.
    item.rightInARow = right ? item.rightInARow + 1 : 0;
    if (item.rightInARow < kRightInARowToPass)
        drill.waiting.push_back(item);
}

FiveCards RandomDeal(Host& host, GameType type)
{
    // The game's whole deck with nothing excluded; each card comes from the host's random source.
    std::vector<int16_t> deck = CardsLeft(type, {});
    FiveCards deal{};
    for (int16_t& card : deal)
        card = TakeRandomCard(host, deck);
    return deal;
}

void StartDrill(TrainerState& trainer, Host& host, const Round& round, std::function<void(Drill)> ready)
{
    const GameType type = CurrentGameType(round);
    // Between hands iCoinsBet is 0, so the close-call threshold is then figured at kMaxCoins.
    const int coins = round.iCoinsBet >= 1 && round.iCoinsBet <= kMaxCoins ? round.iCoinsBet : kMaxCoins;
    std::vector<PracticeDeal> mistakes;
    // Keeps the first of any repeated deals and stops at kDrillMistakes entries.
    for (const TrainerMistake& m : MistakesOfGame(trainer.mistakes, type)) {
        if (mistakes.size() >= kDrillMistakes)
            break;
        const bool seen = std::any_of(mistakes.begin(), mistakes.end(), [&m](const PracticeDeal& d) { return d.deal == m.deal; });
        if (!seen)
            mistakes.push_back(PracticeOf(m));
    }
    // Captured by value below, so the background work never touches `trainer`.
    const HoldAdvisor advisor = trainer.advisor;
    // Without an advisor no deal can be valued, so the drill holds mistakes only and `ready` runs
    // at once.
    if (!advisor) {
        ready(Alternate(mistakes, {}));
        return;
    }
    // The random deals come from the game's source on this thread; only their values are worked out away from it.
    std::vector<FiveCards> deals;
    for (int i = 0; i < kCloseCallDealsSearched; ++i)
        deals.push_back(RandomDeal(host, type));
    // mistakes holds at most kDrillMistakes (6), below kDrillDeals (10), so this never underflows
    // and leaves room for at least 4.
    const std::size_t most = kDrillDeals - mistakes.size();
    // Shared so that `work` fills and `done` reads the same vector, wherever each of them runs.
    auto closeCalls = std::make_shared<std::vector<PracticeDeal>>();
    auto work = [advisor, type, coins, deals = std::move(deals), most, closeCalls] {
        *closeCalls = CloseCallsAmong(advisor, type, coins, deals, most);
    };
    auto done = [mistakes, closeCalls, ready = std::move(ready)] { ready(Alternate(mistakes, *closeCalls)); };
    // With no background runner, `ready` is called before StartDrill returns.
    if (!trainer.background) {
        work();
        done();
        return;
    }
    trainer.background->Run(std::move(work), std::move(done), true);
}

}  // namespace qn
