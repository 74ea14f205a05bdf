#include "app/StartTrace.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtGlobal>

#include <cstdio>

namespace {

QElapsedTimer &timer()
{
    static QElapsedTimer t;
    return t;
}

bool on()
{
    static const bool traced = qEnvironmentVariableIntValue("PLUMKA_START_TRACE") == 1;
    return traced;
}

} // namespace

void StartTrace::begin()
{
    if (on())
        timer().start();
}

void StartTrace::mark(const char *step)
{
    if (on() && timer().isValid())
        std::fprintf(stderr, "start %7.2f ms %s\n", timer().nsecsElapsed() / 1e6, step);
}

void StartTrace::markFirstTurn()
{
    if (on())
        QTimer::singleShot(0, [] { mark("first turn of the event loop"); });
}
