#pragma once
// A full disk for a test: files of this process cannot grow past a few bytes while it lives
// (also for a test run as root).
#include <csignal>
#include <sys/resource.h>

namespace testsupport {

class DiskFull {
public:
    DiskFull()
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        handler_ = signal(SIGXFSZ, SIG_IGN);   // a write past the limit fails instead
        rlimit small = saved_;
        small.rlim_cur = 8;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~DiskFull()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, handler_);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    rlimit saved_{};
    void (*handler_)(int) = SIG_DFL;
};

} // namespace testsupport
