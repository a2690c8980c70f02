// Runs two programs that end at their first paint (the start-up probe and the bare window) in
// turn, A B B A …, and prints for each figure the medians, quartiles and extremes of both and of
// the ratio A/B pair by pair:
//   to the first paint: wall time, the process's CPU time, the main thread's CPU time (reported
//   by the program itself, see first_paint.h);
//   the whole process: wall time until it is reaped, user + system CPU time.
// Each run's start is the CLOCK_MONOTONIC time taken just before it is forked, passed to it in
// FRAMEQS_LAUNCH_NS. A run that has not ended after TIMEOUT seconds (60 unless told) is killed,
// and a run that ends other than with exit code 0 fails, as does one that reports nothing; any
// failed run ends the tool with exit code 1.
//
//   first_paint_pairs [-n PAIRS] [-w WARMUP] [-t TIMEOUT] A [ARG ...] --vs B [ARG ...]
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int kFigures = 5;
const char* const kFigureNames[kFigures] = {"first paint wall ms", "first paint cpu ms", "first paint main-thread cpu ms",
                                            "whole process wall ms", "whole process cpu ms"};

using Run = std::array<double, kFigures>;

long long monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

int g_timeoutSeconds = 60;

// Reads the child's standard output until it closes; false once the deadline has passed.
bool readUntilClosed(int fd, long long deadlineNs, std::string& text)
{
    char buf[4096];
    for (;;) {
        const long long left = deadlineNs - monotonicNs();
        if (left <= 0)
            return false;
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(std::min<long long>(left / 1000000 + 1, 1000)));
        if (ready < 0 && errno != EINTR)
            return false;
        if (ready <= 0)
            continue;
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return true;
        text.append(buf, static_cast<size_t>(n));
    }
}

bool runOnce(const std::vector<char*>& argv, Run& run)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    const long long start = monotonicNs();
    setenv("FRAMEQS_LAUNCH_NS", std::to_string(start).c_str(), 1);
    const pid_t pid = fork();
    if (pid < 0) {
        close(out[0]);
        close(out[1]);
        return false;
    }
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    const bool closed = readUntilClosed(out[0], start + g_timeoutSeconds * 1000000000LL, text);
    close(out[0]);
    int status = 0;
    rusage use{};
    // The program may close its output and still run: it is waited for until the same deadline.
    pid_t reaped = 0;
    while (closed && (reaped = wait4(pid, &status, WNOHANG, &use)) == 0
           && monotonicNs() < start + g_timeoutSeconds * 1000000000LL)
        usleep(200);
    if (reaped != pid) {
        kill(pid, SIGKILL);
        wait4(pid, &status, 0, &use);
        std::fprintf(stderr, "%s: not ended within %d s, killed\n", argv[0], g_timeoutSeconds);
        return false;
    }
    const long long end = monotonicNs();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (WIFSIGNALED(status))
            std::fprintf(stderr, "%s: ended by signal %d\n", argv[0], WTERMSIG(status));
        else
            std::fprintf(stderr, "%s: ended with exit code %d\n", argv[0], WEXITSTATUS(status));
        return false;
    }
    long long wall = 0, cpu = 0, mainCpu = 0;
    const size_t at = text.find("first-paint ");
    if (at == std::string::npos
        || std::sscanf(text.c_str() + at, "first-paint wall_us=%lld cpu_us=%lld main_cpu_us=%lld", &wall, &cpu, &mainCpu)
            != 3) {
        std::fprintf(stderr, "%s: no first-paint report\n", argv[0]);
        return false;
    }
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    run = {wall / 1e3, cpu / 1e3, mainCpu / 1e3, (end - start) / 1e6, ms(use.ru_utime) + ms(use.ru_stime)};
    return true;
}

double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const double at = q * static_cast<double>(v.size() - 1);
    const size_t lo = static_cast<size_t>(at);
    const size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (at - static_cast<double>(lo)) * (v[hi] - v[lo]);
}

void printRow(const char* what, const std::vector<double>& v)
{
    std::printf("  %-6s median %8.2f   quartiles %8.2f %8.2f   min %8.2f   max %8.2f\n", what, quantile(v, 0.5),
                quantile(v, 0.25), quantile(v, 0.75), quantile(v, 0), quantile(v, 1));
}

int usage()
{
    std::fprintf(stderr, "usage: first_paint_pairs [-n PAIRS] [-w WARMUP] [-t TIMEOUT] A [ARG ...] --vs B [ARG ...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    int pairs = 30, warmup = 2, i = 1;
    for (; i + 1 < argc && argv[i][0] == '-' && std::strcmp(argv[i], "--vs") != 0; i += 2) {
        if (std::strcmp(argv[i], "-n") == 0)
            pairs = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "-w") == 0)
            warmup = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "-t") == 0)
            g_timeoutSeconds = std::atoi(argv[i + 1]);
        else
            return usage();
    }
    std::vector<char*> a, b;
    for (; i < argc && std::strcmp(argv[i], "--vs") != 0; ++i)
        a.push_back(argv[i]);
    for (++i; i < argc; ++i)
        b.push_back(argv[i]);
    if (a.empty() || b.empty() || pairs < 1 || warmup < 0 || g_timeoutSeconds < 1)
        return usage();
    a.push_back(nullptr);
    b.push_back(nullptr);

    Run ra{}, rb{};
    for (int k = 0; k < warmup; ++k)
        if (!runOnce(a, ra) || !runOnce(b, rb))
            return 1;
    std::array<std::vector<double>, kFigures> va, vb, ratio;
    for (int k = 0; k < pairs; ++k) {
        // A B, then B A: neither program always runs right after the other.
        const bool aFirst = k % 2 == 0;
        if (!runOnce(aFirst ? a : b, aFirst ? ra : rb) || !runOnce(aFirst ? b : a, aFirst ? rb : ra))
            return 1;
        for (int f = 0; f < kFigures; ++f) {
            va[f].push_back(ra[f]);
            vb[f].push_back(rb[f]);
            ratio[f].push_back(ra[f] / rb[f]);
        }
    }
    std::printf("A: %s\nB: %s\n%d pairs (A B, B A in turn) after %d warm-up pairs\n", a[0], b[0], pairs, warmup);
    for (int f = 0; f < kFigures; ++f) {
        std::printf("%s\n", kFigureNames[f]);
        printRow("A", va[f]);
        printRow("B", vb[f]);
        printRow("A/B", ratio[f]);
    }
    return 0;
}
