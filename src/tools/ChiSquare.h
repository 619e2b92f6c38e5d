#pragma once
// Pearson's chi-square test of counts against the counts expected, and the chance of a statistic
// at least that large.

namespace qn {

// The chance that a chi-square variable with `degreesOfFreedom` (at least 1) is at least `x`.
double ChiSquareUpperTail(double x, int degreesOfFreedom);

}  // namespace qn
