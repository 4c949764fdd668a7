// The INSERTs of the shipping tables, one prepared statement each.
#include "erp/demo/Shipments.h"

namespace erp::demo {

// Turns each method call into one row of a shipping table, with the columns fixed here and the
// values passed by position, so a column added or moved in a list must be matched in that table's
// Row call. The methods take the keys they are given and check nothing. Box is the exception to
// one row per call: it may first add a production-table item, using a set of pairs already written
// that lives as long as this object. Rows refer to each other by key, so callers must pass the
// same key to both sides.
Shipments::Shipments(sqlite3* db)
    : manifests_(db, "VELQA_VEN__ROMANEIO",
                 {"SEQUENCIAL_ROMANEIO", "CODIGO_EMPRESA", "DATA", "DATA_SAIDA", "PLACA_VEICULO"}),
      orders_(db, "VELQA_VEN__PEDIDO",
              {"SEQUENCIAL_PEDIDO", "CODIGO_EMPRESA", "CODIGO_CLIENTE", "SEQUENCIAL_ROMANEIO",
               "DATA_PEDIDO"}),
      invoices_(db, "VELQA_MAT__NOTA_SAIDA",
                {"SEQUENCIAL_NOTA_SAIDA", "CODIGO_EMPRESA", "NOTA_SAIDA", "SERIE", "CODIGO_CLIENTE",
                 "SEQUENCIAL_PEDIDO", "SEQUENCIAL_ROMANEIO", "DATA_EMISSAO", "SITUACAO"}),
      items_(db, "VELQA_VEN__ITEM_PEDIDO",
             {"SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_PEDIDO", "SEQUENCIAL_PRODUTO", "QUANTIDADE"}),
      itemLots_(db, "VELQA_VEN__ITEM_PEDIDO_LOTE",
                {"ID_ITEM_PEDIDO_LOTE", "SEQUENCIAL_ITEM_PEDIDO"}),
      boxes_(db, "VELQA_PCP__LOTE_ENTRADA",
             {"ID_LOTE_ENTRADA",
              "NUMERO_CAIXA",
              "SEQUENCIAL_PRODUTO",
              "QUANTIDADE",
              "PESO",
              "PESO_EXPEDIDO",
              "TARA_TOTAL",
              "TARA_EMBALAGEM",
              "TARA_CAIXA",
              "DATA_PRODUCAO",
              "DATA_VALIDADE",
              "DATA_ETIQUETA",
              "DATA_IMPRESSA",
              "CODIGO_SIF",
              "CODIGO_ALMOXARIFADO",
              "ID_LINHA_PRODUCAO",
              "ID_TABELA_PCP",
              "ID_ITEM_TABELA_PCP",
              "ID_ITEM_PEDIDO_LOTE",
              "ID_PALLET",
              "ID_PALLET_EXPEDICAO",
              "ID_IDIOMA"}),
      pallets_(db, "VELQA_PCP__PALLET",
               {"ID_PALLET", "TARA_PALLET", "TARA_RACK", "TARA_STRECH", "TARA_CANTONEIRA"}),
      slaughters_(db, "VELQA_PEC__REGISTRO_ABATE",
                  {"ID_REGISTRO_ABATE", "SEQUENCIA_ABATE", "DATA_ABATE", "ID_ESPECIE", "ID_IDADE",
                   "NUMERO_BRINCO"}),
      quarters_(db, "VELQA_PCP__QUARTEIO",
                {"ID_QUARTEIO", "ID_LOTE_ENTRADA", "ID_REGISTRO_ABATE", "BANDA"}),
      pcpItems_(db, "VELQA_PCP__ITEM_TABELA_PCP",
                {"ID_TABELA_PCP", "ID_ITEM_TABELA_PCP", "SEQUENCIAL_PRODUTO", "DATA_ETIQUETA"}) {}

void Shipments::Manifest(std::int64_t key, std::int64_t company, double date, OptionalNumber leftOn,
                         const std::string& plate) {
    manifests_.Row(key, company, date, leftOn, plate);
}

// An empty manifest is accepted, for an order not yet assigned to one.
void Shipments::Order(std::int64_t key, std::int64_t company, std::int64_t customer,
                      OptionalKey manifest, double date) {
    orders_.Row(key, company, customer, manifest, date);
}

// The invoice carries its own order and manifest keys beside the order's manifest, so the caller
// has to keep the two manifests in agreement.
void Shipments::Invoice(const InvoiceRecord& i) {
    invoices_.Row(i.key, i.company, i.number, i.serie, i.customer, i.order, i.manifest, i.issued,
                  i.situacao);
}

void Shipments::Item(std::int64_t key, std::int64_t order, std::int64_t product, double quantity) {
    items_.Row(key, order, product, quantity);
}

// The link between boxes and items. A box row has no order key; it reaches its order through this
// row and then the item.
void Shipments::ItemLot(std::int64_t key, std::int64_t item) {
    itemLots_.Row(key, item);
}

// A box with just one of the two production-table keys, or neither, is written without adding a
// table item.
void Shipments::Box(const BoxRecord& b) {
    if (b.tabelaPcp && b.itemTabelaPcp) {
        // Item keys stay below a million within a table, so the pair packs into one number.
        const std::int64_t packed = *b.tabelaPcp * 1000000 + *b.itemTabelaPcp;
        // insert reports true only for a pair not seen before. Table 1061 with item 7 packs to
        // 1061000007, and later boxes with that pair skip the row. It therefore keeps the product
        // and label date of the first box that named it.
        if (pcpItemsWritten_.insert(packed).second) {
            pcpItems_.Row(*b.tabelaPcp, *b.itemTabelaPcp, b.produto, b.dataEtiqueta);
        }
    }
    // Written after the table item it may refer to. Many neighbouring values share a type, such as
    // the weights and tares or the four dates, so two swapped here would still compile.
    boxes_.Row(b.id, b.numeroCaixa, b.produto, b.quantidade, b.peso, b.pesoExpedido, b.taraTotal,
               b.taraEmbalagem, b.taraCaixa, b.dataProducao, b.dataValidade, b.dataEtiqueta,
               b.dataImpressa, b.codigoSif, b.almoxarifado, b.linha, b.tabelaPcp, b.itemTabelaPcp,
               b.itemPedidoLote, b.pallet, b.palletExpedicao, b.idioma);
}

// The weights are tares in kilograms, stored separately and not summed here.
void Shipments::Pallet(std::int64_t key, double pallet, double rack, double stretch,
                       double cornerBoards) {
    pallets_.Row(key, pallet, rack, stretch, cornerBoards);
}

void Shipments::Slaughter(std::int64_t key, std::int64_t sequence, double date,
                          std::int64_t species, std::int64_t age, const std::string& earTag) {
    slaughters_.Row(key, sequence, date, species, age, earTag);
}

// The slaughter key may be empty, which gives a quarter that cannot be traced to a carcass, as
// special box 2 needs. A box may have several quarter rows, each with its own key.
void Shipments::Quarter(std::int64_t key, std::int64_t box, OptionalKey slaughter,
                        const std::string& side) {
    quarters_.Row(key, box, slaughter, side);
}

}  // namespace erp::demo
