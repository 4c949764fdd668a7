// What an export may write over: only a regular file (through a link too) that may be written,
// never the database being read, a FIFO or a device; a replaced file keeps its mode and owner;
// a long name is no problem. Each refusal leaves everything as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "DemoExportFolder.h"
#include "ExportOptions.h"
#include "HeadlessExport.h"

namespace {

namespace fs = std::filesystem;

using export_test::Bytes;

class ExportTargets : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = export_test::MakeDemoFolder("VELQA_DEMO");  // may see companies 1 and 3
        expected_ = Bytes(export_test::ExpectedFile("ROS-1-000003.erp.txt"));
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    void SetUp() override {
        folder_ = dir_ / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(folder_);
    }

    int Export(const fs::path& output, bool force) {
        messages_.str("");
        return RunExport(
            ParseExportOptions(export_test::Manifest3Arguments(dir_, "erp", output, force)),
            messages_);
    }

    static fs::path dir_;
    static std::string expected_;
    fs::path folder_;
    std::stringstream messages_;
};

fs::path ExportTargets::dir_;
std::string ExportTargets::expected_;

TEST_F(ExportTargets, OnlyRegularWritableFilesAreReplaced) {
    const fs::path fifo = folder_ / "fila";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const fs::path device = folder_ / "dispositivo";
    ASSERT_EQ(mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0) << "needs root";
    const fs::path readOnly = folder_ / "somente-leitura.txt";
    std::ofstream(readOnly) << "protegido";
    fs::permissions(readOnly,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const fs::path database = dir_ / "demo.db";
    const auto databaseSize = fs::file_size(database);
    for (const fs::path& target : {fifo, device, readOnly, database}) {
        SCOPED_TRACE(target.filename().string());
        EXPECT_EQ(Export(target, true), kExportCannotWrite) << messages_.str();
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_character_file(device));
    EXPECT_EQ(Bytes(readOnly), "protegido");
    EXPECT_EQ(fs::file_size(database), databaseSize);
    EXPECT_NE(messages_.str().find("banco de dados"), std::string::npos) << messages_.str();
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 3);
}

TEST_F(ExportTargets, AReplacedFileKeepsItsModeAndOwner) {
    const fs::path target = folder_ / "privado.txt";
    std::ofstream(target) << "anterior";
    chmod(target.c_str(), 0600);
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(target.c_str(), 1234, 1235), 0);
    }
    ASSERT_EQ(Export(target, true), kExportOk) << messages_.str();
    EXPECT_TRUE(Bytes(target) == expected_);
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    if (root) {
        EXPECT_EQ(st.st_uid, 1234u);
        EXPECT_EQ(st.st_gid, 1235u);
    } else {
        std::cout << "owner kept: not checked, the suite does not run as root\n";
    }
}

// Through a link the file it names is written and the link stays; a dangling link's file is a
// new file, made without --force.
TEST_F(ExportTargets, LinksAreWrittenThrough) {
    const fs::path file = folder_ / "arquivo.txt";
    std::ofstream(file) << "anterior";
    const fs::path link = folder_ / "atalho.txt";
    fs::create_symlink("arquivo.txt", link);
    EXPECT_EQ(Export(link, false), kExportCannotWrite);  // already there
    ASSERT_EQ(Export(link, true), kExportOk) << messages_.str();
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(Bytes(file) == expected_);

    const fs::path dangling = folder_ / "pendente.txt";
    fs::create_symlink("novo.txt", dangling);
    ASSERT_EQ(Export(dangling, false), kExportOk) << messages_.str();
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_TRUE(Bytes(folder_ / "novo.txt") == expected_);
}

TEST_F(ExportTargets, ANameOfTheLongestLengthIsWritten) {
    const fs::path target = folder_ / (std::string(251, 'x') + ".TXT");
    ASSERT_EQ(Export(target, false), kExportOk) << messages_.str();
    EXPECT_TRUE(Bytes(target) == expected_);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

}  // namespace
