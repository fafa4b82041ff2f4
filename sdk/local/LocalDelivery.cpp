/*
 * Turns a scripted answer into a queued callback: Answer discards one that never comes and hands
 * the rest to Later, which queues them in LateAnswers.
 */
#include "sdk/local/LocalDelivery.h"

#include <utility>

#include "sdk/common/LateAnswers.h"

namespace Sdk {

void LocalDelivery::Later(double delay, std::function<void()> delivery) {
    if (!delivery) return;
    LateAnswers::Schedule(delay < 0.0 ? 0.0 : delay, std::move(delivery));
}

void LocalDelivery::Answer(const LocalAnswer& answer, std::function<void(const LocalAnswer&)> delivery) {
    if (!delivery || !answer.answers()) return;
    // The lambda keeps its own copy of the answer, as the caller's may be gone when it runs.
    Later(answer.delay, [answer, delivery = std::move(delivery)] { delivery(answer); });
}

}  // namespace Sdk
