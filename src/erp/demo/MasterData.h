// The demo's reference data: companies, warehouses, customers, products with their EAN codes,
// production lines, cattle species, users with the companies they may see, error wording.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <vector>

#include "erp/demo/Random.h"

namespace erp::demo {

struct ProductInfo {
    std::int64_t key;
    bool fromQuarter;
};

struct LineInfo {
    std::int64_t key;
    std::int64_t sif;
};

struct MasterData {
    std::vector<std::int64_t> companies;
    // Warehouses of company c at warehouses[c - 1].
    std::vector<std::vector<std::int64_t>> warehouses;
    std::int64_t customerCount = 0;  // customers are keyed 1..customerCount
    std::vector<ProductInfo> products;
    std::vector<LineInfo> lines;
    std::vector<std::int64_t> species;
};

MasterData WriteMasterData(sqlite3* db, Random& random, std::int64_t customerCount);

}  // namespace erp::demo
