/*
 * Turns the analyser's command line into results. RunAnalyzer picks a subcommand by the first word
 * and passes on the whole list, so each subcommand counts that word in its argument sizes. Rank
 * and Frequencies first read the game with ReadGameType, and Rank then reads five cards with
 * ReadDeal; each reader writes one error line and returns nothing, which the callers turn into
 * exit status 2. Frequencies gets its counts from DealFrequencies, which ranks every five-card
 * subset of the deck once with the game's own evaluator, and the soak word goes on to the soak
 * runner.
 */
#include "tools/HandAnalyzer.h"

#include "rules/Cards.h"
#include "rules/ReadCards.h"
#include "tools/Soak.h"

#include <QSet>
#include <QTextStream>

namespace qn {

std::optional<GameType> ReadGameType(const QString& text, QTextStream& err)
{
    const auto type = GameTypeFromId(text);
    if (!type)
        err << "unknown game \"" << text << "\" (expected one of " << BuiltInGameIds() << ")\n";
    return type;
}

std::optional<FiveCards> ReadDeal(const QStringList& texts, GameType type, QTextStream& err)
{
    if (texts.size() != 5) {
        err << "a hand is exactly five cards\n";
        return std::nullopt;
    }
    FiveCards hand{};
    // Holds codes after the second-Joker remap, so the duplicate test compares real cards, not
    // spellings.
    QSet<int16_t> seen;
    for (int i = 0; i < 5; ++i) {
        const QString& text = texts.at(i);
        auto card = ParseCard(text);
        if (!card) {
            err << "unknown card \"" << text << "\"\n";
            return std::nullopt;
        }
        // `type` must name a game here; a Joker card is refused outright when the family's rules
        // deal none.
        if (IsJoker(*card) && !type->family->rules.joker()) {
            err << "the Joker is only dealt in games with a Joker\n";
            return std::nullopt;
        }
        // With two Jokers, the first Joker text stays kJoker and the next becomes kSecondJoker. A
        // third becomes kSecondJoker again and is refused as given twice; with one Joker the
        // second copy is refused the same way.
        if (*card == kJoker && seen.contains(kJoker) && type->family->rules.jokers > 1)
            *card = kSecondJoker;  // both Jokers are spelt alike
        if (seen.contains(*card)) {
            err << "card \"" << text << "\" is given twice\n";
            return std::nullopt;
        }
        seen.insert(*card);
        hand[static_cast<std::size_t>(i)] = *card;
    }
    return hand;
}

RankCounts DealFrequencies(GameType type)
{
    const HandRules& rules = type->family->rules;
    // The deck's card codes run from low to high, Jokers included for the family's Joker count.
    const int16_t low = FirstCardOfDeck(rules.jokers);
    const int16_t high = LastCardOfDeck(rules.jokers);
    RankCounts counts{};
    FiveCards hand{};
    // Strictly rising codes a < b < c < d < e visit each five-card subset exactly once, with its
    // cards in ascending code order.
    for (int16_t a = low; a <= high; ++a)
        for (int16_t b = a + 1; b <= high; ++b)
            for (int16_t c = b + 1; c <= high; ++c)
                for (int16_t d = c + 1; d <= high; ++d)
                    for (int16_t e = d + 1; e <= high; ++e) {
                        hand = {a, b, c, d, e};
                        // The rank code is used directly as the index, so it has to lie below
                        // kRankCodeCount.
                        ++counts[static_cast<std::size_t>(
                            EvaluateHand(hand, rules).rank)];
                    }
    return counts;
}

namespace {

// Exit status for any usage or input error; success is 0.
constexpr int kBadInput = 2;

int Usage(QTextStream& err)
{
    err << "usage: quintaro-analyze games | "
           "quintaro-analyze rank GAME CARD CARD CARD CARD CARD | "
           "quintaro-analyze deal-frequencies GAME | "
           "quintaro-analyze holds GAME CARD CARD CARD CARD CARD [--coins N] [--pays P,P,...] [--detail] | "
           "quintaro-analyze return GAME [--coins N] [--pays P,P,...] | "
           "quintaro-analyze return GAME --lines 3|5|10 --multipliers [--pays P,P,...] | "
           "quintaro-analyze strategy GAME [--tier beginner|standard|expert] [--hold CARD CARD CARD CARD CARD] "
           "[--coins N] [--pays P,P,...] | "
           "quintaro-analyze strategy [GAME] --goals [--coins N] [--pays P,P,...] | "
           "quintaro-analyze ruin GAME CREDITS HANDS [--coins N] [--pays P,P,...]  (GAME: "
        << BuiltInGameIds() << ")\n";
    return kBadInput;
}

int Rank(const QStringList& args, QTextStream& out, QTextStream& err)
{
    // Seven words: the command word, the game and five cards.
    if (args.size() != 7) {
        err << "rank needs a game and exactly five cards\n";
        return kBadInput;
    }
    const auto type = ReadGameType(args.at(1), err);
    if (!type)
        return kBadInput;
    const auto hand = ReadDeal(args.mid(2), *type, err);
    if (!hand)
        return kBadInput;
    out << EvaluateHand(*hand, (*type)->family->rules).rank << "\n";
    return 0;
}

int Frequencies(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 2) {
        err << "deal-frequencies needs exactly one game\n";
        return kBadInput;
    }
    const auto type = ReadGameType(args.at(1), err);
    if (!type)
        return kBadInput;
    const RankCounts counts = DealFrequencies(*type);
    // The split four-of-a-kind codes only where the family makes them.
    const std::size_t codes = (*type)->family->rules.splitFours() ? counts.size() : rank::NaturalRoyalFlush + 1;
    int64_t total = 0;
    for (std::size_t code = 0; code < codes; ++code) {
        out << code << " " << counts[code] << "\n";
        total += counts[code];
    }
    out << "total " << total << "\n";
    return 0;
}

}  // namespace

int RunAnalyzer(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.isEmpty())
        return Usage(err);
    const QString command = args.first();
    if (command == QLatin1String("rank"))
        return Rank(args, out, err);
    if (command == QLatin1String("deal-frequencies"))
        return Frequencies(args, out, err);
    if (command == QLatin1String("soak"))
        return RunSoakCommand(args, out, err);
    err << "unknown command \"" << command << "\"\n";
    // Usage also returns kBadInput; its value is dropped because the status is returned directly.
    Usage(err);
    return kBadInput;
}

}  // namespace qn
