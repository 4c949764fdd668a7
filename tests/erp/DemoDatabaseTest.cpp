// The demo database: every named case under its fixed key, referential integrity, the exact
// number of bulk boxes, the same rows for the same seed, and the generator's command line.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ErpConnection.h"
#include "SmallDemoDatabase.h"
#include "TempDirectory.h"
#include "database/core/Database.h"
#include "database/core/Query.h"
#include "erp/EmbeddedEngine.h"
#include "erp/RolePassword.h"
#include "erp/Session.h"
#include "erp/demo/NamedCases.h"

namespace {

using erp_test::ErpConnection;
using erp_test::SmallDemoDatabase;
namespace cases = erp::demo::cases;

std::string N(std::int64_t value) {
    return std::to_string(value);
}

// The boxes of the orders that satisfy `orderCondition` (on P), down the box query's joins.
std::string BoxesOfOrders(const std::string& orderCondition) {
    return "SELECT COUNT(*) FROM VELQA_VEN__PEDIDO P"
           " JOIN VELQA_VEN__ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
           " JOIN VELQA_VEN__ITEM_PEDIDO_LOTE IPL"
           "   ON IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO"
           " JOIN VELQA_PCP__LOTE_ENTRADA LE ON LE.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE"
           " WHERE " +
           orderCondition;
}

std::string BoxCondition(std::int64_t box, const std::string& condition) {
    return "SELECT COUNT(*) FROM VELQA_PCP__LOTE_ENTRADA LE WHERE LE.ID_LOTE_ENTRADA = " + N(box) +
           " AND " + condition;
}

class DemoDatabase : public ::testing::Test {
  protected:
    ErpConnection session{SmallDemoDatabase::Get().path(), ErpConnection::Schema::Existing};
};

TEST_F(DemoDatabase, HoldsEveryNamedCase) {
    struct Case {
        const char* what;
        std::string query;
        std::string expected;
    };
    const Case namedCases[] = {
        {"a manifest with over 1,000 boxes",
         BoxesOfOrders("P.SEQUENCIAL_ROMANEIO = " + N(cases::kLargeManifest)), "1200"},
        {"an order with two invoices",
         "SELECT COUNT(*) FROM VELQA_MAT__NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = " +
             N(cases::kTwoInvoiceOrder),
         "2"},
        {"a box linked to two quarters",
         "SELECT COUNT(*) FROM VELQA_PCP__QUARTEIO WHERE ID_LOTE_ENTRADA = " +
             N(cases::kBoxWithTwoQuarters),
         "2"},
        {"a box whose quarter has no slaughter record",
         "SELECT COUNT(*) FROM VELQA_PCP__QUARTEIO WHERE ID_REGISTRO_ABATE IS NULL"
         " AND ID_LOTE_ENTRADA = " +
             N(cases::kBoxWithoutSlaughterRecord),
         "1"},
        {"a box without pallet",
         BoxCondition(cases::kBoxWithoutPallet,
                      "ID_PALLET IS NULL AND ID_PALLET_EXPEDICAO IS NULL"),
         "1"},
        {"a box without production line",
         BoxCondition(cases::kBoxWithoutLine, "ID_LINHA_PRODUCAO IS NULL"), "1"},
        {"a box without warehouse",
         BoxCondition(cases::kBoxWithoutWarehouse, "CODIGO_ALMOXARIFADO IS NULL"), "1"},
        {"a box number stored with blanks around it",
         BoxCondition(cases::kBoxNumberWithBlanks,
                      "NUMERO_CAIXA LIKE ' %' AND NUMERO_CAIXA LIKE '% '"),
         "1"},
        {"NULL production, expiry and print dates",
         BoxCondition(cases::kBoxWithoutDates,
                      "DATA_PRODUCAO IS NULL AND DATA_VALIDADE IS NULL AND DATA_IMPRESSA IS NULL"),
         "1"},
        {"a box of 1,000 kg or more", BoxCondition(cases::kHeavyBox, "PESO >= 1000"), "1"},
        {"a box without quarter",
         "SELECT COUNT(*) FROM VELQA_PCP__QUARTEIO WHERE ID_LOTE_ENTRADA = " +
             N(cases::kBoxWithoutQuarter),
         "0"},
        {"an invoice number shared by two invoices of one company",
         "SELECT group_concat(SEQUENCIAL_NOTA_SAIDA) FROM VELQA_MAT__NOTA_SAIDA"
         " WHERE SITUACAO <> 'C' AND CODIGO_EMPRESA = " +
             N(cases::kMainCompany) + " AND NOTA_SAIDA = " + N(cases::kSharedInvoiceNumber),
         N(cases::kSharedNumberInvoiceA) + "," + N(cases::kSharedNumberInvoiceB)},
        {"a cancelled invoice",
         "SELECT SITUACAO FROM VELQA_MAT__NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = " +
             N(cases::kCancelledInvoice),
         "C"},
        {"a manifest without invoices, yet with boxes",
         "SELECT (SELECT COUNT(*) FROM VELQA_MAT__NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = " +
             N(cases::kManifestWithoutInvoices) + ") || '/' || (" +
             BoxesOfOrders("P.SEQUENCIAL_ROMANEIO = " + N(cases::kManifestWithoutInvoices)) + ")",
         "0/25"},
        {"a manifest of another company",
         "SELECT CODIGO_EMPRESA FROM VELQA_VEN__ROMANEIO WHERE SEQUENCIAL_ROMANEIO = " +
             N(cases::kOtherCompanyManifest),
         N(cases::kOtherCompany)},
        {"an invoiced order without manifest",
         "SELECT COUNT(*) FROM VELQA_VEN__PEDIDO P JOIN VELQA_MAT__NOTA_SAIDA NS"
         " ON NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
         " WHERE P.SEQUENCIAL_ROMANEIO IS NULL AND P.SEQUENCIAL_PEDIDO = " +
             N(cases::kOrderWithoutManifest),
         "1"},
        {"a manifest of boxes weighing 8.142 and 16.228 kg",
         "SELECT group_concat(CAST(ROUND(CASE WHEN PESO_EXPEDIDO > 0 THEN PESO_EXPEDIDO ELSE PESO"
         " END * 1000) AS INTEGER)) FROM (" +
             BoxesOfOrders("P.SEQUENCIAL_ROMANEIO = " + N(cases::kInexactWeightsManifest))
                 .replace(0, 15, "SELECT LE.PESO, LE.PESO_EXPEDIDO") +
             " ORDER BY LE.ID_LOTE_ENTRADA)",
         "8142,16228,16228,4350"},
        {"the company Açougue Central Ltda",
         "SELECT RAZAO_SOCIAL FROM VELQA_FIS__EMPRESA WHERE CODIGO_EMPRESA = " +
             N(cases::kAccentedCompany),
         "Açougue Central Ltda"},
        {"products with and without an EAN beginning 789",
         "SELECT MIN(has789) || MAX(has789) FROM (SELECT EXISTS (SELECT 1"
         " FROM VELQA_VEN__PRODUTO_EAN E WHERE E.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO"
         " AND E.CODIGO_EAN LIKE '789%') has789 FROM VELQA_VEN__PRODUTO PR)",
         "01"},
        {"error wording patterns",
         "SELECT velqa__pkg_erro__mensagem_erro('ORA-00001: unique constraint violated')",
         "Registro já cadastrado. Não é permitido gravar informações repetidas."},
    };
    for (const auto& c : namedCases) {
        EXPECT_EQ(session.Text(c.query), c.expected) << c.what;
    }
}

TEST_F(DemoDatabase, DemoUserSeesSomeCompaniesAndTheRoleTakesItsPassword) {
    erp::SetSessionUser(session.get(), "velqa_demo");
    EXPECT_EQ(session.Text("SELECT group_concat(CODIGO_EMPRESA) FROM VELQA_FIS__EMPRESA"
                           " WHERE velqa__permissao_empresa(CODIGO_EMPRESA) = 1"),
              "1,3");
    EXPECT_EQ(erp::CheckRolePassword(session.get(), "VELQA_USER", erp_test::kSmallDemoRolePassword),
              erp::RoleCheck::Accepted);
    EXPECT_EQ(erp::CheckRolePassword(session.get(), "VELQA_USER", "velqa"),
              erp::RoleCheck::WrongPassword);
}

TEST_F(DemoDatabase, IsConsistentAndHasExactlyTheBulkAskedFor) {
    EXPECT_EQ(session.Text("SELECT COUNT(*) FROM pragma_foreign_key_check"), "0");
    EXPECT_EQ(session.Text("SELECT COUNT(*) FROM VELQA_PCP__LOTE_ENTRADA"
                           " WHERE ID_LOTE_ENTRADA > 100000"),
              N(erp_test::kSmallDemoBoxes));
    // Every bulk box is reachable from an order, as the box query walks.
    EXPECT_EQ(session.Text(BoxesOfOrders("LE.ID_LOTE_ENTRADA > 100000")),
              N(erp_test::kSmallDemoBoxes));
}

// A digest of every row of every table, the role's salted hash and the statistics aside.
std::string Digest(const std::string& path) {
    ErpConnection db(path, ErpConnection::Schema::Existing);
    std::uint64_t hash = 1469598103934665603ull;
    std::int64_t rows = 0;
    sqlite3_stmt* tables = nullptr;
    sqlite3_prepare_v2(db.get(),
                       "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE"
                       " 'sqlite_%' AND name <> 'VELQA__PAPEL_SENHA' ORDER BY name",
                       -1, &tables, nullptr);
    while (sqlite3_step(tables) == SQLITE_ROW) {
        const std::string table = reinterpret_cast<const char*>(sqlite3_column_text(tables, 0));
        sqlite3_stmt* all = nullptr;
        sqlite3_prepare_v2(db.get(), ("SELECT * FROM " + table).c_str(), -1, &all, nullptr);
        while (sqlite3_step(all) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(all); ++c) {
                const auto* text = sqlite3_column_text(all, c);
                for (const char* p = text ? reinterpret_cast<const char*>(text) : "~"; *p; ++p) {
                    hash = (hash ^ static_cast<unsigned char>(*p)) * 1099511628211ull;
                }
                hash = (hash ^ '|') * 1099511628211ull;
            }
        }
        sqlite3_finalize(all);
    }
    sqlite3_finalize(tables);
    return std::to_string(rows) + ":" + std::to_string(hash);
}

