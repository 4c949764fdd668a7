// Runs one measurement in a child process of its own, so that the peak memory it reports is
// that measurement's alone, and hands back what the child measured; or the fastest of a few.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <type_traits>
#include <vector>

namespace bench {

// `Measure` is plain data with `seconds` and `peakKiB`, and, when it has one, `cpuSeconds` (the
// child's user and system time, steadier than the wall clock on a shared machine); `work` fills
// the rest of it.
template <typename Measure>
Measure InChild(const std::function<Measure()>& work) {
    static_assert(std::is_trivially_copyable_v<Measure>, "sent through a pipe as bytes");
    int pipefd[2];
    if (pipe(pipefd) != 0) {
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipefd[0]);
        const auto start = std::chrono::steady_clock::now();
        Measure m = work();
        m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        m.peakKiB = usage.ru_maxrss;
        if constexpr (requires { m.cpuSeconds; }) {
            const auto seconds = [](const timeval& t) {
                return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
            };
            m.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
        }
        (void)!write(pipefd[1], &m, sizeof m);
        _exit(0);
    }
    close(pipefd[1]);
    Measure m;
    (void)!read(pipefd[0], &m, sizeof m);
    close(pipefd[0]);
    waitpid(pid, nullptr, 0);
    return m;
}

// What "fastest" compares: CPU time when the measure has it (the neighbours' load on a shared
// machine stretches the wall clock, hardly the CPU time), else the wall clock.
template <typename Measure>
double Cost(const Measure& m) {
    if constexpr (requires { m.cpuSeconds; }) {
        return m.cpuSeconds;
    } else {
        return m.seconds;
    }
}

// Runs each of `works` `runs` times, each run in a child process, in rounds so that a busy
// moment of the shared machine falls on all of them alike; returns each one's fastest run.
template <typename Measure>
std::vector<Measure> FastestInRounds(int runs, const std::vector<std::function<Measure()>>& works) {
    std::vector<Measure> best(works.size());
    for (int round = 0; round < runs; ++round) {
        for (std::size_t w = 0; w < works.size(); ++w) {
            const Measure m = InChild(works[w]);
            if (round == 0 || Cost(m) < Cost(best[w])) {
                best[w] = m;
            }
        }
    }
    return best;
}

}  // namespace bench
