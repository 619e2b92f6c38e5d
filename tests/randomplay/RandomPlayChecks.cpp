/*
 * Checks the engine and the table against the model random play keeps beside them after each step.
 * Observe takes the engine's figures before a step, and ConservationFault, DrawFault and
 * RoundEndFault compare the figures after it with those and with the model. ConservationFault
 * moves the model's bank and cashed-out credits, and DrawFault records the round's pay and moves
 * the lines' multipliers on through ScoreModelLines. SnapshotOf renders a game as lines, so
 * DifferenceBetween can compare a game before saving with the same game reopened. Each check
 * returns the broken rule as text, or nothing.
 */
#include "randomplay/RandomPlayChecks.h"

#include "randomplay/RandomPlayMultipliers.h"
#include "play/AddCredits.h"
#include "play/Round.h"
#include "rules/Cards.h"
#include "rules/HandEvaluator.h"
#include "support/TestGame.h"
#include "table/GameMenus.h"
#include "table/TableLayout.h"

#include <QRegularExpression>
#include <algorithm>

namespace qn::test {
namespace {

// The counts a game's file keeps: the classic hands, and where the game pays fours by rank or
// kicker, the ones its family's files list. (Fours counted on another family's game stay in the
// statistics but not in this game's file, whose shape stays that of its family's files.)
QString CountsText(const HandCounts& counts, GameType type)
{
    const auto rows = PayRowsOf(type);
    // The game splits fours only when one of its pay rows has a category past the classic ones.
    const bool splitFours = std::any_of(rows.begin(), rows.end(),
                                        [](const PayRow& row) { return row.category >= kClassicCategoryCount; });
    QStringList numbers;
    for (int i = 0; i < kClassicCategoryCount; ++i)
        numbers << QString::number(counts[static_cast<std::size_t>(i)]);
    // Such a game's list has the classic counts followed by each extra category its family's file
    // lists.
    if (splitFours)
        for (const HandCategory category : type->family->fileFourCounts)
            if (category >= kClassicCategoryCount)
                numbers << QString::number(counts[static_cast<std::size_t>(category)]);
    return numbers.join(QLatin1Char(','));
}

QString GameIdChecked(const Game& game)
{
    // A menu with no game checked shows as "(none)", so the snapshot still differs from a checked
    // game's.
    const auto checked = CheckedGameType(game.menus, AllGameTypes());
    return checked ? GameTypeId(*checked) : QStringLiteral("(none)");
}

}  // namespace

Observation Observe(Game& game, std::size_t messages)
{
    const GameState& s = game.state;
    // An offer and a Double Up under way both count as Double Up. The bank is read from the host,
    // so cash outs and additions can be measured against it.
    return {messages, s.round.iGameState, s.bDoubleUpOffer || s.bDoubleUpPlay, s.vPoints, s.vAmtAdded,
            s.vAmtPlayed, s.vAmtWon, ReadBankBalance(game.host)};
}

bool RoundIsOpen(const GameState& s)
{
    return s.round.iGameState == kDrawPending || s.bDoubleUpOffer || s.bDoubleUpPlay;
}

GameSnapshot SnapshotOf(const Game& game, bool withPaid)
{
    const GameState& s = game.state;
    const Table& t = game.table;
    // The lines are compared by position, so their order must be the same in every snapshot.
    GameSnapshot lines{
        QStringLiteral("game %1").arg(GameIdChecked(game)),
        QStringLiteral("credits %1").arg(s.vPoints),
        QStringLiteral("played %1, added %2, won %3").arg(s.vAmtPlayed).arg(s.vAmtAdded).arg(s.vAmtWon),
        QStringLiteral("hands played %1, won %2").arg(s.vHandsPlayed).arg(s.vHandsWon),
        QStringLiteral("state %1, coins %2").arg(s.round.iGameState).arg(s.round.iCoinsBet),
        QStringLiteral("hands a round %1").arg(s.round.iHandsPerRound),
        QStringLiteral("counts %1").arg(CountsText(s.udtHandCount, CurrentGameType(game.state.round))),
        withPaid ? QStringLiteral("CREDITS %1, PAID %2").arg(CreditsShown(t), PaidShown(t))
                 : QStringLiteral("CREDITS %1").arg(CreditsShown(t)),
        QStringLiteral("score %1 decisions, %2 mistakes")
            .arg(game.trainer.score.decisions)
            .arg(game.trainer.score.mistakes),
    };
    // The cards and COINS are kept only while a draw is pending. Each card is its number with H
    // appended when held.
    if (s.round.iGameState == kDrawPending) {
        QStringList cards;
        for (int i = 1; i <= 5; ++i)
            cards << QStringLiteral("%1%2").arg(s.round.iHand(i)).arg(s.round.bHeld(i) ? QStringLiteral("H") : QString());
        // Between rounds COINS shows the last round's bet, which is no bet any more.
        lines << QStringLiteral("hand %1, COINS %2").arg(cards.join(QLatin1Char(' '))).arg(t.Coins.picture - pic::DigitZero);
    }
    // A saved table's name is one name in any letter case, and a mistake on a version saved over
    // is a mistake on the table of that name; the mistakes of a deleted table go with it.
    for (const TrainerMistake& m : game.trainer.mistakes)
        if (SavedName(m.type).isEmpty() || SavedGameNamed(SavedName(m.type)))
            lines << QStringLiteral("mistake on %1 held %2").arg(GameTypeId(m.type).toLower()).arg(m.held);
    return lines;
}

std::optional<QString> DifferenceBetween(const GameSnapshot& before, const GameSnapshot& after)
{
    // QStringList::value gives a default QString past the end, so a longer snapshot differs at its
    // first extra line.
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i)
        if (before.value(i) != after.value(i))
            return QStringLiteral("\"%1\" became \"%2\"").arg(before.value(i), after.value(i));
    return std::nullopt;
}

