#include "stats/NumberFormat.h"

namespace qn {

QString FormatGrouped(int64_t value)
{
    // Work on the magnitude as unsigned so the most negative value has one too.
    const bool negative = value < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const QString digits = QString::number(magnitude);
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 1);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += QLatin1Char(',');
        grouped += digits.at(i);
    }
    return negative ? QLatin1Char('-') + grouped : grouped;
}

QString FormatTwoDecimals(double value)
{
    // QString::number ignores the locale: always a point.
    QString text = QString::number(value, 'f', 2);
    if (text == QLatin1String("-0.00"))
        text.remove(0, 1);
    return text;
}

QString FormatPercent(double value)
{
    return FormatTwoDecimals(value * 100.0) + QLatin1Char('%');
}

}  // namespace qn
