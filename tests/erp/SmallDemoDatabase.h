// One small demo database per test run (2,000 bulk boxes besides the named cases), written on
// first use into a temporary folder and removed when the tests end.
#pragma once

#include <string>

#include "TempDirectory.h"
#include "erp/demo/DemoDatabase.h"

namespace erp_test {

inline constexpr std::int64_t kSmallDemoBoxes = 2000;
inline constexpr std::uint64_t kSmallDemoSeed = 4242;
inline constexpr const char* kSmallDemoRolePassword = "senha-de-teste-do-papel";

class SmallDemoDatabase {
  public:
    static const SmallDemoDatabase& Get() {
        static const SmallDemoDatabase database;
        return database;
    }

    const std::string& path() const { return path_; }

    // Another database of the same size, for comparisons between runs.
    static void Write(const std::string& path, std::uint64_t seed) {
        erp::demo::WriteDemoDatabase(
            path, {.boxes = kSmallDemoBoxes, .seed = seed, .rolePassword = kSmallDemoRolePassword});
    }

  private:
    SmallDemoDatabase() : path_(dir_.File("demo.db")) { Write(path_, kSmallDemoSeed); }
    TempDirectory dir_;
    std::string path_;
};

}  // namespace erp_test
