#pragma once
// How a call of a local stand-in answers, as a test or host scripts it: it succeeds or fails (with a
// reason), after some seconds of real time on the frame loop, or never. `atOnce` answers inside the call;
// only the cloud-services platform honours it (its start may end before the call returns, as the real one
// may); every other stand-in answers on a later frame whatever it is told.
#include <string>
#include <utility>

namespace Sdk {

enum class LocalOutcome { SUCCEED = 0, FAIL = 1, NEVER = 2 };

struct LocalAnswer {
    LocalOutcome outcome = LocalOutcome::SUCCEED;
    bool atOnce = false;  // completed before the call returns (the cloud platform only)
    double delay = 0.0;   // otherwise: seconds of real time, and never in the frame of the call
    std::string reason;   // why a failure failed; empty: the stand-in's own words

    static LocalAnswer Succeed(double after = 0.0) { return {LocalOutcome::SUCCEED, false, after, {}}; }
    static LocalAnswer Fail(std::string reason = {}, double after = 0.0) {
        return {LocalOutcome::FAIL, false, after, std::move(reason)};
    }
    static LocalAnswer After(double seconds, LocalOutcome outcome = LocalOutcome::SUCCEED) {
        return {outcome, false, seconds, {}};
    }
    static LocalAnswer AtOnce(LocalOutcome outcome) { return {outcome, true, 0.0, {}}; }
    static LocalAnswer Never() { return {LocalOutcome::NEVER, false, 0.0, {}}; }

    bool succeeds() const { return outcome == LocalOutcome::SUCCEED; }
    bool answers() const { return outcome != LocalOutcome::NEVER; }
    // The reason, or `fallback` when none was scripted.
    std::string ReasonOr(std::string fallback) const { return reason.empty() ? std::move(fallback) : reason; }
};

}  // namespace Sdk
