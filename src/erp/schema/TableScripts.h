// The CREATE TABLE scripts of the stand-in ERP, one per area of the ERP, and its indexes.
// Oracle table SCHEMA.TABLE is the SQLite table SCHEMA__TABLE; columns carry Oracle type names
// so that fields take their types from the declared type (DATE, NUMBER, VARCHAR2).
#pragma once

namespace erp::schema {

// Companies, customers, warehouses, invoices, manifests, orders and products.
extern const char* const kCommercialTables;
// Boxes and what the label export reads about them: production, pallets, quarters, slaughter.
extern const char* const kProductionTables;
// Users and their companies, the hand-over table, error wording, role passwords, the recorded
// accounting inconsistencies.
extern const char* const kSystemTables;
// Secondary indexes, kept apart so that a bulk load can build them after the rows are in.
extern const char* const kIndexes;

}  // namespace erp::schema
