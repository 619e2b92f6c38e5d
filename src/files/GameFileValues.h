#pragma once
// How single values of a game file are converted, both ways. A failed conversion raises a
// GameError: 13 (Type mismatch) for text that is no value of the kind, 6 (Overflow) for a number
// outside its range.

#include <QString>
#include <QStringView>
#include <cstdint>

namespace qn {

// A 16-bit integer as the classic conversion takes it: blanks around, an optional sign, digits
// with an optional fraction and exponent. A fraction rounds, halves to even ("2.5" is 2).
int16_t ToInteger16(QStringView text);

// "True" or "False" in any letter case, or a number (anything but 0 is True).
bool ToBoolean(QStringView text);

// A real number rounded to 16 bits, halves to even; raises 6 outside -32768..32767.
int16_t RoundToInteger16(double value);

// The whole number the text starts with (LeadingNumber rounded), held at the ends of the 64-bit
// range; text without a number is 0.
int64_t LeadingWholeNumber(QStringView text);

// A hand count: a blank (a minus sign for a negative count), the digits, a blank: " 7 ".
QString HandCountText(int64_t count);
// A hand count read back: what ToInteger16 takes, in the 64-bit range. Plain digits convert
// exactly, however many; a fraction or an exponent rounds as ToInteger16 does. Raises 13 for text
// that is no number, 6 for a number outside the range.
int64_t ToHandCount(QStringView text);

}  // namespace qn
