#pragma once
// The number formats the game shows figures in: "#,##0", "0.00" and "0.00%". Always comma
// thousands and a decimal point, whatever the user's locale, so saved reports read the same
// everywhere.

#include <QString>
#include <cstdint>

namespace qn {

// "#,##0": 0 -> "0", 1234 -> "1,234".
QString FormatGrouped(int64_t value);
// "0.00": 3.456 -> "3.46".
QString FormatTwoDecimals(double value);
// "0.00%": the value times 100 with two decimals and a percent sign; 0.125 -> "12.50%".
QString FormatPercent(double value);

}  // namespace qn
