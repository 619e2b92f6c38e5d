#include "files/GameFileHands.h"

#include "rules/GameError.h"
#include "table/TableModel.h"

#include <QRegularExpression>
#include <algorithm>

namespace qn {
namespace {

const QString kHands = QStringLiteral("Hands=");

}  // namespace

QStringList HandsLinesOf(int16_t hands)
{
    if (hands <= 1)
        return {};
    return {kHands + QString::number(hands)};
}

int16_t ParseHandsLines(const QStringList& lines)
{
    const auto line = std::find_if(lines.begin() + std::min<qsizetype>(kScoredGameFileLines, lines.size()), lines.end(),
                                   [](const QString& l) { return l.startsWith(kHands); });
    if (line == lines.end())
        return 1;
    static const QRegularExpression kCount(QStringLiteral("^[0-9]{1,3}$"));
    const QString value = line->mid(kHands.size());
    if (!kCount.match(value).hasMatch())
        throw GameError(err::TypeMismatch);
    const int hands = value.toInt();
    if (std::find(kHandCounts.begin(), kHandCounts.end(), hands) == kHandCounts.end())
        throw GameError(err::Overflow);
    return static_cast<int16_t>(hands);
}

}  // namespace qn
