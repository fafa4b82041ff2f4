#pragma once
// The regularized incomplete beta function I_x(a, b), by its continued fraction evaluated with the modified
// Lentz method; log-gamma by Stirling's series with a Stieltjes continued fraction for the remainder.
//
// Calculate throws std::out_of_range for an x outside 0..1 (NaN included) and std::runtime_error when the
// fraction has not converged after 201 terms; callers inside components catch them at the call.
namespace Corvane {

class IncompleteBetaFunction {
public:
    static constexpr double STOP = 1e-8;   // convergence tolerance
    static constexpr double TINY = 1e-30;  // keeps the fraction away from a division by zero

    static double Calculate(double a, double b, double x);

private:
    static double LogGamma(double x);
};

}  // namespace Corvane
