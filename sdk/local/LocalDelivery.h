#pragma once
// Hands a stand-in's answer to the frame loop: it runs once its delay of real time has passed, never inside
// the call nor in the frame of the call, after every answer scheduled before it that is due too.
#include <functional>

#include "sdk/local/LocalAnswer.h"

namespace Sdk {

class LocalDelivery {
public:
    // Runs `delivery` on the frame loop after `delay` seconds of real time.
    static void Later(double delay, std::function<void()> delivery);
    // Runs `delivery(answer)` as `answer` says: after its delay (atOnce counts as the next frame), or never.
    static void Answer(const LocalAnswer& answer, std::function<void(const LocalAnswer&)> delivery);
};

}  // namespace Sdk
