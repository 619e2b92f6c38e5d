#pragma once
// Numbers typed by the player or read from files: the number at the start of the text, and the
// display formats the game uses.

#include <QString>
#include <QStringView>
#include <cstdint>

namespace qn {

// The number the text starts with: blanks are ignored, reading stops at the first character
// that cannot belong to the number, and a text without a number counts as 0.
double LeadingNumber(QStringView text);

// "###,###": thousands grouped with commas, no leading zeros; 0 is the empty text.
QString FormatHashGroups(int64_t value);
// "#,##0": thousands grouped with commas, at least one digit.
QString FormatThousands(int64_t value);

}  // namespace qn
