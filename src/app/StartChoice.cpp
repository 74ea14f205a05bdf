#include "app/StartChoice.h"

#include <algorithm>

namespace StartChoice {

Outcome choose(const Ops &ops, const Timing &timing)
{
    for (;;) {
        if (ops.takeLock())
            return Outcome::Run;
        // A copy that took the message may be busy for a moment: it is waited for, never
        // asked twice.
        const long long budget = timing.patienceMs - ops.elapsedMs();
        if (ops.deliver(int(std::max<long long>(budget, 1000))))
            return Outcome::HandedOver;
        const long long left = timing.patienceMs - ops.elapsedMs();
        // A lock that came free while the delivery failed is taken at once.
        if (left <= 0)
            return ops.takeLock() ? Outcome::Run : Outcome::NoAnswer;
        ops.waitFree(int(std::min<long long>(left, timing.waitMs)));
    }
}

} // namespace StartChoice
