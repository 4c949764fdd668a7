// The export's box queries, as the module runs them: translated from its Oracle text and run on a
// demo database with the Oracle functions, the ERP routines and the ERP's comma session. Checks
// the named cases' rows and that the plan reaches the boxes through indexes on real volumes.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "ErpConnection.h"
#include "SmallDemoDatabase.h"
#include "erp/Session.h"
#include "erp/demo/NamedCases.h"
#include "export/query/CountStatement.h"
#include "oracle/Translator.h"
#include "oracle/lexer/Lexer.h"
#include "oracle/runtime/functions/Functions.h"

namespace {

using erp_test::ErpConnection;
namespace cases = erp::demo::cases;
using Row = std::map<std::string, std::string>;  // NULL reads as "~"

std::string BoxQueryText(const std::string& name) {
    std::ifstream file(std::string(VELQA_SOURCE_DIR) + "/src/export/sql/" + name + ".sql");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class ErpBoxQuery : public ::testing::Test {
  protected:
    void SetUp() override {
        oracle::RegisterFunctions(session.get());
        session.Exec("SELECT velqa__set_nls_parameters()");
        erp::SetSessionUser(session.get(), "VELQA_GERENTE");  // sees every company
    }

    // Rows of a box query ("MainTable" or "Q_127") for document type "R" or "N", the
    // document's key and a company code (0: all the user may see).
    std::vector<Row> Boxes(const std::string& tipo, std::int64_t key, double company = 0,
                           const std::string& name = "MainTable") {
        return Rows(BoxQueryText(name), tipo, key, company);
    }

    // Rows of any statement with a box query's binds.
    std::vector<Row> Rows(const std::string& text, const std::string& tipo, std::int64_t key,
                          double company) {
        const oracle::Translation translation = oracle::Translate(text);
        const std::map<std::string, double> numbers = {
            {"CODIGO_EMPRESA", company},
            {"SEQUENCIAL_ROMANEIO", tipo == "R" ? static_cast<double>(key) : 0.0},
            {"SEQUENCIAL_NOTA_SAIDA", tipo == "N" ? static_cast<double>(key) : 0.0}};
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(session.get(), translation.statements.back().c_str(), -1, &st,
                                     nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(session.get());
        const auto names = oracle::BindVariableOccurrences(text);
        for (std::size_t k = 0; k < names.size(); ++k) {
            const int position = static_cast<int>(k + 1);
            if (names[k] == "TIPO") {
                sqlite3_bind_text(st, position, tipo.c_str(), -1, SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_double(st, position, numbers.at(names[k]));
            }
        }
        std::vector<Row> rows;
        int rc = SQLITE_OK;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            Row row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const auto* value = sqlite3_column_text(st, c);
                row[sqlite3_column_name(st, c)] =
                    value ? reinterpret_cast<const char*>(value) : "~";
            }
            rows.push_back(std::move(row));
        }
        EXPECT_EQ(rc, SQLITE_DONE) << sqlite3_errmsg(session.get());
        sqlite3_finalize(st);
        return rows;
    }

    static const Row& BoxNumbered(const std::vector<Row>& rows, const std::string& numberEnd) {
        for (const auto& row : rows) {
            const std::string& number = row.at("NUMERO_ETIQUETA");
            if (number.find(numberEnd) != std::string::npos) {
                return row;
            }
        }
        throw std::runtime_error("no box " + numberEnd);
    }

    ErpConnection session{erp_test::SmallDemoDatabase::Get().path(),
                          ErpConnection::Schema::Existing};
};

TEST_F(ErpBoxQuery, LargeManifestNumbersItsRowsAndCutsTheItemNumber) {
    // The invoice key 0 would match every invoice: exactly the manifest's boxes also shows that
    // the invoice branch stays off for type "R".
    const auto rows = Boxes("R", cases::kLargeManifest);
    ASSERT_EQ(rows.size(), 1200u);
    EXPECT_EQ(rows[0].at("NUMERO_ITEM"), "001");
    EXPECT_EQ(rows[999].at("NUMERO_ITEM"), "100");  // 1000 cut to its first three digits
    EXPECT_EQ(rows[999].at("SEQ_PESAGEM"), "001000");
    EXPECT_EQ(rows[0].at("NOME_ARQUIVO"), "ROS-1-000001");
    EXPECT_EQ(rows[0].at("CODIGO_BARRA").size(), 40u) << rows[0].at("CODIGO_BARRA");
    EXPECT_EQ(rows[0].at("CNPJ_FORNECEDOR").size(), 14u);
}

TEST_F(ErpBoxQuery, OrderWithTwoInvoicesGivesEachBoxOncePerInvoice) {
    const auto rows = Boxes("R", cases::kTwoInvoiceManifest);
    ASSERT_EQ(rows.size(), 60u);
    std::map<std::string, int> perInvoice;
    for (const auto& row : rows) {
        ++perInvoice[row.at("NUMERO_DOC")];
    }
    EXPECT_EQ(perInvoice, (std::map<std::string, int>{{"000001004", 30}, {"000001005", 30}}));
}

TEST_F(ErpBoxQuery, SpecialBoxesComeOutAsTheLayoutsExpect) {
    const auto rows = Boxes("N", cases::kSpecialBoxesInvoice);
    ASSERT_EQ(rows.size(), 10u);  // nine boxes, one of them twice for its two quarters

    const Row& noPallet = BoxNumbered(rows, "3000000003");
    EXPECT_EQ(noPallet.at("ID_PALLET"), std::string(20, '0'));
    EXPECT_EQ(noPallet.at("TARA_PALLET"), "000000");

    const Row& heavy = BoxNumbered(rows, "3000000008");
    EXPECT_EQ(heavy.at("PES_LIQUIDO"), "125050");  // 1250,500 kg does not fit six positions

    const Row& noDates = BoxNumbered(rows, "3000000007");
    EXPECT_EQ(noDates.at("DATA_PRODUCAO"), "~");
    EXPECT_EQ(noDates.at("DATA_VALIDADE"), "~");

    const Row& noQuarter = BoxNumbered(rows, "3000000009");
    EXPECT_EQ(noQuarter.at("GERAR_RASTREABILIDADE"), "0");
    EXPECT_EQ(noQuarter.at("SEQUENCIA_ABATE"), "~");

    const Row& noRecord = BoxNumbered(rows, "3000000002");
    EXPECT_EQ(noRecord.at("GERAR_RASTREABILIDADE"), "1");
    EXPECT_EQ(noRecord.at("ID_REGISTRO_ABATE"), "~");

    const Row& blanks = BoxNumbered(rows, "3000000006");
    EXPECT_EQ(blanks.at("NUMERO_ETIQUETA"), "  3000000006  ");
    EXPECT_EQ(blanks.at("CODIGO_BARRA").substr(0, 8), "30000000");

    EXPECT_EQ(BoxNumbered(rows, "3000000005").at("UNIDADE_PRODUCAO"), "~");
}

TEST_F(ErpBoxQuery, OrderWithoutManifestGetsTheZeroFileName) {
    const auto rows = Boxes("N", cases::kInvoiceWithoutManifest);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].at("NOME_ARQUIVO"), "ROS-1-000000");
}

