// The three number formats always group with commas and use a decimal point, whatever the locale.

#include "rules/TextNumbers.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace qn {
namespace {

// A locale with a decimal comma and dot grouping, restored afterwards.
class NumberFormat : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(NumberFormat, GroupsWholeNumbersWithCommas)
{
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},          {7, "7"},           {999, "999"},
        {1000, "1,000"},   {1234, "1,234"},    {999999, "999,999"},
        {1234567, "1,234,567"},  {-1234, "-1,234"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatThousands(value), QLatin1String(text)) << value;
}

TEST_F(NumberFormat, ShowsTwoDecimalsWithAPoint)
{
    const std::pair<double, const char*> cases[] = {
        {0.0, "0.00"}, {3.456, "3.46"}, {2.5, "2.50"}, {90.0, "90.00"}, {1234.5, "1234.50"},
        {-0.001, "0.00"}, {-1.5, "-1.50"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatTwoDecimals(value), QLatin1String(text)) << value;
}

TEST_F(NumberFormat, GroupsThousandsBeforeTwoDecimals)
{
    const std::pair<double, const char*> cases[] = {
        {0.0, "0.00"}, {999.994, "999.99"}, {999.996, "1,000.00"}, {4000.0, "4,000.00"},
        {1234567.891, "1,234,567.89"}, {-1234.5, "-1,234.50"}, {-999.0, "-999.00"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatThousandsTwoDecimals(value), QLatin1String(text)) << value;
}

TEST_F(NumberFormat, ShowsAShareInPercent)
{
    const std::pair<double, const char*> cases[] = {
        {0.0, "0.00%"}, {0.125, "12.50%"}, {0.5, "50.00%"}, {1.0, "100.00%"}, {1.0 / 3.0, "33.33%"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatPercent(value), QLatin1String(text)) << value;
}

}  // namespace
}  // namespace qn