// The generated file keeps a write-ahead log: while one session holds a lazily read result
// open (manifest 1's 1,200 boxes, not read to the end), another session writes at once.
TEST(DemoDatabaseGeneration, AnOpenResultLetsAnotherSessionWrite) {
    const erp_test::TempDirectory dir;
    const std::string path = dir.File("demo.db");
    SmallDemoDatabase::Write(path, erp_test::kSmallDemoSeed);
    db::Database database("Data_Base", erp::MakeEmbeddedEngine());
    database.SetParams(
        db::ParameterList::FromText("SERVER NAME=" + path + "\nUSER NAME=VELQA_GERENTE"));
    db::Query boxes("Data_Base");
    std::ifstream text(std::string(VELQA_SOURCE_DIR) + "/src/export/sql/MainTable.sql");
    std::stringstream sql;
    sql << text.rdbuf();
    boxes.SQL().SetText(sql.str());
    boxes.ParamByName("CODIGO_EMPRESA").SetAsFloat(0);
    boxes.ParamByName("TIPO").SetAsString("R");
    boxes.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(cases::kLargeManifest);
    boxes.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(0);
    boxes.Open();
    boxes.FetchMore(100);
    ASSERT_FALSE(boxes.FetchedAll());

    ErpConnection other(path, ErpConnection::Schema::Existing);
    EXPECT_EQ(other.Text("PRAGMA journal_mode"), "wal");
    sqlite3_busy_timeout(other.get(), 100);
    EXPECT_EQ(other.Error("UPDATE VELQA_VEN__ROMANEIO SET PLACA_VEICULO = 'XYZ9A87'"
                          " WHERE SEQUENCIAL_ROMANEIO = " +
                          N(cases::kLargeManifest)),
              "");
    EXPECT_EQ(boxes.RecordCount(), cases::kLargeManifestBoxes);
}

