#pragma once
// Numbers typed by the player or read from files: the number at the start of the text, and the
// display formats the game uses: "#,##0", "###,###", "0.00" and "0.00%". Always comma thousands
// and a decimal point, whatever the user's locale, so saved reports read the same everywhere.

#include <QString>
#include <QStringView>
#include <cstdint>

namespace qn {

// The number the text starts with: blanks are ignored, reading stops at the first character
// that cannot belong to the number, and a text without a number counts as 0.
double LeadingNumber(QStringView text);

// "###,###": thousands grouped with commas, no leading zeros; 0 is the empty text.
QString FormatHashGroups(int64_t value);
// "#,##0": thousands grouped with commas, at least one digit; 1234 -> "1,234".
QString FormatThousands(int64_t value);
// "0.00": 3.456 -> "3.46".
QString FormatTwoDecimals(double value);
// "#,##0.00": 1234.5 -> "1,234.50".
QString FormatThousandsTwoDecimals(double value);
// "0.00%": the value times 100 with two decimals and a percent sign; 0.125 -> "12.50%".
QString FormatPercent(double value);

// "True" or "False", as game files and the settings store write a Boolean.
QString BooleanText(bool value);

}  // namespace qn
