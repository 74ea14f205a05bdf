#pragma once

#include <functional>

// What a start does when it may find another copy on its program folder: run itself, or
// hand its request over to the copy that holds the folder's lock. A copy that is just
// ending (after --quit, a crash, kill -9) still holds the lock for a moment and no longer
// answers: the start waits for the kernel to drop the lock and then runs itself. Only a
// holder that neither answers nor lets go for `patienceMs` is given up on.
namespace StartChoice {

enum class Outcome {
    Run,       // this start took the lock
    HandedOver, // the running copy took the request
    NoAnswer,  // the lock stays held and nobody answers
};

struct Ops
{
    // Takes the folder's lock now, without waiting; true when taken.
    std::function<bool()> takeLock;
    // Delivers the request to the holder and waits up to `ms` for its answer; true when it
    // answered. Quick when nobody listens.
    std::function<bool(int ms)> deliver;
    // Waits up to `ms` for the holder to let go of the lock (true as soon as it has).
    std::function<bool(int ms)> waitFree;
    // Milliseconds since the choice began.
    std::function<long long()> elapsedMs;
};

struct Timing
{
    int patienceMs = 20000;
    // How long one wait on the lock lasts before the holder is asked again: a copy that is
    // getting up holds the lock a moment before it listens.
    int waitMs = 200;
};

Outcome choose(const Ops &ops, const Timing &timing = {});

} // namespace StartChoice