TEST(DemoDatabaseGeneration, SameSeedSameRowsOtherSeedOtherRows) {
    const erp_test::TempDirectory dir;
    const std::string again = dir.File("again.db");
    const std::string other = dir.File("other.db");
    SmallDemoDatabase::Write(again, erp_test::kSmallDemoSeed);
    SmallDemoDatabase::Write(other, erp_test::kSmallDemoSeed + 1);
    const std::string original = Digest(SmallDemoDatabase::Get().path());
    EXPECT_EQ(Digest(again), original);
    EXPECT_NE(Digest(other), original);
}

// The command-line tool: refuses to run without a role password and says how to give one.
class DemoTool : public ::testing::Test {
  protected:
    int Run(const std::string& environment, const std::string& arguments) {
        const std::string command = "cd " + dir.path().string() + " && " + environment +
                                    " " VELQA_DEMO_DB_TOOL " " + arguments + " >out.txt 2>&1";
        return WEXITSTATUS(std::system(command.c_str()));
    }
    std::string Output() const {
        std::ifstream file(dir.File("out.txt"));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    const erp_test::TempDirectory dir;
};

TEST_F(DemoTool, RefusesWithoutRolePassword) {
    const std::string out = dir.File("demo.db");
    EXPECT_EQ(Run("env -u VELQA_ROLE_PASSWORD", "--out " + out + " --boxes 10"), 2);
    EXPECT_NE(Output().find("VELQA_ROLE_PASSWORD"), std::string::npos) << Output();
    EXPECT_NE(Output().find("--role-password-file"), std::string::npos) << Output();
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(DemoTool, TakesThePasswordFromAFileAndNeverPrintsIt) {
    const std::string out = dir.File("demo.db");
    std::ofstream(dir.File("password.txt")) << "segredo-do-arquivo\n";
    ASSERT_EQ(Run("env -u VELQA_ROLE_PASSWORD",
                  "--out " + out + " --boxes 10 --seed 9 --role-password-file password.txt"),
              0)
        << Output();
    EXPECT_EQ(Output().find("segredo"), std::string::npos);
    ErpConnection db(out, ErpConnection::Schema::Existing);
    EXPECT_EQ(erp::CheckRolePassword(db.get(), "VELQA_USER", "segredo-do-arquivo"),
              erp::RoleCheck::Accepted);
}

TEST_F(DemoTool, RejectsBadArguments) {
    for (const char* arguments : {"", "--boxes 10", "--out x.db --boxes -1", "--out x.db --seed z",
                                  "--out x.db --colour blue", "--out"}) {
        EXPECT_EQ(Run("VELQA_ROLE_PASSWORD=x", arguments), 2) << arguments;
        EXPECT_NE(Output().find("usage:"), std::string::npos) << arguments;
    }
}

}  // namespace