std::optional<QString> MessageFault(const std::vector<ShownMessage>& messages, std::size_t from)
{
    // Matches text opening with digits, a colon and a space, such as "42: …". It is static so it
    // is compiled once.
    static const QRegularExpression errorNumber(QStringLiteral("^\\d+: "));
    for (std::size_t i = from; i < messages.size(); ++i) {
        const ShownMessage& m = messages[i];
        // Only messages from index `from` on are checked. Blank text or title, a leading error
        // number or either phrase is a fault, and "not a valid" is matched in any case.
        if (m.text.trimmed().isEmpty() || m.title.trimmed().isEmpty() || errorNumber.match(m.text).hasMatch() ||
            m.text.contains(QLatin1String("Invalid parameter")) || m.text.contains(QLatin1String("not a valid"), Qt::CaseInsensitive))
            return QStringLiteral("the message \"%1\" (%2)").arg(m.text, m.title);
    }
    return std::nullopt;
}

std::optional<QString> MeterFault(const Game& game)
{
    const GameState& s = game.state;
    const QString credits = CreditsShown(game.table);
    // QString::toLongLong gives 0 for text that does not parse.
    if (credits.toLongLong() != s.vPoints)
        return QStringLiteral("CREDITS shows %1 where the credits are %2").arg(credits).arg(s.vPoints);
    // The COINS digit is its picture's offset from DigitZero. It is compared only while a draw is
    // pending.
    if (s.round.iGameState == kDrawPending && game.table.Coins.picture - pic::DigitZero != s.round.iCoinsBet)
        return QStringLiteral("COINS shows %1 where %2 are bet").arg(game.table.Coins.picture - pic::DigitZero).arg(s.round.iCoinsBet);
    return std::nullopt;
}

std::optional<QString> PaidMeterFault(const Game& game)
{
    const QString paid = PaidShown(game.table);
    if (paid.toLongLong() != game.state.round.vAmtPaid)
        return QStringLiteral("PAID shows %1 where %2 was paid").arg(paid).arg(game.state.round.vAmtPaid);
    return std::nullopt;
}

std::optional<QString> ConservationFault(Game& game, RandomPlayModel& model, const Observation& before)
{
    const GameState& s = game.state;
    const int64_t bank = ReadBankBalance(game.host);
    const int64_t bankChange = bank - before.bank;
    // A grown bank must be a cash out. For example, with 250 credits before, the bank gains 250,
    // the credits go to 0 and leftGame rises by 250.
    if (bankChange > 0) {
        // A cash out takes every credit to the bank.
        if (s.vPoints != 0 || bankChange != before.points)
            return QStringLiteral("the bank grew by %1 while the credits went from %2 to %3")
                .arg(bankChange).arg(before.points).arg(s.vPoints);
        model.leftGame += bankChange;
    } else if (bankChange < 0 && (s.vPoints - before.points != -bankChange || s.vAmtAdded - before.amtAdded != -bankChange)) {
        return QStringLiteral("%1 credits left the bank while the credits grew by %2 and the added credits by %3")
            .arg(-bankChange).arg(s.vPoints - before.points).arg(s.vAmtAdded - before.amtAdded);
    }
    // A check that fails returns before this, so the model's bank moves only on a step that
    // passes.
    model.bank += bankChange;
    const int64_t added = s.vAmtAdded - before.amtAdded;
    // Credits added from anywhere but the bank must raise the meter by the same amount.
    if (bankChange == 0 && added != 0 && s.vPoints - before.points != added)
        return QStringLiteral("%1 credits were counted as added while the meter grew by %2")
            .arg(added).arg(s.vPoints - before.points);
    // The coins of a round are counted as played, and its win as won, when the round ends.
    const int64_t betNotDealt = model.roundOpen ? int64_t{s.round.iCoinsBet} * model.roundCoinCost : 0;
    // For example, added 100 + won 20 − played 30 − cashed out 0 − bet 15 gives 75, which must
    // equal the credits.
    const int64_t balance = s.vAmtAdded + s.vAmtWon - s.vAmtPlayed - model.leftGame - betNotDealt;
    if (balance != s.vPoints)
        return QStringLiteral("added %1 + won %2 - played %3 - cashed out %4 - bet %5 is %6, but the credits are %7")
            .arg(s.vAmtAdded).arg(s.vAmtWon).arg(s.vAmtPlayed).arg(model.leftGame).arg(betNotDealt).arg(balance).arg(s.vPoints);
    return std::nullopt;
}

