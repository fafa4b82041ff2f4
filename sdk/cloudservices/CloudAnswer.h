#pragma once
// How a call of the local stand-in answers, as a test or host scripts it: at once (inside the call), on
// the frame loop after some seconds of real time, or never.
namespace Sdk {

enum class CloudOutcome { SUCCEED = 0, FAIL = 1, NEVER = 2 };

struct CloudAnswer {
    CloudOutcome outcome = CloudOutcome::SUCCEED;
    bool atOnce = false;  // completed before the call returns
    double delay = 0.0;   // otherwise: seconds of real time, and never in the frame of the call

    static CloudAnswer AtOnce(CloudOutcome outcome) { return {outcome, true, 0.0}; }
    static CloudAnswer After(double seconds, CloudOutcome outcome = CloudOutcome::SUCCEED) {
        return {outcome, false, seconds};
    }
    static CloudAnswer Never() { return {CloudOutcome::NEVER, false, 0.0}; }
};

}  // namespace Sdk
