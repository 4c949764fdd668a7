// What the velqa-export tests share: a temporary folder of the suite's own holding a demo
// database, the user the export connects as, the hand-checked expected files, a file's bytes,
// a suite fixture with a folder per test, and the command line of a manifest's export.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "erp/demo/DemoDatabase.h"

namespace export_test {

inline std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::filesystem::path ExpectedFile(const std::string& name) {
    return std::filesystem::path(VELQA_TEST_DATA_DIR) / "export" / "expected" / name;
}

// A new temporary folder with demo.db (`boxes` bulk boxes from `seed`; 2,000 from the default
// seed are what the expected files were checked against), the export connecting as `user`.
inline std::filesystem::path MakeDemoFolder(const char* user, std::int64_t boxes = 2000,
                                            std::uint64_t seed = 27531) {
    char pattern[] = "/tmp/velqa-export-test-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    setenv("VELQA_ROLE_PASSWORD", "senha-do-teste", 1);
    setenv("VELQA_USER", user, 1);
    erp::demo::WriteDemoDatabase((folder / "demo.db").string(),
                                 {.boxes = boxes, .seed = seed, .rolePassword = "senha-do-teste"});
    return folder;
}

// A suite over one demo database seen by VELQA_DEMO (who may see companies 1 and 3), each test
// with a folder of its own beside it.
class DemoFolderSuite : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { dir_ = MakeDemoFolder("VELQA_DEMO"); }
    static void TearDownTestSuite() { std::filesystem::remove_all(dir_); }
    void SetUp() override {
        folder_ = dir_ / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(folder_);
    }

    static inline std::filesystem::path dir_;
    std::filesystem::path folder_;
};

// The command line exporting manifest 3 of company 1 from the folder's demo database.
inline std::vector<std::string> Manifest3Arguments(const std::filesystem::path& folder,
                                                   const std::string& layout,
                                                   const std::filesystem::path& output,
                                                   bool force) {
    std::vector<std::string> args = {"--db",       (folder / "demo.db").string(),
                                     "--empresa",  "1",
                                     "--romaneio", "3",
                                     "--layout",   layout,
                                     "--output",   output.string()};
    if (force) {
        args.push_back("--force");
    }
    return args;
}

}  // namespace export_test
