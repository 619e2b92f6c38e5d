#include "rules/TextNumbers.h"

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
    // Work on the magnitude as unsigned so the most negative value has one too.
    const bool negative = value < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    QString digits = QString::number(magnitude);
    for (auto i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return negative ? QLatin1Char('-') + digits : digits;
}

QString FormatTwoDecimals(double value)
{
    // QString::number ignores the locale: always a point.
    QString text = QString::number(value, 'f', 2);
    if (text == QLatin1String("-0.00"))
        text.remove(0, 1);
    return text;
}

QString FormatThousandsTwoDecimals(double value)
{
    QString text = FormatTwoDecimals(value);
    const auto digitsStart = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const auto point = text.indexOf(QLatin1Char('.'));
    for (auto i = (point < 0 ? text.size() : point) - 3; i > digitsStart; i -= 3)
        text.insert(i, QLatin1Char(','));
    return text;
}

QString FormatPercent(double value)
{
    return FormatTwoDecimals(value * 100.0) + QLatin1Char('%');
}

QString BooleanText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString FormatHashGroups(int64_t value)
{
    return value == 0 ? QString() : FormatThousands(value);
}

}  // namespace qn
