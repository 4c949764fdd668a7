// velqa-export as a process: interrupted part-way by a signal it leaves nothing and ends by that
// signal; a stderr nobody reads does not stop it; of concurrent runs to one new name exactly one
// writes the file. Manifest 1 (1,200 boxes) is long enough to show progress and to be caught
// part-way.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "DemoExportFolder.h"

namespace {

namespace fs = std::filesystem;

using export_test::Bytes;

int FilesIn(const fs::path& folder) {
    return static_cast<int>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

class ExportProcess : public export_test::DemoFolderSuite {
  protected:
    // Starts velqa-export on manifest 1 writing `output`; its stderr goes to `stderrFd` (-1: a
    // pipe whose read end is returned in `readEnd`).
    static pid_t Start(const fs::path& output, int& readEnd, bool closeReader = false) {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(fds[1], STDERR_FILENO);
            close(fds[0]);
            close(fds[1]);
            const std::string db = (dir_ / "demo.db").string();
            const std::string out = output.string();
            execl(VELQA_EXPORT_TOOL, "velqa-export", "--db", db.c_str(), "--empresa", "1",
                  "--romaneio", "1", "--layout", "erp", "--output", out.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        readEnd = fds[0];
        if (closeReader) {
            close(readEnd);
            readEnd = -1;
        }
        return pid;
    }
    static int Wait(pid_t pid) {
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }
    // Reads the child's stderr until the progress counter shows: the file is being written.
    static bool ReadUntilProgress(int fd) {
        std::string seen;
        char buffer[256];
        for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
            seen.append(buffer, static_cast<std::size_t>(n));
            if (seen.find('%') != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Whether `pid` holds a file of `folder` open (an unnamed one shows as "#inode (deleted)").
    static bool HoldsFileIn(pid_t pid, const fs::path& folder) {
        std::error_code error;
        for (const auto& fd :
             fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
            if (fs::read_symlink(fd.path(), error).string().rfind(folder.string() + "/", 0) == 0) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(ExportProcess, AnInterruptedExportLeavesNothing) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
        SCOPED_TRACE(strsignal(signal));
        int caught = 0;
        for (int trial = 0; trial < 10 && caught < 3; ++trial) {
            int err = -1;
            const pid_t pid = Start(folder_ / "ROS-1-000001.TXT", err);
            const bool writing = ReadUntilProgress(err) && HoldsFileIn(pid, folder_);
            kill(pid, signal);
            const int status = Wait(pid);
            close(err);
            if (!writing || !WIFSIGNALED(status)) {
                fs::remove_all(folder_);  // finished before the signal came: try again
                fs::create_directories(folder_);
                continue;
            }
            ++caught;
            EXPECT_EQ(WTERMSIG(status), signal);
            EXPECT_EQ(FilesIn(folder_), 0);
        }
        EXPECT_GT(caught, 0) << "never caught part-way";
        std::cout << strsignal(signal) << ": caught part-way " << caught << " times\n";
    }
}

TEST_F(ExportProcess, AClosedStderrStopsNothing) {
    int err = -1;
    const int status = Wait(Start(folder_ / "ROS-1-000001.TXT", err, true));
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(FilesIn(folder_), 1);
    // The same bytes as an export whose messages are read.
    const pid_t pid = Start(folder_ / "referencia.TXT", err);
    ReadUntilProgress(err);
    char buffer[4096];
    while (read(err, buffer, sizeof buffer) > 0) {
    }
    close(err);
    EXPECT_EQ(Wait(pid), 0);
    EXPECT_TRUE(Bytes(folder_ / "ROS-1-000001.TXT") == Bytes(folder_ / "referencia.TXT"));
}

TEST_F(ExportProcess, OfConcurrentRunsToOneNewNameExactlyOneWrites) {
    constexpr int kRuns = 4;
    for (int trial = 0; trial < 5; ++trial) {
        SCOPED_TRACE(trial);
        const fs::path target = folder_ / "ROS-1-000001.TXT";
        fs::remove(target);
        pid_t pids[kRuns];
        int errs[kRuns];
        for (int k = 0; k < kRuns; ++k) {
            pids[k] = Start(target, errs[k]);
        }
        int written = 0;
        int refused = 0;
        for (int k = 0; k < kRuns; ++k) {
            std::string messages;
            char buffer[4096];
            for (ssize_t n; (n = read(errs[k], buffer, sizeof buffer)) > 0;) {
                messages.append(buffer, static_cast<std::size_t>(n));
            }
            close(errs[k]);
            const int status = Wait(pids[k]);
            ASSERT_TRUE(WIFEXITED(status));
            written += WEXITSTATUS(status) == 0 ? 1 : 0;
            refused += WEXITSTATUS(status) == 5 ? 1 : 0;
            if (WEXITSTATUS(status) == 5) {
                // A run that loses the race at creation is refused then; one that starts after
                // the winner has written finds the file there. Either refusal starts on a line
                // of its own, after any progress counter.
                auto at = messages.find("velqa-export: Não foi possível");
                if (at == std::string::npos) {
                    at = messages.find("velqa-export: O arquivo " + target.string() + " já existe");
                }
                ASSERT_NE(at, std::string::npos) << messages;
                EXPECT_TRUE(at == 0 || messages[at - 1] == '\n') << messages;
            }
        }
        EXPECT_EQ(written, 1);
        EXPECT_EQ(refused, kRuns - 1);
        EXPECT_EQ(FilesIn(folder_), 1);
    }
}

}  // namespace
