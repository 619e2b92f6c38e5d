/*
 * Plays the real game through its table controls for many rounds, with random or supplied holds,
 * and checks after each step that the game keeps its own rules. RunSoak builds a SoakTable, calls
 * Start once, then calls PlayHand until the hand count is reached. Each PlayHand runs
 * AddCreditsWhenOut, Bet, Hold, the pay checks, AnswerDoubleUp and CheckBetweenHands, and returns
 * the first broken rule as text. The table keeps its own tallies (figures_, wins_, carried_),
 * which the checks compare with GameState and the digits shown. RunSoakCommand parses the
 * arguments, runs the soak, then tests the dealt cards by chi-square and, in perfect play,
 * measures the return against the exact return.
 */
#include "tools/Soak.h"

#include "app/OptionsMenu.h"
#include "play/DoubleUp.h"
#include "play/Game.h"
#include "play/RoundOptions.h"
#include "play/PlayerInput.h"
#include "play/SetGame.h"
#include "play/Round.h"
#include "table/TableLayout.h"
#include "rules/Cards.h"
#include "rules/Deck.h"
#include "rules/Multipliers.h"
#include "tools/ChiSquare.h"
#include "tools/SoakHost.h"

#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <random>
#include <vector>

namespace qn {
namespace {

// Exit status for bad command-line arguments.
constexpr int kBadArguments = 2;
// Exit status for a broken game rule or a failed statistical check.
constexpr int kBrokenRule = 1;
// The player's choices come from a generator of their own, so a strategy plugged in later does
// not shift the cards dealt.
constexpr uint64_t kChoiceSalt = 0x9E3779B97F4A7C15ull;

// Reads `count` digit controls, most significant first, taking each picture's offset from
// DigitZero as a digit; pictures for 1, 0, 5 give 105.
int64_t ShownNumber(const Control* first, int count)
{
    int64_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value * 10 + (first[i].picture - pic::DigitZero);
    return value;
}

// One soak run over one Game: it drives the controls, keeps its own tallies and checks them
// against the game after every step.
class SoakTable {
public:
    // Only a reference to the options is kept, so they must outlive the table, as they do in
    // RunSoak. game_ is built on host_, which is declared before it. Every line starts out
    // carrying x1.
    explicit SoakTable(const SoakOptions& options)
        : options_(options), host_(options.seed), game_(host_), choices_(options.seed ^ kChoiceSalt),
          hands_(options.handsPerRound)
    {
        figures_.handsPerRound = hands_;
        figures_.multipliers = options.multipliers;
        carried_.assign(static_cast<std::size_t>(hands_), 1);
    }

    // The table as start-up leaves it, the game chosen and Double Up on, as the menus do.
    std::optional<QString> Start()
    {
        // Follows the start-up order: controls reset first, then game and hand count, and only
        // then the deck size of the chosen family.
        ResetTableControls(game_.table, game_.state.iDeckBase);
        ChooseGame(game_, options_.type);
        ChooseHands(game_, options_.handsPerRound);
        // NewDealChiSquare later derives the Joker count from this size as deckSize - 52.
        figures_.deckSize = Deck(*options_.type->family).size();
        // ToggleDoubleUp flips the setting, so it is called only when Double Up is off.
        if (!game_.state.bDoubleUp)
            ToggleDoubleUp(game_.menus, game_.state);
        if (options_.multipliers) {
            ToggleMultipliers(game_);  // as the player turns it on, between hands
            if (!MultipliersInPlay(game_.state.round) || !game_.menus.OptionsMenu_Multipliers.checked)
                return QStringLiteral("Options › Multipliers did not put the multipliers in play");
        }
        // Any message box raised during start-up counts as a broken rule.
        return Messages();
    }

    // Plays hand number figures_.hands + 1; the first broken rule, or nothing.
    std::optional<QString> PlayHand();