std::optional<QString> DrawFault(const Game& game, RandomPlayModel& model)
{
    const GameState& s = game.state;
    if (!model.dealtOn)
        return QStringLiteral("a draw with no deal seen");
    const GameType type = *model.dealtOn;
    const int coins = model.roundCoins;
    if (static_cast<int>(s.round.hands.size()) != model.hands)
        return QStringLiteral("%1 hands were drawn in a round of %2").arg(s.round.hands.size()).arg(model.hands);
    if (s.round.hands.front().hand.cards != HandOnTable(s.round).cards)
        return QStringLiteral("the round's first hand is not the hand on the table");
    std::vector<FiveCards> hands{HandOnTable(s.round).cards};
    for (const PlayedHand& h : ExtraHandsOf(s.round))
        hands.push_back(h.hand.cards);
    std::vector<std::optional<HandCategory>> categories;
    for (const FiveCards& cards : hands) {
        // A rank that has no pay row on the game the round was dealt on gives no category and pays
        // nothing.
        const auto row = PayRowFor(type, EvaluateHand(cards, type->family->rules).rank);
        categories.push_back(row ? std::optional(row->category) : std::nullopt);
    }
    const std::vector<int> multipliers = ScoreModelLines(model, type, categories);
    int64_t expected = 0;
    QStringList lines;
    for (std::size_t line = 0; line < categories.size(); ++line) {
        // For example, a win of 40 on a line carrying 2 and a win of 5 on a line carrying 1 expect
        // 85, reported as "40 x 2 + 5 x 1".
        const int64_t win = categories[line] ? WinAmount(PayTableFor(type), *categories[line], coins) : 0;
        expected += win * multipliers[line];
        if (win > 0)
            lines << QStringLiteral("%1 x %2").arg(win).arg(multipliers[line]);
    }
    if (s.round.vAmtPaid != expected)
        return QStringLiteral("the draw paid %1 where the pays of %2 say %3 (%4)")
            .arg(s.round.vAmtPaid)
            .arg(GameTypeId(type))
            .arg(expected)
            .arg(lines.join(QStringLiteral(" + ")));
    // Kept only when the draw matched, since RoundEndFault doubles this figure to check the Double
    // Up.
    model.roundPaid = expected;
    return std::nullopt;
}

std::optional<QString> RoundEndFault(const Game& game, const RandomPlayModel& model)
{
    const GameState& s = game.state;
    // The credits played since the round's first coin must equal coins × coin cost.
    if (s.vAmtPlayed - model.roundPlayedStart != int64_t{model.roundCoins} * model.roundCoinCost)
        return QStringLiteral("a round of %1 coins on %2 hands at %3 credits a coin cost %4 credits")
            .arg(model.roundCoins).arg(model.hands).arg(model.roundCoinCost).arg(s.vAmtPlayed - model.roundPlayedStart);
    // Each Double Up won doubles the win. For example, a draw pay of 40 doubles to 80 and then
    // 160, so a final 160 passes and a final 120 fails. A final 0 (a loss) passes, while a final
    // below the draw pay, or a win after a draw pay of 0, fails.
    int64_t doubled = model.roundPaid;
    while (doubled > 0 && doubled < s.round.vAmtPaid)
        doubled *= 2;
    if (s.round.vAmtPaid != 0 && s.round.vAmtPaid != doubled)
        return QStringLiteral("a win of %1 ended as %2").arg(model.roundPaid).arg(s.round.vAmtPaid);
    // The credits won since the round was paid must equal the final pay, after any Double Up.
    if (s.vAmtWon - model.roundWonStart != s.round.vAmtPaid)
        return QStringLiteral("the round paid %1 but %2 was counted as won").arg(s.round.vAmtPaid).arg(s.vAmtWon - model.roundWonStart);
    // A losing round after a file read with coins bet leaves the file's win on PAID, so the meter
    // is not compared.
    if (model.paidFromFile && s.round.vAmtPaid == 0)
        return std::nullopt;
    return PaidMeterFault(game);
}

}  // namespace qn::test
