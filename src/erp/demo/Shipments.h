// Writes the shipping documents and boxes of the demo database with explicit keys: manifests,
// orders with items and item-box links, invoices, boxes, pallets, carcass quarters, slaughter
// records and production-table items. The named cases and the bulk both write through it.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

#include "erp/demo/Inserter.h"

namespace erp::demo {

using OptionalKey = std::optional<std::int64_t>;
using OptionalNumber = std::optional<double>;

struct BoxRecord {
    std::int64_t id = 0;
    std::string numeroCaixa;
    std::int64_t produto = 0;
    OptionalKey quantidade;
    OptionalNumber peso, pesoExpedido, taraTotal, taraEmbalagem, taraCaixa;
    OptionalNumber dataProducao, dataValidade, dataEtiqueta, dataImpressa;
    OptionalKey codigoSif, almoxarifado, linha, tabelaPcp, itemTabelaPcp, itemPedidoLote;
    OptionalKey pallet, palletExpedicao, idioma;
};

struct InvoiceRecord {
    std::int64_t key = 0;
    std::int64_t company = 0;
    std::int64_t number = 0;
    std::optional<std::string> serie;
    std::int64_t customer = 0;
    OptionalKey order, manifest;
    double issued = 0;
    std::string situacao = "N";
};

class Shipments {
  public:
    explicit Shipments(sqlite3* db);

    void Manifest(std::int64_t key, std::int64_t company, double date, OptionalNumber leftOn,
                  const std::string& plate);
    void Order(std::int64_t key, std::int64_t company, std::int64_t customer, OptionalKey manifest,
               double date);
    void Invoice(const InvoiceRecord& invoice);
    void Item(std::int64_t key, std::int64_t order, std::int64_t product, double quantity);
    void ItemLot(std::int64_t key, std::int64_t item);
    // Writes the box; its production-table item is written the first time a box names it.
    void Box(const BoxRecord& box);
    void Pallet(std::int64_t key, double pallet, double rack, double stretch, double cornerBoards);
    void Slaughter(std::int64_t key, std::int64_t sequence, double date, std::int64_t species,
                   std::int64_t age, const std::string& earTag);
    void Quarter(std::int64_t key, std::int64_t box, OptionalKey slaughter,
                 const std::string& side);

  private:
    Inserter manifests_, orders_, invoices_, items_, itemLots_, boxes_, pallets_, slaughters_,
        quarters_, pcpItems_;
    std::unordered_set<std::int64_t> pcpItemsWritten_;
};

}  // namespace erp::demo
