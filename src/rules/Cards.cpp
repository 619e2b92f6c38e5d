#include "rules/Cards.h"

#include "rules/GameError.h"

namespace qn {

int CardPicture(int code, int deckBase, int wildOffset)
{
    if (!IsCardCode(code))
        throw GameError(err::SubscriptOutOfRange);
    if (IsJoker(code))
        return deckBase + 53;
    if (IsDeuce(code))
        return deckBase + wildOffset + code;
    return deckBase + code;
}

namespace {

// Index of a card's face value (Ace first) and of its suit, for codes 1..52.
int FaceIndex(int code) { return FaceValue(code) - 1; }
int SuitIndex(int code) { return (code - 1) / 13; }
bool IsSuitedCard(int code) { return IsCardCode(code) && !IsJoker(code); }

}  // namespace

QString ShortCardName(int code)
{
    if (IsJoker(code))
        return QStringLiteral("Jk");
    if (!IsSuitedCard(code))
        return {};
    static const char kFaces[] = "A23456789TJQK";
    static const char kSuits[] = "hdcs";
    return QString(QLatin1Char(kFaces[FaceIndex(code)])) + QLatin1Char(kSuits[SuitIndex(code)]);
}

QString SpokenCardName(int code)
{
    if (IsJoker(code))
        return QStringLiteral("Joker");
    if (!IsSuitedCard(code))
        return {};
    static const char* const kFaces[] = {"Ace", "Two", "Three", "Four", "Five", "Six", "Seven",
                                         "Eight", "Nine", "Ten", "Jack", "Queen", "King"};
    static const char* const kSuits[] = {"Hearts", "Diamonds", "Clubs", "Spades"};
    return QStringLiteral("%1 of %2")
        .arg(QLatin1String(kFaces[FaceIndex(code)]), QLatin1String(kSuits[SuitIndex(code)]));
}

QString ShownCardName(int code)
{
    if (IsJoker(code))
        return QStringLiteral("Joker");
    if (!IsSuitedCard(code))
        return {};
    static const char* const kFaces[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static const char16_t kSuits[] = {u'\u2665', u'\u2666', u'\u2663', u'\u2660'};  // hearts, diamonds, clubs, spades
    return QString::fromLatin1(kFaces[FaceIndex(code)]) + QChar(kSuits[SuitIndex(code)]);
}

}  // namespace qn
