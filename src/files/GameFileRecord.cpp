#include "files/GameFileRecord.h"

#include "files/GameFileHands.h"
#include "files/GameFileMistakes.h"
#include "files/GameFileMultipliers.h"
#include "files/GameFileScore.h"
#include "files/GameFileValues.h"
#include "play/DefaultCredits.h"
#include "play/Round.h"
#include "play/GameState.h"
#include "play/TrainerState.h"
#include "rules/Cards.h"
#include "rules/Deck.h"
#include "rules/GameError.h"
#include "rules/GameVariants.h"
#include "rules/TextNumbers.h"
#include "table/TableLayout.h"
#include "table/TableModel.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace qn {
namespace {

const QLatin1String kNoCards("0,0,0,0,0");

// The second Joker's code is a card only in a game whose deck has two Jokers.
std::optional<OneBased<int16_t, 5>> HandOf(QStringView value, std::optional<GameType> type)
{
    if (value == kNoCards)
        return std::nullopt;
    const auto texts = SplitHand(value);
    if (!texts)
        throw GameError(err::InvalidProcedureCall);
    OneBased<int16_t, 5> hand;
    for (int i = 1; i <= 5; ++i) {
        hand(i) = RoundToInteger16(LeadingNumber((*texts)(i)));
        if (!IsCardCode(hand(i)) || (hand(i) == kSecondJoker && (!type || (*type)->family->rules.jokers < 2)))
            throw GameError(err::Overflow);
    }
    return hand;
}

// No deal repeats a card, and a game deals only the cards of its deck (a Joker only where its
// family has one). A file of no known game is
// checked for repeats only: the table's own game then decides (files/GameFile.cpp).
bool CouldBeDealtIn(const OneBased<int16_t, 5>& hand, std::optional<GameType> type)
{
    for (int i = 1; i <= 5; ++i)
        if (std::count(hand.begin(), hand.end(), hand(i)) > 1)
            return false;
    return !type || std::all_of(hand.begin(), hand.end(), [&](int16_t code) { return Deck(*(*type)->family).Holds(code); });
}

// "Won 40" shows 40; a line that does not start with "Won" shows 0. Any win the PAID meter can
// show reads, so whatever a round paid and the writer stored comes back.
int64_t PaidOf(const QString& line)
{
    if (line.left(3).compare(QLatin1String("WON"), Qt::CaseInsensitive) != 0)
        return 0;
    const double paid = std::trunc(LeadingNumber(QStringView(line).mid(4)));
    if (!(paid >= 0 && paid <= static_cast<double>(kLargestPaidShown)))
        throw GameError(err::Overflow);
    return static_cast<int64_t>(paid);
}

// A game that pays four of a kind by rank or kicker counts those fours in the four-of-a-kind line:
// "4,1,0,2,7,3,0,0", the categories its family lists for the line, in that order. The line of a
// game that pays none of them holds one count, as it always has. Only the family's own list
// decides, so a category added for another family leaves these files as they were.
std::span<const HandCategory> FileFourCounts(GameType type)
{
    const std::span<const HandCategory> listed = type->family->fileFourCounts;
    const bool paysListed = std::any_of(type->rows.begin(), type->rows.end(), [&](const PayRow& row) {
        return row.category != FourOfAKind && std::find(listed.begin(), listed.end(), row.category) != listed.end();
    });
    return paysListed ? listed : std::span<const HandCategory>{};
}

QString SplitFourCountsText(std::span<const HandCategory> categories, const HandCounts& counts)
{
    QStringList numbers;
    for (const HandCategory category : categories)
        numbers << QString::number(counts[category]);
    return numbers.join(QLatin1Char(','));
}

// The categories a line counts: the list of the file's game's family, or for a file of no known
// game the first family list of the line's length.
std::span<const HandCategory> FourCountsOfLine(std::optional<GameType> type, qsizetype size)
{
    if (type)
        return (*type)->family->fileFourCounts;
    for (const GameVariant& game : AllGameVariants())
        if (std::ssize(game.family->fileFourCounts) == size)
            return game.family->fileFourCounts;
    return {};
}

HandCounts WithSplitFourCounts(HandCounts counts, const QString& line, std::optional<GameType> type)
{
    const QStringList numbers = line.split(QLatin1Char(','));
    const std::span<const HandCategory> categories = FourCountsOfLine(type, numbers.size());
    if (std::ssize(categories) != numbers.size())
        throw GameError(err::TypeMismatch);
    for (std::size_t i = 0; i < categories.size(); ++i)
        counts[categories[i]] = ToHandCount(numbers[static_cast<qsizetype>(i)]);
    return counts;
}

bool IsHeldText(const QString& line)
{
    return line.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0 ||
           line.compare(QLatin1String("HELD"), Qt::CaseInsensitive) == 0;
}

}  // namespace

QStringView KeyedValue(const QString& line)
{
    return QStringView(line).mid(9);
}

std::optional<OneBased<QStringView, 5>> SplitHand(QStringView value)
{
    OneBased<QStringView, 5> texts;
    for (int i = 1; i < 5; ++i) {
        const auto comma = value.indexOf(u',');
        if (comma < 0)
            return std::nullopt;
        texts(i) = value.left(comma);
        value = value.mid(comma + 1);
    }
    texts(5) = value;
    return texts;
}

