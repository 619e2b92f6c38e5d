#include "engine/TextNumbers.h"

#include <cmath>

namespace qn {

double LeadingNumber(QStringView text)
{
    QString number;
    bool digitsSeen = false, pointSeen = false, exponentSeen = false;
    for (QChar c : text) {
        if (c.isSpace())
            continue;
        const bool signAllowed = number.isEmpty() || (exponentSeen && number.back().toUpper() == u'E');
        if ((c == u'-' || c == u'+') && signAllowed)
            number += c;
        else if (c.isDigit() && c.unicode() < 128) {
            number += c;
            digitsSeen = true;
        } else if (c == u'.' && !pointSeen && !exponentSeen) {
            number += c;
            pointSeen = true;
        } else if ((c == u'e' || c == u'E') && digitsSeen && !exponentSeen) {
            number += c;
            exponentSeen = true;
        } else
            break;
    }
    // Drop a dangling exponent or sign so "12e" reads as 12.
    while (!number.isEmpty() && !number.back().isDigit() && number.back() != u'.')
        number.chop(1);
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QString FormatThousands(int64_t value)
{
    QString digits = QString::number(value < 0 ? -value : value);
    for (auto i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

QString FormatHashGroups(int64_t value)
{
    return value == 0 ? QString() : FormatThousands(value);
}

}  // namespace qn
