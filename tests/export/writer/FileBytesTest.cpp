// Export file bytes: the Windows-1252 conversion, and the all-or-nothing file that never leaves
// a partial export behind.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "export/writer/Windows1252.h"
#include "files/AtomicFile.h"

namespace exporter {
namespace {

namespace fs = std::filesystem;
using files::AtomicFile;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Windows1252, ConvertsOrMarksEachCharacter) {
    const struct {
        const char* utf8;
        const char* bytes;
    } cases[] = {
        {"AÇOUGUE São João", "A\xC7OUGUE S\xE3o Jo\xE3o"},
        {"€ – “x”", "\x80 \x96 \x93x\x94"},
        {"Łódź",
         "?\xF3"
         "d?"},           // Ł and ź are not in the code page
        {"中文", "??"},   // one '?' per character, not per byte
        {"a\xC3", "a?"},  // a sequence cut at the end
        {"a\xFF"
         "b",
         "a?b"},  // a byte that starts no sequence
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Windows1252Encoder().Encode(c.utf8), std::string(c.bytes)) << c.utf8;
    }
}

class AtomicFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/velqa-atomic-XXXXXX";
        dir_ = mkdtemp(pattern);
        target_ = dir_ / "ROS-1-000123.TXT";
        std::ofstream(target_, std::ios::binary) << "previous export\r\n";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Only the target remains in the folder: no temporary file left behind.
    void ExpectOnlyTarget() {
        int entries = 0;
        for (const auto& e : fs::directory_iterator(dir_)) {
            EXPECT_EQ(e.path(), target_);
            ++entries;
        }
        EXPECT_EQ(entries, 1);
    }

    fs::path dir_;
    fs::path target_;
};

TEST_F(AtomicFileTest, CommitReplacesTheTarget) {
    {
        AtomicFile file(target_.string());
        file.Write("linha 1\r\n");
        file.Write("linha 2\r\n");
        EXPECT_EQ(ReadFile(target_), "previous export\r\n");  // untouched until complete
        file.Commit();
    }
    EXPECT_EQ(ReadFile(target_), "linha 1\r\nlinha 2\r\n");
    ExpectOnlyTarget();
}

TEST_F(AtomicFileTest, AnAbandonedFileLeavesThePreviousOneIntact) {
    {
        AtomicFile file(target_.string());
        file.Write("half of a file");
    }  // e.g. the database failed while rows were read
    EXPECT_EQ(ReadFile(target_), "previous export\r\n");
    ExpectOnlyTarget();
}

TEST_F(AtomicFileTest, DiskFullPartWayFailsAndKeepsThePreviousFile) {
    // A file-size limit stands in for a full disk: writes beyond it fail (EFBIG).
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    limit.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &limit);
    bool failed = false;
    try {
        AtomicFile file(target_.string());
        const std::string line(200, 'x');
        for (int i = 0; i < 1000; ++i) {
            file.Write(line);
        }
        file.Commit();
    } catch (const std::runtime_error& e) {
        failed = true;
        EXPECT_NE(std::string(e.what()).find("ROS-1-000123.TXT"), std::string::npos) << e.what();
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_TRUE(failed);
    EXPECT_EQ(ReadFile(target_), "previous export\r\n");
    ExpectOnlyTarget();
}

TEST_F(AtomicFileTest, MissingFolderIsRefusedAtOnceInPortuguese) {
    const std::string target = (dir_ / "no-such-folder" / "x.TXT").string();
    try {
        AtomicFile file(target);
        ADD_FAILURE() << "created a file in a missing folder";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Não foi possível criar o arquivo " + target + ": pasta ou arquivo inexistente");
    }
}

}  // namespace
}  // namespace exporter