// On the demo's volumes, with statistics, each branch starts from its document and reaches the
// boxes through the indexes: no full scan of boxes, their links, items, orders or invoices.
TEST_F(ErpBoxQuery, PlanSeeksFromTheDocumentDownToTheBoxes) {
    sqlite3_stmt* st = nullptr;
    const std::string plan =
        "EXPLAIN QUERY PLAN " + oracle::Translate(BoxQueryText("MainTable")).statements.back();
    ASSERT_EQ(sqlite3_prepare_v2(session.get(), plan.c_str(), -1, &st, nullptr), SQLITE_OK);
    std::string details;
    while (sqlite3_step(st) == SQLITE_ROW) {
        details += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 3))) + "\n";
    }
    sqlite3_finalize(st);
    for (const char* alias : {"LE", "IPL", "IP", "P", "NS", "QT", "PA", "PR"}) {
        EXPECT_EQ(details.find("SCAN " + std::string(alias) + "\n"), std::string::npos)
            << alias << "\n"
            << details;
    }
}

// The count that the export's progress and the worksheet's limit read is the number of rows the
// box query gives, though it computes none of the columns: a box of two quarters twice, a box
// once per invoice of its order, nothing for what the user may not see.
TEST_F(ErpBoxQuery, CountingOverTheJoinsGivesTheRowsOfTheQuery) {
    erp::SetSessionUser(session.get(), "VELQA_DEMO");  // companies 1 and 3
    const struct {
        const char* tipo;
        std::int64_t key;
        double company;
    } documents[] = {
        {"R", cases::kLargeManifest, 1},        {"R", cases::kTwoInvoiceManifest, 1},
        {"R", cases::kSpecialBoxesManifest, 0}, {"N", cases::kSpecialBoxesInvoice, 1},
        {"R", cases::kOtherCompanyManifest, 0}, {"R", 999999, 1},
    };
    for (const char* query : {"MainTable", "Q_127"}) {
        const std::string count = exporter::CountStatement(BoxQueryText(query));
        for (const auto& d : documents) {
            SCOPED_TRACE(std::string(query) + " " + d.tipo + std::to_string(d.key));
            const auto counted = Rows(count, d.tipo, d.key, d.company);
            ASSERT_EQ(counted.size(), 1u);
            EXPECT_EQ(counted[0].begin()->second,
                      std::to_string(Boxes(d.tipo, d.key, d.company, query).size()));
        }
    }
}

// Company 0 stands for every company the session's user may see, never for the others; a
// company given by its code must be one the user may see too. Manifest 7 and invoice 10 are
// company 2's; the user who sees every company gives the reference rows.
TEST_F(ErpBoxQuery, OnlyCompaniesTheUserMaySee) {
    const struct {
        const char* user;
        const char* tipo;
        std::int64_t key;
        double company;
        bool listed;
    } checks[] = {
        {"VELQA_DEMO", "R", cases::kSpecialBoxesManifest, 0, true},   // company 1: allowed
        {"VELQA_DEMO", "R", cases::kOtherCompanyManifest, 0, false},  // company 2: not allowed
        {"VELQA_DEMO", "N", cases::kOtherCompanyInvoice, 0, false},
        {"VELQA_DEMO", "R", cases::kOtherCompanyManifest, 2, false},
        {"VELQA_FISCAL", "R", cases::kOtherCompanyManifest, 0, true},  // company 2 only
        {"VELQA_FISCAL", "N", cases::kSpecialBoxesInvoice, 0, false},
        {"", "R", cases::kSpecialBoxesManifest, 0, false},  // a session without user sees none
    };
    for (const char* query : {"MainTable", "Q_127"}) {
        for (const auto& c : checks) {
            SCOPED_TRACE(std::string(query) + " " + c.user + " " + c.tipo + std::to_string(c.key));
            erp::SetSessionUser(session.get(), "VELQA_GERENTE");
            const auto reference = Boxes(c.tipo, c.key, 0, query);
            ASSERT_FALSE(reference.empty());
            erp::SetSessionUser(session.get(), c.user);
            const auto rows = Boxes(c.tipo, c.key, c.company, query);
            EXPECT_EQ(rows.size(), c.listed ? reference.size() : 0u);
        }
    }
}

}  // namespace
