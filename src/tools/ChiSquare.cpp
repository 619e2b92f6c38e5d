#include "tools/ChiSquare.h"

#include <cmath>

namespace qn {
namespace {

constexpr int kMaxTerms = 1000;
constexpr double kTolerance = 1e-15;

// The lower regularised incomplete gamma function P(a, x) by its power series; converges fast
// for x < a + 1.
double LowerGammaSeries(double a, double x)
{
    double term = 1.0 / a;
    double sum = term;
    for (int n = 1; n < kMaxTerms; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::fabs(term) < std::fabs(sum) * kTolerance)
            break;
    }
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// The upper regularised incomplete gamma function Q(a, x) by its continued fraction (modified
// Lentz); converges fast for x >= a + 1.
double UpperGammaFraction(double a, double x)
{
    constexpr double tiny = 1e-300;
    double b = x + 1.0 - a;
    double c = 1.0 / tiny;
    double d = 1.0 / b;
    double h = d;
    for (int n = 1; n < kMaxTerms; ++n) {
        const double an = -n * (n - a);
        b += 2.0;
        d = an * d + b;
        if (std::fabs(d) < tiny)
            d = tiny;
        c = b + an / c;
        if (std::fabs(c) < tiny)
            c = tiny;
        d = 1.0 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1.0) < kTolerance)
            break;
    }
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

}  // namespace

double ChiSquareUpperTail(double x, int degreesOfFreedom)
{
    if (x <= 0.0)
        return 1.0;
    const double a = degreesOfFreedom / 2.0;
    const double half = x / 2.0;
    return half < a + 1.0 ? 1.0 - LowerGammaSeries(a, half) : UpperGammaFraction(a, half);
}

}  // namespace qn
