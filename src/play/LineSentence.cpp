#include "play/LineSentence.h"

#include <QRegularExpression>
#include <array>

namespace qn {
namespace {

const QString kDrawFive = QStringLiteral("discard everything");

// Hands named in the singular take "a"; "three of a kind", "two pair", "4 to …" and the named
// cards ("KQJ unsuited", "an ace alone") read without one.
bool TakesArticle(const QString& words)
{
    static const std::array<QRegularExpression, 1> kSingleHands{
        QRegularExpression(QStringLiteral("^(royal flush|straight flush|full house|flush|straight|pair|high pair|low pair)\\b"))};
    return kSingleHands[0].match(words).hasMatch();
}

// "No deuce" → "With no deuce", "2 deuces" → "With 2 deuces", "Joker" → "With the Joker",
// "2 Jokers" → "With 2 Jokers".
QString SectionPhrase(const QString& section)
{
    if (section == QLatin1String("No Joker"))
        return QStringLiteral("Without the Joker");
    if (section == QLatin1String("Joker"))
        return QStringLiteral("With the Joker");
    return QStringLiteral("With ") + section.left(1).toLower() + section.mid(1);
}

}  // namespace

QString LineSentence(const QString& lineWords)
{
    static const QRegularExpression kSection(QStringLiteral("^(No deuce|\\d deuces?|Joker|No Joker|\\d Jokers): (.*)$"));
    QString section;
    QString words = lineWords;
    if (const auto match = kSection.match(lineWords); match.hasMatch()) {
        section = match.captured(1);
        words = match.captured(2);
    }
    QString sentence;
    if (words == kDrawFive) {
        sentence = QStringLiteral("Draw five new cards");
    } else {
        words.replace(kDrawFive, QStringLiteral("draw five new cards"));
        sentence = QStringLiteral("Hold ") + (TakesArticle(words) ? QStringLiteral("a ") : QString()) + words;
    }
    if (section.isEmpty())
        return sentence;
    return SectionPhrase(section) + QStringLiteral(", ") + sentence.left(1).toLower() + sentence.mid(1);
}

}  // namespace qn
