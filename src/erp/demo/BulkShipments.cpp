// Manifests of 3 to 12 orders of one company, spread over 2024 in key order; a few orders ship
// without manifest, a few are not invoiced yet, some invoices are cancelled and a few orders are
// invoiced twice.
#include "erp/demo/BulkShipments.h"

#include <algorithm>
#include <map>

namespace erp::demo {
namespace {

constexpr std::int64_t kFirstBulkBox = 100001;
constexpr std::int64_t kFirstBulkInner = 100001;  // items, item-box links, pallets, quarters
constexpr std::int64_t kFirstBulkCarcass = 10001;

std::int64_t RandomCompany(Random& random) {
    const std::int64_t roll = random.Below(100);
    return roll < 70 ? 1 : roll < 85 ? 2 : roll < 95 ? 3 : 4;
}

class BulkWriter {
  public:
    BulkWriter(ShipmentBuilder& builder, std::int64_t boxes)
        : b_(builder), random_(builder.Rng()), total_(boxes), left_(boxes) {}

    void Run() {
        while (left_ > 0) {
            const std::int64_t company = RandomCompany(random_);
            const double day =
                FirstShippingDay() +
                static_cast<double>(365 * (total_ - left_) / std::max<std::int64_t>(total_, 1));
            if (random_.Percent(3)) {
                Order(company, std::nullopt, day);
                continue;
            }
            const std::int64_t manifest = manifest_++;
            b_.Write().Manifest(
                manifest, company, day,
                random_.Percent(90) ? std::optional<double>(day + 1.0) : std::nullopt,
                b_.RandomPlate());
            const std::int64_t orders = random_.Between(3, 12);
            for (std::int64_t k = 0; k < orders && left_ > 0; ++k) {
                Order(company, manifest, day);
            }
        }
    }

  private:
    void Order(std::int64_t company, std::optional<std::int64_t> manifest, double day) {
        const std::int64_t order = order_++;
        b_.Write().Order(order, company, b_.RandomCustomer(), manifest,
                         day - static_cast<double>(random_.Between(1, 5)));
        const std::int64_t boxes = std::min(left_, random_.Between(10, 150));
        b_.FillOrder(order, company, day, boxes);
        left_ -= boxes;
        if (random_.Percent(1)) {
            return;  // not invoiced yet
        }
        Invoice(company, order, manifest, day);
        if (random_.Percent(1)) {
            Invoice(company, order, manifest, day);
        }
    }

    void Invoice(std::int64_t company, std::int64_t order, std::optional<std::int64_t> manifest,
                 double day) {
        const auto next = numbers_.try_emplace(company, kFirstBulkInvoiceNumber).first;
        std::optional<std::string> serie;
        if (!random_.Percent(2)) {
            serie.emplace(random_.Percent(10) ? "2" : "1");
        }
        b_.Write().Invoice({.key = invoice_++,
                            .company = company,
                            .number = next->second++,
                            .serie = serie,
                            .customer = b_.RandomCustomer(),
                            .order = order,
                            .manifest = manifest,
                            .issued = day,
                            .situacao = random_.Percent(1) ? "C" : "N"});
    }

    ShipmentBuilder& b_;
    Random& random_;
    const std::int64_t total_;
    std::int64_t left_;
    std::int64_t manifest_ = kFirstBulkDocument;
    std::int64_t order_ = kFirstBulkDocument;
    std::int64_t invoice_ = kFirstBulkDocument;
    std::map<std::int64_t, std::int64_t> numbers_;
};

}  // namespace

void WriteBulkShipments(ShipmentBuilder& builder, std::int64_t boxes) {
    KeyCounters& keys = builder.Keys();
    keys.box = kFirstBulkBox;
    keys.item = keys.itemLot = keys.pallet = keys.quarter = kFirstBulkInner;
    keys.slaughter = kFirstBulkCarcass;
    BulkWriter(builder, boxes).Run();
}

}  // namespace erp::demo
