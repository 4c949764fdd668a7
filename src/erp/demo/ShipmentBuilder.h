// Makes realistic orders full of boxes on top of Shipments: items and item-box links, boxes with
// weights, tares and dates, pallets with tares, and the carcass quarters and slaughter records
// of cuts that come from quarters. Keys of the inner rows come from counters, so a fixed number
// of boxes always takes the same keys.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>

#include "erp/demo/MasterData.h"
#include "erp/demo/Random.h"
#include "erp/demo/Shipments.h"

namespace erp::demo {

// The next key of each kind of inner row.
struct KeyCounters {
    std::int64_t item = 1;
    std::int64_t itemLot = 1;
    std::int64_t box = 1;
    std::int64_t pallet = 1;
    std::int64_t quarter = 1;
    std::int64_t slaughter = 1;
};

// The first day of the demo's year of shipments, 2024-01-02.
double FirstShippingDay();

class ShipmentBuilder {
  public:
    ShipmentBuilder(sqlite3* db, Random& random, const MasterData& master);

    Shipments& Write() { return shipments_; }
    KeyCounters& Keys() { return keys_; }
    Random& Rng() { return random_; }
    const MasterData& Master() const { return master_; }

    // A box as most are: every optional link present, dates around `shipDay`, not yet on a
    // pallet. Callers change what their case needs before writing it.
    BoxRecord TypicalBox(std::int64_t id, std::int64_t product, std::int64_t company,
                         double shipDay, std::int64_t itemLot);
    // Writes items, item-box links and exactly `boxCount` boxes (> 0) for an existing order.
    void FillOrder(std::int64_t order, std::int64_t company, double shipDay, std::int64_t boxCount);
    // Links a box to a new quarter of the current slaughter record (four quarters a carcass).
    void LinkQuarter(std::int64_t box, double shipDay);
    std::int64_t NewPallet();
    std::int64_t RandomCustomer();
    std::string RandomPlate();

  private:
    const ProductInfo& RandomProduct();

    Random& random_;
    const MasterData& master_;
    Shipments shipments_;
    KeyCounters keys_;
    std::optional<std::int64_t> carcass_;
    int quartersOfCarcass_ = 0;
};

}  // namespace erp::demo
