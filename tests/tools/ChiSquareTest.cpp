#include "tools/ChiSquare.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qn::test {
namespace {

// With an even number of degrees of freedom the tail has a closed form: e^(-x/2) times the first
// d/2 terms of the exponential series of x/2; with one, erfc(sqrt(x/2)).
double EvenTail(double x, int degrees)
{
    double term = 1.0, sum = 0.0;
    for (int k = 0; k < degrees / 2; ++k) {
        sum += term;
        term *= (x / 2) / (k + 1);
    }
    return std::exp(-x / 2) * sum;
}

TEST(ChiSquare, UpperTailMatchesTheClosedForms)
{
    for (int degrees : {2, 10, 52})
        for (double x : {0.5, 5.0, 40.0, 51.0, 60.0, 97.0, 150.0})
            EXPECT_NEAR(ChiSquareUpperTail(x, degrees) / EvenTail(x, degrees), 1.0, 1e-9)
                << degrees << " degrees, x " << x;
    for (double x : {0.1, 1.0, 3.84, 20.0})
        EXPECT_NEAR(ChiSquareUpperTail(x, 1), std::erfc(std::sqrt(x / 2)), 1e-12) << x;
    EXPECT_EQ(ChiSquareUpperTail(0.0, 51), 1.0);
}

}  // namespace
}  // namespace qn::test
