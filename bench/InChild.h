// Runs one measurement in a child process of its own, so that the peak memory it reports is
// that measurement's alone, and hands back what the child measured.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <type_traits>

namespace bench {

// `Measure` is plain data with `seconds` and `peakKiB`; `work` fills the rest of it.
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

}  // namespace bench
