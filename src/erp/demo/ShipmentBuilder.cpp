// Typical boxes and orders. Weights are whole grams; dates whole seconds, as Oracle DATEs hold.
#include "erp/demo/ShipmentBuilder.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "database/core/DateTime.h"

namespace erp::demo {
namespace {

// Fills orders with random boxes and writes them through Shipments. FillOrder splits a box count
// into items and lots, asks TypicalBox for each record, puts it on a pallet, writes it, and may
// link it to a carcass quarter. Pallet filling starts afresh with each order, while the key
// counters and the current carcass live in the builder and carry over from one order to the next.
constexpr double kSecond = 1.0 / 86400.0;
constexpr std::int64_t kBoxesPerPallet = 40;

double Kilograms(std::int64_t grams) {
    return static_cast<double>(grams) / 1000.0;
}

std::string BoxNumber(std::int64_t id) {
    char text[24];
    // The base already has ten digits, so small keys give numbers of equal length: box 101 becomes
    // "3000000101".
    std::snprintf(text, sizeof text, "%010lld", 3000000000LL + static_cast<long long>(id));
    return text;
}

}  // namespace

// TypicalBox also counts production-table numbers from this day, so moving it renumbers them.
double FirstShippingDay() {
    return db::EncodeDateTime({.year = 2024, .month = 1, .day = 2});
}

// Keeps references to the generator and the master data, so both must outlive the builder.
ShipmentBuilder::ShipmentBuilder(sqlite3* db, Random& random, const MasterData& master)
    : random_(random), master_(master), shipments_(db) {}

const ProductInfo& ShipmentBuilder::RandomProduct() {
    return random_.Pick(std::span<const ProductInfo>(master_.products));
}

// Relies on customers being keyed without gaps from 1. The count must be at least 1, or the range
// is empty.
std::int64_t ShipmentBuilder::RandomCustomer() {
    return random_.Between(1, master_.customerCount);
}

std::string ShipmentBuilder::RandomPlate() {
    std::string plate;
    for (int k = 0; k < 3; ++k) {
        plate += static_cast<char>('A' + random_.Below(26));
    }
    char rest[8];
    // The Mercosul plate: three letters, a digit, a letter, two digits.
    std::snprintf(rest, sizeof rest, "%lld%c%02lld", static_cast<long long>(random_.Below(10)),
                  static_cast<char>('A' + random_.Below(10)),
                  static_cast<long long>(random_.Below(100)));
    return plate + rest;
}

// Builds the record in memory and writes nothing. Both pallet fields stay empty for the caller to
// set. Optional fields are left out at random, so a caller that needs one present or absent must
// set or reset it.
BoxRecord ShipmentBuilder::TypicalBox(std::int64_t id, std::int64_t product, std::int64_t company,
                                      double shipDay, std::int64_t itemLot) {
    BoxRecord box;
    box.id = id;
    box.numeroCaixa = BoxNumber(id);
    box.produto = product;
    box.itemPedidoLote = itemLot;
    if (!random_.Percent(10)) {
        box.quantidade = random_.Between(1, 24);
    }
    const std::int64_t grams = random_.Between(8000, 32000);
    box.peso = Kilograms(grams);
    // A quarter of the boxes ship up to 150 g lighter than produced. Of the rest, 5% get an
    // explicit 0.0 and the others no shipped weight, so zero and missing both occur.
    if (random_.Percent(25)) {
        box.pesoExpedido = Kilograms(grams - random_.Between(0, 150));
    } else if (random_.Percent(5)) {
        box.pesoExpedido = 0.0;
    }
    const std::int64_t innerTare = random_.Between(50, 300);
    const std::int64_t outerTare = random_.Between(400, 1200);
    box.taraEmbalagem = Kilograms(innerTare);
    box.taraCaixa = Kilograms(outerTare);
    if (!random_.Percent(3)) {
        box.taraTotal = Kilograms(innerTare + outerTare);
    }
    const double producedOn = shipDay - static_cast<double>(random_.Between(1, 15));
    constexpr std::int64_t kShelfLifeDays[] = {30, 60, 90, 365};
    box.dataProducao = producedOn;
    box.dataValidade =
        producedOn +
        static_cast<double>(random_.Pick(std::span<const std::int64_t>(kShelfLifeDays)));
    // Labelling falls between 05:00:00 and 17:59:59 on the production day. Printing, when present,
    // follows within 300 seconds, so it stays on the same day.
    const std::int64_t labelSecond = random_.Between(5 * 3600, 18 * 3600 - 1);
    box.dataEtiqueta = producedOn + static_cast<double>(labelSecond) * kSecond;
    if (!random_.Percent(5)) {
        box.dataImpressa =
            producedOn + static_cast<double>(labelSecond + random_.Between(0, 300)) * kSecond;
    }
    const LineInfo& line = random_.Pick(std::span<const LineInfo>(master_.lines));
    box.linha = line.key;
    if (random_.Percent(20)) {
        box.codigoSif = line.sif + 1;  // a box labelled under another inspection number
    }
    // Company keys start at 1 and the vector at 0. The company must exist in the master data and
    // have a warehouse.
    const auto& warehouses = master_.warehouses[static_cast<std::size_t>(company - 1)];
    box.almoxarifado = random_.Pick(std::span<const std::int64_t>(warehouses));
    if (!random_.Percent(10)) {
        // One table per production day: a box produced on 2024-03-03 is 61 days after the first
        // shipping day and gets table 1061. The offset keeps earlier days positive, such as 985
        // for 15 days before it. The product key serves as the item key within the table.
        box.tabelaPcp = static_cast<std::int64_t>(producedOn - FirstShippingDay()) + 1000;
        box.itemTabelaPcp = product;
    }
    if (!random_.Percent(10)) {
        box.idioma = random_.Percent(75) ? 1 : 2;
    }
    return box;
}

// Writes the pallet at once, so its key can be used by boxes written afterwards. A missing rack or
// missing corner boards are stored as 0.0.
std::int64_t ShipmentBuilder::NewPallet() {
    const std::int64_t key = keys_.pallet++;
    shipments_.Pallet(key, Kilograms(random_.Between(18000, 32000)),
                      random_.Percent(30) ? Kilograms(random_.Between(40000, 60000)) : 0.0,
                      Kilograms(random_.Between(300, 900)),
                      random_.Percent(50) ? Kilograms(random_.Between(800, 1600)) : 0.0);
    return key;
}

void ShipmentBuilder::LinkQuarter(std::int64_t box, double shipDay) {
    // Starts a new slaughter record on the first call and after every fourth quarter. The first
    // two quarters are side A and the next two side B.
    if (!carcass_ || quartersOfCarcass_ == 4) {
        carcass_ = keys_.slaughter++;
        quartersOfCarcass_ = 0;
        char earTag[20];
        std::snprintf(earTag, sizeof earTag, "105%012lld",
                      static_cast<long long>(random_.Below(1000000000000LL)));
        shipments_.Slaughter(*carcass_, random_.Between(1, 1800),
                             shipDay - static_cast<double>(random_.Between(16, 20)),
                             random_.Pick(std::span<const std::int64_t>(master_.species)),
                             random_.Between(1, 5), earTag);
    }
    // Sides A and B of the carcass, front and rear quarter of each.
    shipments_.Quarter(keys_.quarter++, box, carcass_, quartersOfCarcass_ < 2 ? "A" : "B");
    ++quartersOfCarcass_;
}

void ShipmentBuilder::FillOrder(std::int64_t order, std::int64_t company, double shipDay,
                                std::int64_t boxCount) {
    // Capped by the box count so that every item can have at least one box.
    const std::int64_t itemCount = std::min<std::int64_t>(random_.Between(1, 6), boxCount);
    std::int64_t left = boxCount;
    std::int64_t onPallet = kBoxesPerPallet;
    std::optional<std::int64_t> pallet;
    std::optional<std::int64_t> shippingPallet;
    for (std::int64_t i = 0; i < itemCount; ++i) {
        const ProductInfo& product = RandomProduct();
        // Holds back one box for each later item, and the last item takes what remains. With 12
        // boxes and 3 items, the first item gets 1 to 10.
        const std::int64_t itemBoxes =
            i + 1 == itemCount ? left : random_.Between(1, left - (itemCount - i - 1));
        left -= itemBoxes;
        const std::int64_t item = keys_.item++;
        shipments_.Item(item, order, product.key, static_cast<double>(itemBoxes));
        std::int64_t itemLeft = itemBoxes;
        while (itemLeft > 0) {
            const std::int64_t lot = keys_.itemLot++;
            shipments_.ItemLot(lot, item);
            const std::int64_t lotBoxes = std::min(itemLeft, random_.Between(1, 25));
            itemLeft -= lotBoxes;
            for (std::int64_t b = 0; b < lotBoxes; ++b) {
                BoxRecord box = TypicalBox(keys_.box++, product.key, company, shipDay, lot);
                // onPallet starts out full, so the first box of an order opens a pallet. A pallet
                // may span items and lots, and when a shipping pallet is drawn, all boxes placed
                // on that pallet share it.
                if (onPallet == kBoxesPerPallet) {
                    pallet = NewPallet();
                    shippingPallet.reset();
                    if (random_.Percent(20)) {
                        shippingPallet = NewPallet();
                    }
                    onPallet = 0;
                }
                // About 4% of the boxes stay loose. They do not count towards the 40, so a full
                // pallet really holds 40 boxes.
                if (!random_.Percent(4)) {
                    box.pallet = pallet;
                    box.palletExpedicao = shippingPallet;
                    ++onPallet;
                }
                shipments_.Box(box);
                if (product.fromQuarter && random_.Percent(80)) {
                    LinkQuarter(box.id, shipDay);
                }
            }
        }
    }
}

}  // namespace erp::demo
