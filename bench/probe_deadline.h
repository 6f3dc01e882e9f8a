#pragma once

// A probe waits for one thing (a painted tree, a loaded page). Should it never
// come, the probe ends itself with status 1 and says what it waited for,
// rather than hold up the benchmark that started it. Ended at once: a probe
// past its deadline may sit in a modal loop that no quit reaches.

#include "bench/deadlines.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace bench {

inline void endUnlessDoneWithin(std::chrono::seconds deadline, const char* awaited)
{
    QTimer::singleShot(deadline, QCoreApplication::instance(), [deadline, awaited] {
        std::fprintf(stderr, "%s: %s did not come within %lld s\n",
                     qPrintable(QCoreApplication::applicationName()), awaited,
                     static_cast<long long>(deadline.count()));
        std::_Exit(1);
    });
}

} // namespace bench
