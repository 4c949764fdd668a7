// The named cases, written with their fixed keys before any bulk row.
#include "erp/demo/NamedCases.h"

#include <iterator>
#include <string>

#include "database/core/DateTime.h"

namespace erp::demo::cases {
namespace {

// Writes a fixed set of manifests, orders, invoices and boxes through one ShipmentBuilder. The
// small helpers each write one piece with keys given by the caller, while items, item-box links,
// pallets and quarters take theirs from the builder's counters. WriteNamedCases runs the pieces in
// sequence: the special boxes with hand-set keys, then ordinary orders filled at random, then the
// order with inexact weights. All steps share the builder's counters, current carcass and random
// generator, so a step's place in the sequence affects the rows written after it.
constexpr std::int64_t kFirstSpecialBox = 1;
constexpr std::int64_t kFirstTypicalBox = 101;  // after the special boxes' reserved keys

double March(int day) {
    return db::EncodeDateTime({.year = 2024, .month = 3, .day = day});
}

// Returns the first product whose fromQuarter flag matches, in master order, so the choice does
// not use the random generator. With no match it falls back to the first product. The product list
// must not be empty, because front() on an empty vector is undefined.
std::int64_t FirstProduct(const MasterData& master, bool fromQuarter) {
    for (const auto& product : master.products) {
        if (product.fromQuarter == fromQuarter) {
            return product.key;
        }
    }
    return master.products.front().key;
}

// Writes the manifest row alone, with departure one day after its date. Callers add the orders
// themselves, passing the same manifest key.
void ManifestWithOrders(ShipmentBuilder& b, std::int64_t manifest, std::int64_t company,
                        double day) {
    b.Write().Manifest(manifest, company, day, day + 1.0, b.RandomPlate());
}

// Writes the order row, dated three days before shipping, and then lets FillOrder create its items
// and boxes. An empty manifest leaves the order unassigned, as order 11 needs.
void OrderWithBoxes(ShipmentBuilder& b, std::int64_t order, std::int64_t company,
                    std::optional<std::int64_t> manifest, double day, std::int64_t boxes) {
    b.Write().Order(order, company, b.RandomCustomer(), manifest, day - 3.0);
    b.FillOrder(order, company, day, boxes);
}

// The defaults give an ordinary invoice of series 1 with situacao "N". The shared-number case
// overrides the series and the cancelled case the situacao.
void Invoice(ShipmentBuilder& b, std::int64_t key, std::int64_t company, std::int64_t number,
             std::int64_t order, std::optional<std::int64_t> manifest, double day,
             const char* serie = "1", const char* situacao = "N") {
    b.Write().Invoice({.key = key,
                       .company = company,
                       .number = number,
                       .serie = std::string(serie),
                       .customer = b.RandomCustomer(),
                       .order = order,
                       .manifest = manifest,
                       .issued = day,
                       .situacao = situacao});
}

// Order 5: one box per special case, then one box of a cut that has no quarter.
void SpecialBoxes(ShipmentBuilder& b, double day) {
    const MasterData& master = b.Master();
    Shipments& out = b.Write();
    out.Order(kSpecialBoxesOrder, kMainCompany, b.RandomCustomer(), kSpecialBoxesManifest,
              day - 3.0);
    const std::int64_t quarterCut = FirstProduct(master, true);
    const std::int64_t plainCut = FirstProduct(master, false);
    const std::int64_t quarterItem = b.Keys().item++;
    const std::int64_t plainItem = b.Keys().item++;
    // The quantities match the loop below: boxes 1 to 8 hang on the quarter cut's item and box 9
    // on the plain cut's. Adding a special box means changing these numbers too.
    out.Item(quarterItem, kSpecialBoxesOrder, quarterCut, 8.0);
    out.Item(plainItem, kSpecialBoxesOrder, plainCut, 1.0);
    const std::int64_t quarterLot = b.Keys().itemLot++;
    const std::int64_t plainLot = b.Keys().itemLot++;
    out.ItemLot(quarterLot, quarterItem);
    out.ItemLot(plainLot, plainItem);
    const std::int64_t pallet = b.NewPallet();

    for (std::int64_t id = kFirstSpecialBox; id <= kBoxWithoutQuarter; ++id) {
        const bool plain = id == kBoxWithoutQuarter;
        // The id is passed in rather than taken from Keys().box, so the box counter does not move
        // here. Each box starts out typical, and the switch then changes just the fields its case
        // is about.
        BoxRecord box = b.TypicalBox(id, plain ? plainCut : quarterCut, kMainCompany, day,
                                     plain ? plainLot : quarterLot);
        box.pallet = pallet;
        switch (id) {
            case kBoxWithoutPallet:
                box.pallet.reset();
                box.palletExpedicao.reset();
                break;
            case kBoxWithoutLine:
                box.linha.reset();
                // TypicalBox sometimes gives a box its own inspection number. It is cleared along
                // with the line, so that this box has neither.
                box.codigoSif.reset();
                break;
            case kBoxWithoutWarehouse:
                box.almoxarifado.reset();
                break;
            case kBoxNumberWithBlanks:
                // Two blanks go on each side, so box 6 is stored as "  3000000006  ".
                box.numeroCaixa = "  " + box.numeroCaixa + "  ";
                break;
            case kBoxWithoutDates:
                box.dataProducao.reset();
                box.dataValidade.reset();
                box.dataImpressa.reset();
                break;
            case kHeavyBox:
                box.peso = 1250.5;
                // Drops any shipped weight TypicalBox drew, which would be at most 32 kg beside a
                // production weight of 1250.5 kg.
                box.pesoExpedido.reset();
                break;
            default:
                break;
        }
        out.Box(box);
        // Box 2 gets a quarter row with no slaughter key. It is written directly because
        // LinkQuarter always attaches a carcass; the quarter counter still advances, but the
        // current carcass does not.
        if (id == kBoxWithoutSlaughterRecord) {
            out.Quarter(b.Keys().quarter++, id, std::nullopt, "A");
        } else if (!plain) {
            b.LinkQuarter(id, day);
        }
        // The second link for box 1. On a fresh builder its quarters take keys 1 and 2, both on
        // side A of the first carcass, and box 2's quarter takes key 3.
        if (id == kBoxWithTwoQuarters) {
            b.LinkQuarter(id, day);
        }
    }
}

// Order 12: four boxes of one cut whose weights are not exact in binary.
void InexactWeights(ShipmentBuilder& b, double day) {
    Shipments& out = b.Write();
    ManifestWithOrders(b, kInexactWeightsManifest, kMainCompany, day);
    out.Order(kInexactWeightsOrder, kMainCompany, b.RandomCustomer(), kInexactWeightsManifest,
              day - 3.0);
    const std::int64_t cut = FirstProduct(b.Master(), false);
    const std::int64_t item = b.Keys().item++;
    out.Item(item, kInexactWeightsOrder, cut, 4.0);
    const std::int64_t lot = b.Keys().itemLot++;
    out.ItemLot(lot, item);
    const std::int64_t pallet = b.NewPallet();
    // One box per entry of the gram table. The item quantity of 4.0 above has to follow if that
    // table changes length.
    for (std::size_t k = 0; k < std::size(kInexactProductionGrams); ++k) {
        BoxRecord box = b.TypicalBox(b.Keys().box++, cut, kMainCompany, day, lot);
        box.pallet = pallet;
        box.peso = static_cast<double>(kInexactProductionGrams[k]) / 1000.0;
        // Clears the random shipped weight so that only the second box has one: 16.228 kg shipped
        // against 16.3 kg produced.
        box.pesoExpedido.reset();
        if (k == 1) {
            box.pesoExpedido = static_cast<double>(kInexactShippedGrams) / 1000.0;
        }
        out.Box(box);
    }
    Invoice(b, kInexactWeightsInvoice, kMainCompany, 1012, kInexactWeightsOrder,
            kInexactWeightsManifest, day);
}

}  // namespace

// Expects a builder whose counters are still at their starting values. The master data must
// include company 2 with at least one warehouse, since TypicalBox picks a warehouse of the box's
// company.
void WriteNamedCases(ShipmentBuilder& b) {
    SpecialBoxes(b, March(6));
    // Must come after SpecialBoxes and before the first FillOrder. The counter is still at 1 here,
    // so without this line the next order's boxes would reuse keys 1 to 9.
    b.Keys().box = kFirstTypicalBox;

    ManifestWithOrders(b, kLargeManifest, kMainCompany, March(4));
    for (std::int64_t order = 1; order <= 3; ++order) {
        // 1200 / 3 gives each order 400 boxes, so order 1 takes box keys 101 to 500, order 2 takes
        // 501 to 900 and order 3 takes 901 to 1300. The invoices get keys 1 to 3 and numbers 1001
        // to 1003.
        OrderWithBoxes(b, order, kMainCompany, kLargeManifest, March(4), kLargeManifestBoxes / 3);
        Invoice(b, order, kMainCompany, 1000 + order, order, kLargeManifest, March(4));
    }

    ManifestWithOrders(b, kTwoInvoiceManifest, kMainCompany, March(5));
    OrderWithBoxes(b, kTwoInvoiceOrder, kMainCompany, kTwoInvoiceManifest, March(5), 30);
    Invoice(b, kFirstInvoiceOfTwo, kMainCompany, 1004, kTwoInvoiceOrder, kTwoInvoiceManifest,
            March(5));
    Invoice(b, kSecondInvoiceOfTwo, kMainCompany, 1005, kTwoInvoiceOrder, kTwoInvoiceManifest,
            March(5));

    // Order 5 and its boxes were already written by SpecialBoxes; this adds the manifest row that
    // the order names.
    ManifestWithOrders(b, kSpecialBoxesManifest, kMainCompany, March(6));
    Invoice(b, kSpecialBoxesInvoice, kMainCompany, 1006, kSpecialBoxesOrder, kSpecialBoxesManifest,
            March(6));

    ManifestWithOrders(b, kSharedNumberManifest, kMainCompany, March(7));
    OrderWithBoxes(b, 6, kMainCompany, kSharedNumberManifest, March(7), 20);
    OrderWithBoxes(b, 7, kMainCompany, kSharedNumberManifest, March(7), 20);
    Invoice(b, kSharedNumberInvoiceA, kMainCompany, kSharedInvoiceNumber, 6, kSharedNumberManifest,
            March(7), "1");
    // Same company and number 777 as the invoice before it. The series, the order and the issue
    // day tell the two apart, so a search by number alone finds both.
    Invoice(b, kSharedNumberInvoiceB, kMainCompany, kSharedInvoiceNumber, 7, kSharedNumberManifest,
            March(8), "2");

    ManifestWithOrders(b, kCancelledManifest, kMainCompany, March(11));
    OrderWithBoxes(b, 8, kMainCompany, kCancelledManifest, March(11), 15);
    Invoice(b, kCancelledInvoice, kMainCompany, 1009, 8, kCancelledManifest, March(11), "1", "C");

    ManifestWithOrders(b, kManifestWithoutInvoices, kMainCompany, March(12));
    OrderWithBoxes(b, 9, kMainCompany, kManifestWithoutInvoices, March(12), 25);

    ManifestWithOrders(b, kOtherCompanyManifest, kOtherCompany, March(13));
    OrderWithBoxes(b, 10, kOtherCompany, kOtherCompanyManifest, March(13), 40);
    Invoice(b, kOtherCompanyInvoice, kOtherCompany, 1010, 10, kOtherCompanyManifest, March(13));

    OrderWithBoxes(b, kOrderWithoutManifest, kMainCompany, std::nullopt, March(14), 12);
    Invoice(b, kInvoiceWithoutManifest, kMainCompany, 1011, kOrderWithoutManifest, std::nullopt,
            March(14));

    InexactWeights(b, March(15));
}

}  // namespace erp::demo::cases