    const SoakFigures& Figures() const { return figures_; }

private:
    // A number in 0..n-1, taken modulo n from the choice generator; n must be positive.
    int Below(int n) { return static_cast<int>(choices_() % static_cast<uint64_t>(n)); }
    // A perfect player, and one playing the multipliers (ten coins a line), bets five coins on
    // every hand.
    bool PlaysMax() const { return options_.perfectPlay || options_.multipliers; }
    // Only the first message box raised is reported.
    std::optional<QString> Messages() const
    {
        if (host_.messages.empty())
            return std::nullopt;
        return QStringLiteral("unexpected message box \"%1\"").arg(host_.messages.front());
    }
    std::optional<QString> AddCreditsWhenOut();
    std::optional<QString> Bet();
    std::optional<QString> Hold();
    std::optional<QString> AnswerDoubleUp(int64_t paid);
    std::optional<QString> CheckCardsDiffer() const;
    std::optional<QString> CheckExtraHands(const FiveCards& dealt, unsigned held) const;
    // The pay row `cards` make in the game, none when they pay nothing.
    std::optional<PayRow> RowOf(const FiveCards& cards) const;
    // The round's extra hands as the pay table pays them, times what their lines carried, each
    // paying category counted.
    int64_t PayExtraHands();
    // What each line's badge on the table shows it carries into this hand, the player's first.
    std::vector<int> ShownMultipliers() const;
    // After the deal: every line carries what its last hand earned, on the table and in the round.
    std::optional<QString> CheckCarriedMultipliers() const;
    // After the draw: every line was paid its win times what it carried and carries what its hand
    // earned into the next round.
    std::optional<QString> CheckEarnedMultipliers();
    std::optional<QString> CheckBetweenHands() const;

