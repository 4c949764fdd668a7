// Indexes for the paths the export's statements walk on a database of millions of boxes. The box
// query goes from a manifest key (order by manifest) or an invoice key (primary key) down
// order -> items -> item-box links -> boxes -> quarters, each step an index seek; products,
// lines, pallets, slaughter records, species and warehouses are reached by primary key. The
// lookups find invoices and manifests by company with a number or a date period.
#include "erp/schema/TableScripts.h"

namespace erp::schema {

const char* const kIndexes = R"sql(
-- Manifest branch: the orders of a manifest (the company is checked on the same entry).
CREATE INDEX VELQA_VEN__PEDIDO_ROMANEIO ON VELQA_VEN__PEDIDO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA);
-- Manifest branch: the invoices of those orders; also the order of an invoice the other way.
CREATE INDEX VELQA_MAT__NOTA_SAIDA_PEDIDO ON VELQA_MAT__NOTA_SAIDA (SEQUENCIAL_PEDIDO);
-- Both branches: order -> items -> item-box links -> boxes -> quarters.
CREATE INDEX VELQA_VEN__ITEM_PEDIDO_PEDIDO ON VELQA_VEN__ITEM_PEDIDO (SEQUENCIAL_PEDIDO);
CREATE INDEX VELQA_VEN__ITEM_PEDIDO_LOTE_ITEM
    ON VELQA_VEN__ITEM_PEDIDO_LOTE (SEQUENCIAL_ITEM_PEDIDO);
CREATE INDEX VELQA_PCP__LOTE_ENTRADA_ITEM_LOTE ON VELQA_PCP__LOTE_ENTRADA (ID_ITEM_PEDIDO_LOTE);
CREATE INDEX VELQA_PCP__QUARTEIO_LOTE_ENTRADA ON VELQA_PCP__QUARTEIO (ID_LOTE_ENTRADA);
-- Invoice lookups: a typed number within a company, or a company's invoices in a period.
CREATE INDEX VELQA_MAT__NOTA_SAIDA_NUMERO ON VELQA_MAT__NOTA_SAIDA (CODIGO_EMPRESA, NOTA_SAIDA);
CREATE INDEX VELQA_MAT__NOTA_SAIDA_EMISSAO ON VELQA_MAT__NOTA_SAIDA (CODIGO_EMPRESA, DATA_EMISSAO);
-- Manifest lookups: "carries at least one invoice", and a company's manifests in a period.
CREATE INDEX VELQA_MAT__NOTA_SAIDA_ROMANEIO ON VELQA_MAT__NOTA_SAIDA (SEQUENCIAL_ROMANEIO);
CREATE INDEX VELQA_VEN__ROMANEIO_DATA ON VELQA_VEN__ROMANEIO (CODIGO_EMPRESA, DATA);
)sql";

}  // namespace erp::schema
