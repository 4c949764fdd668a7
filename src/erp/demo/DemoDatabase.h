// The demo database: the stand-in ERP schema filled from a fixed seed with reference data, the
// named cases (NamedCases.h) and a bulk of shipments of an exact number of boxes.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace erp::demo {

struct DemoOptions {
    std::int64_t boxes = 20000;  // bulk boxes, besides the named cases' own
    std::uint64_t seed = 27531;
    std::string rolePassword;  // for the role VELQA_USER; stored only as a salted hash
};

// Fills an empty database in one transaction. The same seed and size give the same rows; only
// the role's random salt, and so its hash, differ from run to run.
void FillDemoDatabase(sqlite3* db, const DemoOptions& options);

// Writes a new database file at `path`: built under a temporary name beside it and renamed over
// `path` only when complete, so a failure leaves any earlier file as it was. Throws
// std::runtime_error on failure, std::invalid_argument for an empty role password.
void WriteDemoDatabase(const std::string& path, const DemoOptions& options);

}  // namespace erp::demo
