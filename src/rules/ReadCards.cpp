#include "rules/ReadCards.h"

#include "rules/Cards.h"

#include <algorithm>
#include <vector>

namespace qn {

std::optional<int16_t> ParseCard(const QString& text)
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (isNumber)
        return IsCardCode(number) ? std::optional<int16_t>(static_cast<int16_t>(number)) : std::nullopt;

    for (int code = kJoker; code <= kLastCard; ++code)
        if (ShortCardName(code).compare(text, Qt::CaseInsensitive) == 0)
            return static_cast<int16_t>(code);
    return std::nullopt;
}

namespace {

constexpr int kHandSize = 5;

bool IsGap(QChar c) { return c.isSpace() || c == QLatin1Char(','); }

struct CardRead {
    int16_t code;
    qsizetype length;
};

// The spellings of a card: each of its short and shown ranks with each of its short and shown
// suits ("Th", "10h", "T♥", "10♥"); the Joker by its two names.
std::vector<QString> SpellingsOf(int code)
{
    const QString shortName = ShortCardName(code);
    const QString shownName = ShownCardName(code);
    if (code == kJoker)
        return {shortName, shownName};
    const QString ranks[] = {shortName.chopped(1), shownName.chopped(1)};
    const QString suits[] = {shortName.right(1), shownName.right(1)};
    std::vector<QString> spellings;
    for (const QString& rank : ranks)
        for (const QString& suit : suits)
            spellings.push_back(rank + suit);
    return spellings;
}

// The card spelt at the start of `text`, the longest spelling winning.
std::optional<CardRead> CardAtStart(QStringView text)
{
    std::optional<CardRead> best;
    for (int code = kJoker; code <= kLastCard; ++code)
        for (const QString& spelling : SpellingsOf(code))
            if (text.startsWith(spelling, Qt::CaseInsensitive) && (!best || spelling.size() > best->length))
                best = CardRead{static_cast<int16_t>(code), spelling.size()};
    return best;
}

QString Quoted(QStringView text) { return QLatin1Char('"') + text.toString() + QLatin1Char('"'); }

TypedHand Refused(const QString& error) { return TypedHand{std::nullopt, error}; }

}  // namespace

TypedHand ReadTypedHand(QStringView text, GameType type)
{
    std::vector<int16_t> cards;
    qsizetype at = 0;
    while (at < text.size()) {
        if (IsGap(text[at])) {
            ++at;
            continue;
        }
        qsizetype wordEnd = at;
        while (wordEnd < text.size() && !IsGap(text[wordEnd]))
            ++wordEnd;
        const QStringView rest = text.sliced(at, wordEnd - at);
        const auto card = CardAtStart(rest);
        if (!card) {
            // A word of its own is named whole; inside cards run together, the two letters where
            // reading stopped.
            const bool wholeWord = at == 0 || IsGap(text[at - 1]);
            return Refused(Quoted(wholeWord ? rest : rest.first(std::min<qsizetype>(2, rest.size())))
                           + QStringLiteral(" is not a card"));
        }
        if (card->code == kJoker && !type->family->rules.joker())
            return Refused(QStringLiteral("there is no Joker in %1").arg(GameTitle(type)));
        // Both Jokers are spelt alike: the second one typed is the deck's second Joker.
        int16_t code = card->code;
        if (code == kJoker && type->family->rules.jokers > 1 && std::ranges::count(cards, kJoker) == 1)
            code = kSecondJoker;
        for (int16_t earlier : cards)
            if (earlier == code)
                return Refused((IsJoker(code) ? QStringLiteral("the Joker") : ShownCardName(code))
                               + QStringLiteral(" is there twice"));
        cards.push_back(code);
        at += card->length;
    }
    if (cards.size() != kHandSize)
        return Refused(QStringLiteral("a hand is five cards, not %1").arg(cards.size()));
    FiveCards hand{};
    std::copy(cards.begin(), cards.end(), hand.begin());
    return TypedHand{hand, {}};
}

}  // namespace qn
