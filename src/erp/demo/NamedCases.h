// The cases every demo database holds under fixed keys, whatever its seed and size, so that a
// user (and the tests) can try each one by its number. DEMO_CASES.md lists them.
#pragma once

#include <cstdint>

#include "erp/demo/ShipmentBuilder.h"

namespace erp::demo::cases {

inline constexpr std::int64_t kMainCompany = 1;
inline constexpr std::int64_t kOtherCompany = 2;
inline constexpr std::int64_t kAccentedCompany = 3;  // "Açougue Central Ltda"

// Manifests (SEQUENCIAL_ROMANEIO).
inline constexpr std::int64_t kLargeManifest = 1;            // 1,200 boxes, orders 1-3
inline constexpr std::int64_t kTwoInvoiceManifest = 2;       // order 4, invoices 4 and 5
inline constexpr std::int64_t kSpecialBoxesManifest = 3;     // order 5, invoice 6
inline constexpr std::int64_t kSharedNumberManifest = 4;     // orders 6, 7, invoices 7, 8
inline constexpr std::int64_t kCancelledManifest = 5;        // order 8, cancelled invoice 9
inline constexpr std::int64_t kManifestWithoutInvoices = 6;  // order 9
inline constexpr std::int64_t kOtherCompanyManifest = 7;     // company 2, order 10, invoice 10
inline constexpr std::int64_t kInexactWeightsManifest = 8;   // order 12, invoice 12

inline constexpr std::int64_t kLargeManifestBoxes = 1200;

// Orders (SEQUENCIAL_PEDIDO).
inline constexpr std::int64_t kTwoInvoiceOrder = 4;
inline constexpr std::int64_t kSpecialBoxesOrder = 5;
inline constexpr std::int64_t kOrderWithoutManifest = 11;
inline constexpr std::int64_t kInexactWeightsOrder = 12;

// Invoices (SEQUENCIAL_NOTA_SAIDA) and numbers (NOTA_SAIDA).
inline constexpr std::int64_t kFirstInvoiceOfTwo = 4;
inline constexpr std::int64_t kSecondInvoiceOfTwo = 5;
inline constexpr std::int64_t kSpecialBoxesInvoice = 6;
inline constexpr std::int64_t kSharedNumberInvoiceA = 7;
inline constexpr std::int64_t kSharedNumberInvoiceB = 8;
inline constexpr std::int64_t kSharedInvoiceNumber = 777;
inline constexpr std::int64_t kCancelledInvoice = 9;
inline constexpr std::int64_t kOtherCompanyInvoice = 10;
inline constexpr std::int64_t kInvoiceWithoutManifest = 11;
inline constexpr std::int64_t kInexactWeightsInvoice = 12;

// Weights of the inexact-weights manifest's boxes, in grams: no double holds them exactly, and
// times 1000 in binary they miss the whole number (8.142 * 1000 is 8141.999999999999).
inline constexpr std::int64_t kInexactProductionGrams[] = {8142, 16300, 16228, 4350};
// The shipped weight of its second box, which the ERP and 203 layouts write.
inline constexpr std::int64_t kInexactShippedGrams = 16228;

// Boxes (ID_LOTE_ENTRADA) of the special-boxes order.
inline constexpr std::int64_t kBoxWithTwoQuarters = 1;
inline constexpr std::int64_t kBoxWithoutSlaughterRecord = 2;
inline constexpr std::int64_t kBoxWithoutPallet = 3;
inline constexpr std::int64_t kBoxWithoutLine = 4;
inline constexpr std::int64_t kBoxWithoutWarehouse = 5;
inline constexpr std::int64_t kBoxNumberWithBlanks = 6;
inline constexpr std::int64_t kBoxWithoutDates = 7;
inline constexpr std::int64_t kHeavyBox = 8;  // 1,250.5 kg
inline constexpr std::int64_t kBoxWithoutQuarter = 9;

// Writes every case. Runs first on an empty database, so that the counters of inner keys start
// where the named keys above expect them.
void WriteNamedCases(ShipmentBuilder& builder);

}  // namespace erp::demo::cases
