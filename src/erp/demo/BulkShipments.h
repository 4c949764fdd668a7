// The bulk of the demo database: a year of manifests of the demo's companies, each with orders,
// invoices and boxes, up to an exact number of boxes.
#pragma once

#include <cstdint>

#include "erp/demo/ShipmentBuilder.h"

namespace erp::demo {

// First keys of the bulk rows, above every named case's.
inline constexpr std::int64_t kFirstBulkDocument = 1001;  // manifests, orders, invoices
inline constexpr std::int64_t kFirstBulkInvoiceNumber = 5001;

void WriteBulkShipments(ShipmentBuilder& builder, std::int64_t boxes);

}  // namespace erp::demo
