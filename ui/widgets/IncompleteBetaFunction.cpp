/*
 * Computes the value from a prefactor built out of logarithms and a continued fraction that is
 * multiplied up term by term until a factor is within STOP of 1.
 */
#include "ui/widgets/IncompleteBetaFunction.h"

#include <cmath>
#include <stdexcept>

namespace Corvane {

double IncompleteBetaFunction::Calculate(double a, double b, double x) {
    if (!(x >= 0.0 && x <= 1.0)) throw std::out_of_range("x must be between 0.0 and 1.0");
    // The fraction converges fast only below this point; above it, the symmetry I_x(a, b) = 1 - I_1-x(b, a).
    if (x > (a + 1.0) / (a + b + 2.0)) return 1.0 - Calculate(b, a, 1.0 - x);

    // Logarithms keep large gamma values from overflowing; they need a and b above 0. At x = 0 the
    // exponent is minus infinity, so front and the result are 0.
    const double lnB = LogGamma(a) + LogGamma(b) - LogGamma(a + b);
    const double front = std::exp(std::log(1.0 - x) * b + std::log(x) * a - lnB) / a;

    double f = 1.0, c = 1.0, d = 0.0;
    // Term 0 brings f to 2. For a = b = 1 and x = 0.5, front is 0.25, term 1 multiplies f by 1.5
    // to 3, term 2 is 0 and ends the loop: 0.25 * (3 - 1) = 0.5.
    for (int i = 0; i <= 200; ++i) {
        const int m = i / 2;
        double numerator;
        if (i == 0)
            numerator = 1.0;
        else if (i % 2 == 0)
            numerator = (m * (b - m) * x) / ((a + 2.0 * m - 1.0) * (a + 2.0 * m));
        else
            numerator = -((a + m) * (a + b + m) * x) / ((a + 2.0 * m) * (a + 2.0 * m + 1.0));

        d = 1.0 + numerator * d;
        if (std::fabs(d) < TINY) d = TINY;
        d = 1.0 / d;

        c = 1.0 + numerator / c;
        if (std::fabs(c) < TINY) c = TINY;

        const double cd = c * d;
        f *= cd;
        if (std::fabs(1.0 - cd) < STOP) return front * (f - 1.0);
    }
    throw std::runtime_error("Needed more loops, did not converge");
}

// Needs x above 0 because of the logarithm; the approximation gets less accurate as x nears 0.
double IncompleteBetaFunction::LogGamma(double x) {
    constexpr double k1 = 0.03333333333333333;
    constexpr double k2 = 0.2523809523809524;
    constexpr double k3 = 0.5256064690026954;
    constexpr double k4 = 1.0115230681268417;
    constexpr double k5 = 1.5174736491532874;
    constexpr double k6 = 2.2694889742049598;
    const double s = k1 / (x + k2 / (x + k3 / (x + k4 / (x + k5 / (x + k6 / x)))));
    return 0.08333333333333333 / (x + s) - x + (x - 0.5) * std::log(x) + 0.9189385332046727;
}

}  // namespace Corvane
