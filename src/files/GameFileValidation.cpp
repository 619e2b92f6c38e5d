#include "files/GameFile.h"
#include "files/GameFileHands.h"
#include "files/GameFileLines.h"
#include "files/GameFileRecord.h"
#include "files/GameFileScore.h"
#include "files/GameFileValues.h"
#include "play/BusyPointer.h"
#include "play/DefaultCredits.h"
#include "table/TableModel.h"
#include "rules/Cards.h"
#include "rules/GameError.h"
#include "rules/TextNumbers.h"

#include <QBuffer>
#include <QFile>
#include <algorithm>
#include <iterator>

namespace qn {
namespace {

bool IsOneOf(QStringView value, std::initializer_list<const char*> words)
{
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return value == QLatin1String(w); });
}

// Lines 10 and 13 must be 16-bit integers and lines 11, 14, 16, 17 and 21 Booleans; the other
// lines up to 29 only have to be there.
void ConvertCheckedLines(const QStringList& lines)
{
    for (int n : {10, 13})
        ToInteger16(lines.at(n - 1));
    for (int n : {11, 14, 16, 17, 21})
        ToBoolean(lines.at(n - 1));
}

// The amounts Change Default offers.
bool IsDefaultAmount(QStringView value)
{
    return IsDefaultCreditAmount(RoundToInteger16(LeadingNumber(value)));
}

bool IsHandOfCards(QStringView value)
{
    const auto texts = SplitHand(value);
    if (!texts)
        return false;
    return std::all_of(texts->begin(), texts->end(), [](QStringView text) {
        const double code = LeadingNumber(text);
        return (code >= 0 && code <= kLastCard) || code == kSecondJoker;
    });
}

}  // namespace

bool IsValidGameFileLines(const QStringList& lines)
{
    if (lines.size() < kVersion1Lines)
        return false;
    try {
        ConvertCheckedLines(lines);
        ParseScoreLines(lines);  // the reader refuses a bad score, so the check does too
        const auto value = [&](int n) { return KeyedValue(lines.at(n - 1)); };
        const bool valuesKnown = IsOneOf(value(2), {"False", "True"}) && IsOneOf(value(3), {"Red", "Blue"}) &&
                                 IsOneOf(value(4), {"False", "True"}) && GameTypeOfFileName(value(1)).has_value() &&
                                 IsDefaultAmount(value(5)) && IsHandOfCards(value(6));  // line 7 passes whatever it holds
        if (!valuesKnown)
            return false;
        ParseGameFile(lines);  // what passes must also read: the reader refuses by throwing
        return true;
    } catch (const GameError&) {
        return false;
    }
}

bool IsValidGameFileText(const QByteArray& content)
{
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    return IsValidGameFileLines(ReadGameFileLines(buffer, kLongestGameFileLines));
}

QString MissingPayTableOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = ReadGameFileLines(file, 1);
    if (lines.isEmpty())
        return {};
    const QStringView name = KeyedValue(lines.front());
    const QLatin1String prefix(kSavedFilePrefix);
    if (!name.startsWith(prefix) || GameTypeOfFileName(name))
        return {};
    return name.mid(prefix.size()).toString();
}

bool IsValidGameFile(Table& table, const QString& path)
{
    const BusyPointer busy(table);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return IsValidGameFileLines(ReadGameFileLines(file, kLongestGameFileLines));
}

}  // namespace qn
