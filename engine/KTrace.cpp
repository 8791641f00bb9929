// Start-up marks on standard error, for the bench.
#include "engine/KTrace.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

static double NowMs()
{
    timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

void KTrace_Mark(const char *step)
{
    static const char *setting = std::getenv("ZUMBO_TRACE_STARTUP");
    if (!setting)
        return;
    // Both statics are set on the first call only: a value above 1e12 is taken as the start,
    // otherwise the first mark's own time is.
    static const double launched = std::atof(setting) > 1e12 ? std::atof(setting) : NowMs();
    std::fprintf(stderr, "zumbo-trace %8.1f ms  %s\n", NowMs() - launched, step);
}
