#pragma once
// The end of the start-up figure, shared by the program's probe and the bare window so both are
// measured alike: once the first paint has been drawn and flushed, the program reports (when
// asked) and ends.
//
// With FRAMEQS_LAUNCH_NS set to the CLOCK_MONOTONIC time in nanoseconds at which the launcher
// started the program (first_paint_pairs does), one line goes to standard output:
//   first-paint wall_us=W cpu_us=C main_cpu_us=M
// W from that time to the end of the first paint, C the process's CPU time so far (every
// thread), M the main thread's.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace startup_bench {

inline long long clockMicros(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// Called by name: a profiler stops its count before it.
[[gnu::noinline]] inline void reportFirstPaint()
{
    const long long now = clockMicros(CLOCK_MONOTONIC);
    const char* launch = std::getenv("FRAMEQS_LAUNCH_NS");
    if (!launch || !*launch)
        return;
    const long long since = std::strtoll(launch, nullptr, 10) / 1000;
    std::printf("first-paint wall_us=%lld cpu_us=%lld main_cpu_us=%lld\n", now - since,
                clockMicros(CLOCK_PROCESS_CPUTIME_ID), clockMicros(CLOCK_THREAD_CPUTIME_ID));
    std::fflush(stdout);
}

// Call from the first paint. A posted event of high priority is delivered once the paint in
// progress is drawn and flushed, before any other work the paint posted at normal priority;
// that work is dropped, so the program ends as it would at the paint itself.
inline void afterFirstPaint()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    struct End : QObject {
        bool event(QEvent* e) override
        {
            if (e->type() != QEvent::User)
                return QObject::event(e);
            reportFirstPaint();
            QCoreApplication::removePostedEvents(nullptr);
            QCoreApplication::exit(0);
            return true;
        }
    };
    auto* end = new End;
    end->setParent(QCoreApplication::instance());
    QCoreApplication::postEvent(end, new QEvent(QEvent::User), Qt::HighEventPriority);
}

} // namespace startup_bench