    const SoakOptions& options_;
    SoakHost host_;
    Game game_;
    std::mt19937_64 choices_;
    SoakFigures figures_;
    std::array<int64_t, kHandCategoryCount> wins_{};  // uncapped counts of the paying categories
    // Coins bet this round, read back from the round after Bet.
    int coins_ = 0;
    int64_t roundBet_ = 0;  // the credits this round's bet took
    int hands_ = 1;  // hands a round
    // What each line carries into this round by the soak's own count, from the hands it saw.
    std::vector<int> carried_;
    // Wins of the current batch of kReturnBatchRounds rounds; a batch left unfinished at the end
    // of the run is never recorded.
    int64_t batchWon_ = 0;
    int batchRounds_ = 0;
};

std::optional<QString> SoakTable::AddCreditsWhenOut()
{
    GameState& s = game_.state;
    // Credits for five coins under PlaysMax, else for one coin. The $ button is clicked until they
    // are there, and each click must add exactly iDefaultPoints.
    const int64_t needed = (PlaysMax() ? int64_t{kMaxCoins} : 1) * CoinCost(s.round);
    while (s.vPoints < needed) {
        const int64_t before = s.vPoints;
        ClickControl(game_, TableControl::CashIn);
        if (s.vPoints != before + s.iDefaultPoints)
            return QStringLiteral("the $ button added %1 credits, not %2").arg(s.vPoints - before).arg(s.iDefaultPoints);
        figures_.creditsAdded += s.iDefaultPoints;
    }
    return std::nullopt;
}

std::optional<QString> SoakTable::Bet()
{
    GameState& s = game_.state;
    const int64_t before = s.vPoints;
    const int64_t cost = CoinCost(s.round);
    // A random player wants 1 to 5 coins.
    const int wanted = PlaysMax() ? 5 : 1 + Below(5);
    // The short-circuit draws Below(2) only when not PlaysMax, so max play takes nothing from the
    // choice stream here. A random player bets five coins by Max Bet half the time and by five Bet
    // 1 clicks otherwise.
    if (wanted == 5 && (PlaysMax() || Below(2) == 0)) {
        ClickControl(game_, TableControl::MaxBet);  // bets and deals
    } else {
        // Stops early once the credits cannot pay another coin.
        for (int i = 0; i < wanted && s.vPoints >= cost; ++i)
            ClickControl(game_, TableControl::Bet1);
        // The fifth coin, or the last credit, deals by itself.
        if (s.round.iGameState == kNoHandInProgress)
            ClickControl(game_, TableControl::Deal);
    }
    coins_ = s.round.iCoinsBet;
    // Tallies every card of the new deal for the chi-square test of the deck.
    for (int i = 1; i <= 5; ++i)
        if (IsCardCode(s.round.iHand(i)))
            ++figures_.newDealCards[static_cast<std::size_t>(s.round.iHand(i))];
    // The coins must be the fewer of those wanted and those affordable: wanting 4 with 3 credits
    // at cost 1 gives 3.
    if (coins_ != std::min<int64_t>(wanted, before / cost))
        return QStringLiteral("%1 coins bet where %2 were asked for with %3 credits").arg(coins_).arg(wanted).arg(before);
    if (s.vPoints != before - int64_t{coins_} * cost)
        return QStringLiteral("betting %1 coins a hand took the credits from %2 to %3").arg(coins_).arg(before).arg(s.vPoints);
    // With multipliers the whole bet must be kMultiplierCoinsPerLine credits on each line.
    if (options_.multipliers && before - s.vPoints != int64_t{kMultiplierCoinsPerLine} * hands_)
        return QStringLiteral("Play Max with multipliers on %1 lines cost %2 credits, not %3 a line")
            .arg(hands_).arg(before - s.vPoints).arg(kMultiplierCoinsPerLine);
    // The COINS control's picture is DigitZero offset by the coins bet.
    if (game_.table.Coins.picture != pic::DigitZero + coins_)
        return QStringLiteral("COINS does not show the %1 coins bet").arg(coins_);
    if (s.round.iGameState != kDrawPending)
        return QStringLiteral("no hand dealt after the bet (iGameState %1)").arg(s.round.iGameState);
    // PlayHand later subtracts this bet to find what the round won.
    roundBet_ = before - s.vPoints;
    figures_.creditsBet += roundBet_;
    if (auto fault = CheckCarriedMultipliers())
        return fault;
    return CheckCardsDiffer();
}

std::optional<QString> SoakTable::Hold()
{
    GameState& s = game_.state;
    // The dealt cards are copied before any click so the draw can be checked against them.
    const FiveCards dealt = HandOnTable(s.round).cards;
    Holds holds{};
    // Holds come from the multiplier strategy in perfect multiplier play when it is supplied.
    // Otherwise they come from the best holds, for every hand in perfect play or for a random
    // bestHoldShare of hands. Failing both, each card is held on a coin flip.
    if (options_.multipliers && options_.perfectPlay && options_.multiplierHolds) {
        holds = options_.multiplierHolds(dealt, options_.type, ShownMultipliers());
        ++figures_.bestHoldHands;
    } else if (options_.bestHolds &&
               (options_.perfectPlay || std::generate_canonical<double, 53>(choices_) < options_.bestHoldShare)) {
        holds = options_.bestHolds(dealt, options_.type);
        ++figures_.bestHoldHands;
    } else {
        for (bool& hold : holds)
            hold = Below(2) == 1;
    }
    // Only cards to be held are clicked, so a position left alone must still be unheld afterwards.
    for (int i = 1; i <= 5; ++i) {
        // Both the card and its HOLD button toggle the hold.
        if (holds[static_cast<std::size_t>(i - 1)])
            ClickControl(game_, Below(2) ? TableControl::Hold : TableControl::HandPos, i);
        if (s.round.bHeld(i) != holds[static_cast<std::size_t>(i - 1)])
            return QStringLiteral("position %1 is not held as clicked").arg(i);
    }
    // Bit i of this mask is position i + 1; it is read before the draw clears the holds.
    const unsigned held = HandOnTable(s.round).held;
    // Deal a second time draws the replacement cards.
    ClickControl(game_, TableControl::Deal);  // the draw
    for (int i = 1; i <= 5; ++i)
        if (holds[static_cast<std::size_t>(i - 1)] && s.round.iHand(i) != dealt[static_cast<std::size_t>(i - 1)])
            return QStringLiteral("held card %1 was replaced").arg(i);
    if (auto fault = CheckExtraHands(dealt, held))
        return fault;
    return CheckCardsDiffer();
}

std::optional<QString> SoakTable::CheckExtraHands(const FiveCards& dealt, unsigned held) const
{
    // Each extra hand must keep every held dealt card in place, must draw no dealt card elsewhere,
    // and must not hold any card twice. A mask of 0b00101 keeps positions 1 and 3.
    const std::span<const PlayedHand> extraHands = ExtraHandsOf(game_.state.round);
    if (static_cast<int>(extraHands.size()) != hands_ - 1)
        return QStringLiteral("%1 extra hands drawn in a round of %2").arg(extraHands.size()).arg(hands_);
    for (std::size_t n = 0; n < extraHands.size(); ++n) {
        const FiveCards& cards = extraHands[n].hand.cards;
        for (std::size_t i = 0; i < 5; ++i) {
            const bool kept = (held >> i) & 1u;
            const bool wasDealt = std::find(dealt.begin(), dealt.end(), cards[i]) != dealt.end();
            if (kept && cards[i] != dealt[i])
                return QStringLiteral("extra hand %1 lost held card %2").arg(n + 2).arg(i + 1);
            if (!kept && wasDealt)
                return QStringLiteral("extra hand %1 drew dealt card %2 at %3").arg(n + 2).arg(cards[i]).arg(i + 1);
            if (std::count(cards.begin(), cards.end(), cards[i]) != 1)
                return QStringLiteral("extra hand %1 holds card %2 twice").arg(n + 2).arg(cards[i]);
        }
    }
    return std::nullopt;
}

std::optional<PayRow> SoakTable::RowOf(const FiveCards& cards) const
{
    return PayRowFor(options_.type, EvaluateHand(cards, options_.type->family->rules).rank);
}

int64_t SoakTable::PayExtraHands()
{
    int64_t paid = 0;
    const std::span<const PlayedHand> extraHands = ExtraHandsOf(game_.state.round);
    for (std::size_t n = 0; n < extraHands.size(); ++n) {
        const auto row = RowOf(extraHands[n].hand.cards);
        if (!row)
            continue;
        paid += WinAmount(PayTableFor(options_.type), row->category, coins_) * carried_[n + 1];
        ++wins_[static_cast<std::size_t>(row->category)];
    }
    return paid;
}

std::vector<int> SoakTable::ShownMultipliers() const
{
    const Table& t = game_.table;
    // Line order is the player's badge first, then the extra-hand panels, matching carried_.
    std::vector<int> shown{t.playerMultipliers.current};
    for (const ExtraHandPanel& panel : t.extraHands)
        shown.push_back(panel.multipliers.current);
    return shown;
}

std::optional<QString> SoakTable::CheckCarriedMultipliers() const
{
    if (!options_.multipliers)
        return std::nullopt;
    const std::vector<int> shown = ShownMultipliers();
    if (shown.size() != carried_.size())
        return QStringLiteral("the table shows %1 lines' multipliers on %2 lines").arg(shown.size()).arg(hands_);
    for (int line = 0; line < hands_; ++line) {
        const int carried = carried_[static_cast<std::size_t>(line)];
        // A line fails when either the badge or the round disagrees with the soak's own count.
        if (shown[static_cast<std::size_t>(line)] != carried || LineMultiplier(game_.state.round, line) != carried)
            return QStringLiteral("line %1 was dealt carrying x%2 (the table shows x%3) where its last hand earned x%4")
                .arg(line + 1).arg(LineMultiplier(game_.state.round, line)).arg(shown[static_cast<std::size_t>(line)]).arg(carried);
    }
    return std::nullopt;
}

// Each line's win must be its pay table win times what it carried, and it must earn
// MultiplierEarned for a paying row or x1 otherwise. Its badge must show the carried and the
// earned values together.
std::optional<QString> SoakTable::CheckEarnedMultipliers()
{
    if (!options_.multipliers)
        return std::nullopt;
    const Round& round = game_.state.round;
    const Table& t = game_.table;
    if (round.hands.size() != carried_.size())
        return QStringLiteral("%1 hands drawn on %2 lines").arg(round.hands.size()).arg(hands_);
    std::vector<int> earned;
    for (int line = 0; line < hands_; ++line) {
        const PlayedHand& played = round.hands[static_cast<std::size_t>(line)];
        const int carried = carried_[static_cast<std::size_t>(line)];
        const auto row = RowOf(played.hand.cards);
        const int64_t win = row ? WinAmount(PayTableFor(options_.type), row->category, coins_) : 0;
        const int next = row ? MultiplierEarned(options_.type, row->category, hands_) : 1;
        if (played.win != win * carried || played.multiplier != carried)
            return QStringLiteral("line %1 was paid %2 (at x%3) on a win of %4 carrying x%5")
                .arg(line + 1).arg(played.win).arg(played.multiplier).arg(win).arg(carried);
        if (LineMultiplier(round, line) != next || played.earned != next)
            return QStringLiteral("line %1 carries x%2 into its next hand (its hand says x%3) where its win earns x%4")
                .arg(line + 1).arg(LineMultiplier(round, line)).arg(played.earned).arg(next);
        const LineMultiplierBadge& badge =
            line == 0 ? t.playerMultipliers : t.extraHands[static_cast<std::size_t>(line - 1)].multipliers;
        if (badge != LineMultiplierBadge{carried, next})
            return QStringLiteral("line %1's badge shows x%2 then x%3, not x%4 then x%5")
                .arg(line + 1).arg(badge.current).arg(badge.next).arg(carried).arg(next);
        earned.push_back(next);
    }
    // Only after every line passes do the earned values become what each line carries into the
    // next round.
    carried_ = std::move(earned);
    return std::nullopt;
}

std::optional<QString> SoakTable::AnswerDoubleUp(int64_t paid)
{
    GameState& s = game_.state;
    // Double Up is offered on a win of one hand only.
    if (s.bDoubleUpOffer != (paid > 0 && hands_ == 1))
        return QStringLiteral("a win of %1 %2 a Double Up offer").arg(paid).arg(s.bDoubleUpOffer ? "got" : "did not get");
    if (!s.bDoubleUpOffer)
        return std::nullopt;
    // A perfect player always declines; any other player takes the offer on a coin flip.
    const bool take = !options_.perfectPlay && Below(2) == 1;
    const PanelArea& area = take ? kYesArea : kNoArea;
    // The release lands at the centre of the Yes or No area; an area from 10 to 30 across is hit
    // at 20.
    ReleaseControl(game_, TableControl::imgDoubleUp,
                   MouseInput{MouseButton::Left, false, false, false, (area.left + area.right) / 2,
                              (area.top + area.bottom) / 2});
    if (!take)
        return std::nullopt;
    if (!s.bDoubleUpPlay)
        return QStringLiteral("Yes on the Double Up offer did not deal the dealer's card");
    ++figures_.doubleUpsTaken;
    // Picks one of positions 2 to 5 against the dealer's card.
    ClickControl(game_, TableControl::HandPos, 2 + Below(4));
    // The Double Up may leave the payment at nothing, unchanged or doubled, and at nothing else.
    if (s.round.vAmtPaid != 0 && s.round.vAmtPaid != paid && s.round.vAmtPaid != 2 * paid)
        return QStringLiteral("a Double Up of %1 paid %2").arg(paid).arg(s.round.vAmtPaid);
    return CheckCardsDiffer();
}

std::optional<QString> SoakTable::CheckCardsDiffer() const
{
    const GameState& s = game_.state;
    for (int i = 1; i <= 5; ++i)
        for (int j = i + 1; j <= 5; ++j)
            if (s.round.iHand(i) == s.round.iHand(j))
                return QStringLiteral("card %1 lies at positions %2 and %3").arg(s.round.iHand(i)).arg(i).arg(j);
    return std::nullopt;
}

std::optional<QString> SoakTable::CheckBetweenHands() const
{
    const GameState& s = game_.state;
    const Table& t = game_.table;
    if (s.round.iGameState != kNoHandInProgress)
        return QStringLiteral("iGameState is %1 between hands").arg(s.round.iGameState);
    // figures_.hands already includes this round's hands, added before the bet.
    if (s.vHandsPlayed != figures_.hands)
        return QStringLiteral("vHandsPlayed is %1 after %2 hands").arg(s.vHandsPlayed).arg(figures_.hands);
    if (s.vAmtPlayed != figures_.creditsBet || s.vAmtWon != figures_.creditsWon || s.vAmtAdded != figures_.creditsAdded)
        return QStringLiteral("vAmtPlayed %1, vAmtWon %2, vAmtAdded %3 where %4 were bet, %5 won and %6 added")
            .arg(s.vAmtPlayed).arg(s.vAmtWon).arg(s.vAmtAdded)
            .arg(figures_.creditsBet).arg(figures_.creditsWon).arg(figures_.creditsAdded);
    // Credits must always equal the credits added, minus the credits bet, plus the credits won.
    if (s.vPoints != s.vAmtAdded - s.vAmtPlayed + s.vAmtWon)
        return QStringLiteral("credits %1 are not added %2 - bet %3 + won %4")
            .arg(s.vPoints).arg(s.vAmtAdded).arg(s.vAmtPlayed).arg(s.vAmtWon);
    const int64_t wins = std::accumulate(wins_.begin(), wins_.end(), int64_t{0});
    if (s.vHandsWon != wins)
        return QStringLiteral("vHandsWon is %1 after %2 paying hands").arg(s.vHandsWon).arg(wins);
    for (int c = 0; c < kHandCategoryCount; ++c)
        if (s.udtHandCount[static_cast<std::size_t>(c)] != wins_[static_cast<std::size_t>(c)])
            return QStringLiteral("udtHandCount(%1) is %2 after %3 such wins")
                .arg(c).arg(s.udtHandCount[static_cast<std::size_t>(c)]).arg(wins_[static_cast<std::size_t>(c)]);
    // The CREDITS and PAID digits on the table must read the game's own values.
    if (ShownNumber(t.creditsDigits.data(), t.CreditsCount()) != s.vPoints)
        return QStringLiteral("CREDITS shows %1, not %2").arg(ShownNumber(t.creditsDigits.data(), t.CreditsCount())).arg(s.vPoints);
    if (ShownNumber(t.paidDigits.data(), t.PaidCount()) != s.round.vAmtPaid)
        return QStringLiteral("PAID shows %1, not %2").arg(ShownNumber(t.paidDigits.data(), t.PaidCount())).arg(s.round.vAmtPaid);
    return CheckCardsDiffer();
}

std::optional<QString> SoakTable::PlayHand()
{
    GameState& s = game_.state;
    if (auto fault = AddCreditsWhenOut())
        return fault;
    // Counted before playing, so a fault in this round still reports against the new total.
    figures_.hands += hands_;
    // Credits after the top-up but before the bet, the base for measuring what the round won.
    const int64_t afterAdding = s.vPoints;
    if (auto fault = Bet())
        return fault;
    if (auto fault = Hold())
        return fault;

    const auto row = RowOf(HandOnTable(s.round).cards);
    // Both the main hand and PayExtraHands read carried_ before CheckEarnedMultipliers replaces
    // it, so this order must stay.
    int64_t paid = row ? WinAmount(PayTableFor(options_.type), row->category, coins_) * carried_.front() : 0;
    if (row)
        ++wins_[static_cast<std::size_t>(row->category)];
    paid += PayExtraHands();
    // Checked before Double Up can change vAmtPaid.
    if (s.round.vAmtPaid != paid)
        return QStringLiteral("the draw paid %1 where the pay table says %2").arg(s.round.vAmtPaid).arg(paid);
    if (auto fault = CheckEarnedMultipliers())
        return fault;
    if (auto fault = AnswerDoubleUp(paid))
        return fault;

    // From 100 credits after the top-up, a bet of 5 and 110 now, the round won 15, which must
    // equal the final paid amount.
    const int64_t won = s.vPoints - (afterAdding - roundBet_);
    if (won != s.round.vAmtPaid)
        return QStringLiteral("the credits grew by %1 on a win of %2").arg(won).arg(s.round.vAmtPaid);
    figures_.creditsWon += won;
    figures_.creditsWonSquared += double(won) * double(won);
    batchWon_ += won;
    if (++batchRounds_ == kReturnBatchRounds) {
        figures_.batchWins.push_back(batchWon_);
        batchWon_ = 0;
        batchRounds_ = 0;
    }
    figures_.handsWon = std::accumulate(wins_.begin(), wins_.end(), int64_t{0});
    if (auto fault = Messages())
        return fault;
    return CheckBetweenHands();
}

// Nothing when the text is not an unsigned number.
std::optional<uint64_t> ParseSeed(const QString& text)
{
    bool ok = false;
    const qulonglong seed = text.toULongLong(&ok);
    return ok ? std::optional<uint64_t>(seed) : std::nullopt;
}

}  // namespace

// A fault in Start is reported at round 0. The loop counts rounds and stops once the hands reach
// the request, so it may overshoot: 10 hands at 3 a round play 4 rounds and 12 hands.
std::variant<SoakFigures, SoakFault> RunSoak(const SoakOptions& options)
{
    SoakTable table(options);
    if (auto fault = table.Start())
        return SoakFault{0, *fault};
    for (int64_t round = 1; table.Figures().hands < options.hands; ++round)
        if (auto fault = table.PlayHand())
            return SoakFault{round, *fault};
    return table.Figures();
}

// Treats each round's win as one sample: the standard error of the mean win per round, as a share
// of the bet per round. With multipliers it uses batches instead, since each line's multiplier
// carries from one round into the next.
double ReturnStandardError(const SoakFigures& f)
{
    if (f.multipliers)
        return BatchReturnStandardError(f);
    const int64_t roundCount = f.hands / std::max(1, f.handsPerRound);
    // Needs at least two rounds and some credits bet, or the error is reported as 0.
    if (roundCount < 2 || f.creditsBet <= 0)
        return 0.0;
    const double rounds = double(roundCount);
    const double mean = double(f.creditsWon) / rounds;
    // Clamped at 0 so rounding cannot make the variance negative.
    const double variance = std::max(0.0, (f.creditsWonSquared - rounds * mean * mean) / (rounds - 1));
    const double betPerRound = double(f.creditsBet) / rounds;
    return std::sqrt(variance / rounds) / betPerRound;
}

// The sample variance of the batch wins, spread over the batches the whole run's rounds make,
// which may be fractional: R rounds in batches of B make R / B. The result is scaled by the bet
// per batch.
double BatchReturnStandardError(const SoakFigures& f)
{
    const auto batches = static_cast<double>(f.batchWins.size());
    const int64_t roundCount = f.hands / std::max(1, f.handsPerRound);
    if (batches < 2 || roundCount <= 0 || f.creditsBet <= 0)
        return 0.0;
    const double mean = std::accumulate(f.batchWins.begin(), f.batchWins.end(), 0.0) / batches;
    double squares = 0;
    for (const int64_t won : f.batchWins)
        squares += (double(won) - mean) * (double(won) - mean);
    // The spread of one batch, over the batches the whole run's rounds make.
    const double batchesPlayed = double(roundCount) / kReturnBatchRounds;
    const double betPerBatch = double(f.creditsBet) / batchesPlayed;
    return std::sqrt(squares / (batches - 1) / batchesPlayed) / betPerBatch;
}

// All cards are expected equally often, with the deck size minus one degrees of freedom. The sum
// is scaled by (cards - 1) / (cards - 5), which is 51/47 for 52 cards, because each deal's five
// cards are all different.
CardChiSquare NewDealChiSquare(const SoakFigures& f)
{
    const int cards = f.deckSize;
    const int jokers = cards - 52;
    const int firstCode = FirstCardOfDeck(jokers);
    const int lastCode = LastCardOfDeck(jokers);
    int64_t dealt = 0;
    for (int code = firstCode; code <= lastCode; ++code)
        dealt += f.newDealCards[static_cast<std::size_t>(code)];
    // With no cards dealt the statistic is 0.
    if (dealt == 0)
        return {0.0, cards - 1};
    const double expected = double(dealt) / cards;
    double sum = 0;
    for (int code = firstCode; code <= lastCode; ++code) {
        const double gap = double(f.newDealCards[static_cast<std::size_t>(code)]) - expected;
        sum += gap * gap / expected;
    }
    return {sum * (cards - 1) / (cards - 5), cards - 1};
}

QStringList SoakReport(const SoakOptions& options, const SoakFigures& f)
{
    // The return as a percentage of the credits bet, or 0 when nothing was bet.
    const double returned = f.creditsBet > 0 ? 100.0 * double(f.creditsWon) / double(f.creditsBet) : 0.0;
    QStringList lines = {
        QStringLiteral("game: %1").arg(GameTypeId(options.type)),
        QStringLiteral("seed: %1").arg(options.seed),
        QStringLiteral("hands: %1").arg(f.hands),
        QStringLiteral("hands a round: %1").arg(options.handsPerRound),
    };
    if (options.multipliers)
        lines += QStringLiteral("multipliers: on");
    lines += {
        QStringLiteral("hands won: %1").arg(f.handsWon),
        QStringLiteral("double ups taken: %1").arg(f.doubleUpsTaken),
        QStringLiteral("credits added: %1").arg(f.creditsAdded),
        QStringLiteral("credits bet: %1").arg(f.creditsBet),
        QStringLiteral("credits won: %1").arg(f.creditsWon),
        QStringLiteral("observed return: %1%").arg(returned, 0, 'f', 3),
    };
    if (options.bestHolds || options.multiplierHolds)
        lines += QStringLiteral("hands held the best way: %1").arg(f.bestHoldHands);
    const CardChiSquare cards = NewDealChiSquare(f);
    lines += QStringLiteral("cards chi-square %1 (%2 degrees of freedom)")
                 .arg(cards.statistic, 0, 'f', 2)
                 .arg(cards.degreesOfFreedom);
    // The standard error is reported only for perfect play.
    if (options.perfectPlay)
        lines += QStringLiteral("standard error of the return: %1%").arg(100.0 * ReturnStandardError(f), 0, 'f', 3);
    return lines;
}

int RunSoakCommand(const QStringList& arguments, QTextStream& out, QTextStream& err, const PerfectPlayer* perfect)
{
    const auto usage = [&] {
        err << "usage: quintaro-analyze soak GAME HANDS [--hands N] [--seed S] [--perfect-play] [--multipliers]  (GAME: "
            << BuiltInGameIds() << ")\n";
        return kBadArguments;
    };
    // The flags and --hands are removed first, so only "soak GAME HANDS" and an optional "--seed
    // S" are left.
    QStringList args = arguments;
    SoakOptions options;
    options.perfectPlay = args.removeAll(QStringLiteral("--perfect-play")) > 0;
    options.multipliers = args.removeAll(QStringLiteral("--multipliers")) > 0;
    if (options.perfectPlay && !perfect)
        return usage();
    if (const auto at = args.indexOf(QStringLiteral("--hands")); at >= 0) {
        const QString count = args.value(at + 1);
        // The --hands value must be present and accepted by HandsFromText as the same number.
        if (count.isEmpty() || HandsFromText(count) != count.toInt())
            return usage();
        options.handsPerRound = count.toInt();
        args.remove(at, 2);
    }
    if (args.size() != 3 && !(args.size() == 5 && args[3] == QLatin1String("--seed")))
        return usage();
    const auto type = GameTypeFromId(args[1]);
    bool handsOk = false;
    options.hands = args[2].toLongLong(&handsOk);
    // Without --seed a random seed is drawn; it is printed in the report and in every fault, so
    // the run can be replayed.
    const auto seed = args.size() == 5 ? ParseSeed(args[4]) : std::optional<uint64_t>(std::random_device{}());
    if (!type || !handsOk || options.hands < 1 || !seed)
        return usage();
    options.type = *type;
    options.seed = *seed;
    if (options.multipliers && !IsMultiplierLineCount(options.handsPerRound)) {
        err << "soak: multipliers are played on 3, 5 or 10 hands a round (--hands 3, 5 or 10)\n";
        return kBadArguments;
    }
    if (options.multipliers && !OffersMultipliers(*type)) {
        QStringList offering;
        for (GameType game : AllGameTypes())
            if (OffersMultipliers(game))
                offering += GameTypeId(game);
        err << "soak: " << args[1] << " does not offer multipliers (these do: " << offering.join(QStringLiteral(", "))
            << ")\n";
        return kBadArguments;
    }
    // Perfect multiplier play needs both the multiplier holds and the multiplier return.
    if (options.perfectPlay && options.multipliers && (!perfect->multiplierHolds || !perfect->multiplierReturn))
        return usage();
    if (options.perfectPlay) {
        options.bestHolds = perfect->bestHolds;
        if (options.multipliers)
            options.multiplierHolds = perfect->multiplierHolds;
    }

    QElapsedTimer clock;
    clock.start();
    const auto result = RunSoak(options);
    // At least one millisecond, so the rate never divides by zero.
    const double seconds = std::max<qint64>(clock.elapsed(), 1) / 1000.0;
    if (const auto* fault = std::get_if<SoakFault>(&result)) {
        err << "soak " << args[1] << ": rule broken at hand " << fault->hand << " (replay with --seed "
            << options.seed << "): " << fault->rule << "\n";
        return kBrokenRule;
    }
    const auto& figures = std::get<SoakFigures>(result);
    for (const QString& line : SoakReport(options, figures))
        out << line << "\n";
    out << "hands per second: " << qRound64(double(figures.hands) / seconds) << "\n";
    int status = 0;
    const CardChiSquare cards = NewDealChiSquare(figures);
    // The deck test runs for every kind of play, random play included.
    if (ChiSquareUpperTail(cards.statistic, cards.degreesOfFreedom) < kCardCheckTail) {
        err << "soak " << args[1] << ": the cards of new deals are uneven beyond chance (replay with --seed "
            << options.seed << ")\n";
        status = kBrokenRule;
    }
    if (!options.perfectPlay)
        return status;
    // Perfect play's wins measure what the game's deal really returns, beside its exact return.
    const double exact = options.multipliers ? perfect->multiplierReturn(options.type, options.handsPerRound)
                                             : perfect->returnRate(options.type);
    const double observed = double(figures.creditsWon) / double(figures.creditsBet);
    // The batch standard error needs two recorded batches.
    if (options.multipliers && figures.batchWins.size() < 2) {
        err << "soak " << args[1] << ": the return check needs at least " << 2 * kReturnBatchRounds
            << " rounds with multipliers\n";
        return kBrokenRule;
    }
    // The floor keeps a zero standard error from dividing by zero.
    const double deviations = (observed - exact) / std::max(ReturnStandardError(figures), 1e-12);
    out << "perfect-play return: " << QString::number(100.0 * exact, 'f', 3) << "%\n";
    out << "standard errors from it: " << QString::number(deviations, 'f', 2) << "\n";
    if (std::fabs(deviations) > kReturnCheckStandardErrors) {
        err << "soak " << args[1] << ": the return lies more than " << kReturnCheckStandardErrors
            << " standard errors from the perfect-play return (replay with --seed " << options.seed << ")\n";
        status = kBrokenRule;
    }
    return status;
}

}  // namespace qn