GameFileRecord ParseGameFile(const QStringList& lines)
{
    // Empty lines after the last line of a version 1 file are no part of it.
    const bool version1 = lines.size() > kVersion1Lines &&
                          std::all_of(lines.begin() + kVersion1Lines, lines.end(), [](const QString& l) { return l.isEmpty(); });
    const auto count = version1 ? kVersion1Lines : lines.size();
    if (count < kVersion1Lines || (count > kVersion1Lines && count < kGameFileLines))
        throw GameError(err::InputPastEndOfFile);
    const auto line = [&](int n) -> const QString& { return lines.at(n - 1); };

    GameFileRecord r;
    r.gameType = GameTypeOfFileName(KeyedValue(line(1)));
    r.doubleUp = KeyedValue(line(2)) == QLatin1String("True");
    r.blueDeck = KeyedValue(line(3)) == QLatin1String("Blue");
    r.soundEffects = KeyedValue(line(4)) == QLatin1String("True");
    const int16_t points = RoundToInteger16(LeadingNumber(KeyedValue(line(5))));
    r.defaultPoints = points < kDefaultCreditAmounts.front() ? kStartingDefaultCredits : points;
    r.hand = HandOf(KeyedValue(line(6)), r.gameType);
    if (r.hand && !CouldBeDealtIn(*r.hand, r.gameType))
        throw GameError(err::InvalidProcedureCall);
    r.credits = LeadingWholeNumber(KeyedValue(line(7)));
    if (r.credits < 0)
        throw GameError(err::Overflow);
    r.amtPlayed = LeadingWholeNumber(line(8));
    r.amtAdded = LeadingWholeNumber(line(9));
    // Only the two states of play exist; anything else would leave the table stuck.
    r.gameState = ToInteger16(line(10));
    if (r.gameState != kNoHandInProgress && r.gameState != kDrawPending)
        throw GameError(err::Overflow);
    r.dealEnabled = ToBoolean(line(11));
    r.showsDeal = line(12) == QLatin1String("Deal");
    r.coinsBet = ToInteger16(line(13));
    if (r.coinsBet < 0 || r.coinsBet > kMaxCoins)
        throw GameError(err::Overflow);
    r.bet1Enabled = ToBoolean(line(14));
    r.paidShown = PaidOf(line(15));
    r.maxBetEnabled = ToBoolean(line(16));
    ToBoolean(line(17));  // unused, but a file whose line 17 is no Boolean is no game file
    r.handEnabled = ToBoolean(line(21));
    r.handsPlayed = LeadingWholeNumber(line(22));
    r.handsWon = LeadingWholeNumber(line(23));
    r.amtWon = LeadingWholeNumber(line(24));
    for (int i = 1; i <= 5; ++i)
        r.held(i) = IsHeldText(line(24 + i));
    if (count >= kGameFileLines) {
        HandCounts counts{};
        const bool splitFours = line(30 + FourOfAKind).contains(QLatin1Char(','));
        for (int i = 0; i < kClassicCategoryCount; ++i)
            if (!splitFours || i != FourOfAKind)
                counts[i] = ToHandCount(line(30 + i));
        r.handCounts = splitFours ? WithSplitFourCounts(counts, line(30 + FourOfAKind), r.gameType) : counts;
    }
    r.score = ParseScoreLines(lines);
    r.handsPerRound = ParseHandsLines(lines);
    r.lineMultipliers = ParseMultiplierLines(lines, r.handsPerRound);
    r.mistakes = ParseMistakeLines(lines);
    return r;
}

QStringList GameFileLinesOf(const GameState& s, const Table& t, const Menus& m, const TrainerState& trainer)
{
    const auto number = [](int64_t value) { return QString::number(value); };

    const GameType played = CurrentGameType(s.round);
    const QString gameName = GameFileName(played);
    QString hand = kNoCards;
    if (std::all_of(s.round.iHand.begin(), s.round.iHand.end(), [](int16_t code) { return IsCardCode(code); })) {
        QStringList codes;
        for (int16_t code : s.round.iHand)
            codes << number(code);
        hand = codes.join(QLatin1Char(','));
    }

    QStringList lines{
        QStringLiteral("GamePlay=") + gameName,
        QStringLiteral("DoubleUp=") + BooleanText(m.OptionsMenu_DoubleUp.checked),
        QStringLiteral("WhatDeck=") + (m.OptionsMenu_SelectDeck_BlueDeck.checked ? QStringLiteral("Blue")
                                                                                 : QStringLiteral("Red")),
        QStringLiteral("SoundEff=") + BooleanText(m.OptionsMenu_SoundEffects.checked),
        QStringLiteral("DefPoint=") + number(s.iDefaultPoints),
        QStringLiteral("CurrHand=") + hand,
        QStringLiteral("CurScore=") + number(s.vPoints),
        number(s.vAmtPlayed),
        number(s.vAmtAdded),
        number(s.round.iGameState),
        BooleanText(t.Deal.enabled),
        s.round.iGameState == kNoHandInProgress ? QStringLiteral("Deal") : QStringLiteral("Draw"),
        number(s.round.iCoinsBet),
        BooleanText(t.Bet1.enabled),
        QStringLiteral("Won ") + number(s.round.vAmtPaid),
        BooleanText(t.MaxBet.enabled),
        QStringLiteral("True"),
        QStringLiteral("Hold All"),
        QString(),
        QString(),
        BooleanText(t.Hold(1).enabled),
        number(s.vHandsPlayed),
        number(s.vHandsWon),
        number(s.vAmtWon),
    };
    for (bool held : s.round.bHeld)
        lines << BooleanText(held);
    for (int i = 0; i < kClassicCategoryCount; ++i)
        lines << HandCountText(s.udtHandCount[i]);
    if (const auto fours = FileFourCounts(played); !fours.empty())
        lines[30 + FourOfAKind - 1] = SplitFourCountsText(fours, s.udtHandCount);
    lines << ScoreLinesOf(trainer.score);
    lines << HandsLinesOf(s.round.iHandsPerRound);
    lines << MultiplierLinesOf(s.round);
    lines << MistakeLinesOf(trainer.mistakes);
    return lines;
}

}  // namespace qn
