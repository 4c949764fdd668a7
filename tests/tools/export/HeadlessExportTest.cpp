// velqa-export end to end on a small demo database: the files of each layout byte for byte,
// and a clear status for every way an export can be refused, never with a partial file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "DemoExportFolder.h"
#include "ExportOptions.h"
#include "HeadlessExport.h"
#include "erp/OdbcEngineSetup.h"

namespace {

namespace fs = std::filesystem;

using export_test::Bytes;

// One demo database for the whole suite: 2,000 bulk boxes from the default seed, whose manifests
// 3 (the special boxes) and 8 (weights not exact in binary: 8.142 and 16.228 kg, whose bar codes
// read 0008142 and 0016228) the expected files were checked against by hand.
class HeadlessExport : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = export_test::MakeDemoFolder("VELQA_DEMO");  // may see companies 1 and 3
    }
    static void TearDownTestSuite() {
        unsetenv("VELQA_USER");
        fs::remove_all(dir_);
    }

    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--db", (dir_ / "demo.db").string()});
        return RunWith(std::move(args));
    }
    // Without the database argument: the test gives --db or --odbc itself.
    int RunWith(const std::vector<std::string>& args) {
        messages_.str("");
        findings_.str("");
        findings_.clear();
        return RunExport(ParseExportOptions(args), findings_, messages_);
    }

    static fs::path dir_;
    std::stringstream messages_;
    std::stringstream findings_;  // the layout check's lines
};

fs::path HeadlessExport::dir_;

TEST_F(HeadlessExport, EachLayoutMatchesTheExpectedFile) {
    for (const char* manifest : {"3", "8"}) {
        for (const char* layout : {"erp", "203", "127"}) {
            const fs::path out =
                dir_ / (std::string("ROS-1-00000") + manifest + "." + layout + ".txt");
            ASSERT_EQ(Run({"--empresa", "1", "--romaneio", manifest, "--layout", layout, "--output",
                           out.string()}),
                      kExportOk)
                << messages_.str();
            EXPECT_EQ(Bytes(out), Bytes(export_test::ExpectedFile(out.filename().string())))
                << out.filename();
        }
    }
}

TEST_F(HeadlessExport, InvoicesAreChosenByKeyNumberAndSeries) {
    const fs::path out = dir_ / "nota.txt";
    // Number 777 belongs to two invoices of company 1: the series or the key decides.
    EXPECT_EQ(Run({"--empresa", "1", "--nota", "777", "--layout", "erp", "--output", out.string()}),
              kExportUnknownDocument);
    EXPECT_NE(messages_.str().find("chaves 7, 8"), std::string::npos) << messages_.str();
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(Run({"--empresa", "1", "--nota", "777", "--serie", "2", "--layout", "203", "--output",
                   out.string()}),
              kExportOk)
        << messages_.str();
    const std::string bySeries = Bytes(out);
    EXPECT_EQ(Run({"--empresa", "1", "--sequencial-nota", "8", "--layout", "203", "--output",
                   out.string(), "--force"}),
              kExportOk);
    EXPECT_EQ(Bytes(out), bySeries);
    EXPECT_EQ(bySeries.substr(3, 3), "002");  // the series field of the 203 layout
}

// Company 0 exports from the companies the connecting user may see, and a company the user may
// not see exports nothing: manifest 7 is company 2's, which has no boxes for this user, and
// naming company 2 is refused outright.
TEST_F(HeadlessExport, OnlyCompaniesTheUserMaySee) {
    const fs::path out = dir_ / "ROS-1-000003.erp.txt";
    ASSERT_EQ(Run({"--empresa", "0", "--romaneio", "3", "--layout", "erp", "--output", out.string(),
                   "--force"}),
              kExportOk)
        << messages_.str();
    EXPECT_EQ(Bytes(out), Bytes(export_test::ExpectedFile(out.filename().string())));
    const std::pair<const char*, int> companies[] = {{"0", kExportNoBoxes},
                                                     {"2", kExportUnknownDocument}};
    for (const auto& [company, status] : companies) {
        const fs::path other = dir_ / (std::string("outra-empresa-") + company + ".txt");
        EXPECT_EQ(Run({"--empresa", company, "--romaneio", "7", "--layout", "erp", "--output",
                       other.string()}),
                  status)
            << company << ": " << messages_.str();
        EXPECT_FALSE(fs::exists(other));
    }
}

TEST_F(HeadlessExport, AnOdbcDataSourceGivesTheSameFiles) {
    const std::string connection = erp::SqliteOdbcConnectionString((dir_ / "demo.db").string());
    for (const char* layout : {"erp", "203", "127"}) {
        const fs::path out = dir_ / (std::string("odbc.") + layout + ".txt");
        ASSERT_EQ(RunWith({"--odbc", connection, "--empresa", "1", "--romaneio", "8", "--layout",
                           layout, "--output", out.string()}),
                  kExportOk)
            << messages_.str();
        EXPECT_EQ(Bytes(out),
                  Bytes(export_test::ExpectedFile(std::string("ROS-1-000008.") + layout + ".txt")));
    }
}

TEST_F(HeadlessExport, AnOdbcSourceThatCannotBeReachedWritesNothingAndKeepsThePassword) {
    setenv("VELQA_PASSWORD", "segredo-da-fonte", 1);
    const fs::path out = dir_ / "odbc.falha.txt";
    for (const std::string& connection :
         {std::string("DSN=velqa-no-such-source"),
          std::string("DRIVER=/nonexistent/libnodriver.so;PWD=segredo-da-linha"),
          erp::SqliteOdbcConnectionString((dir_ / "missing.db").string())}) {
        EXPECT_EQ(RunWith({"--odbc", connection, "--empresa", "1", "--romaneio", "3", "--layout",
                           "erp", "--output", out.string()}),
                  kExportFailed)
            << connection;
        EXPECT_NE(messages_.str().find("ODBC"), std::string::npos) << messages_.str();
        EXPECT_EQ(messages_.str().find("segredo"), std::string::npos) << messages_.str();
        EXPECT_FALSE(fs::exists(out));
    }
    EXPECT_FALSE(fs::exists(dir_ / "missing.db"));
    unsetenv("VELQA_PASSWORD");
}

TEST_F(HeadlessExport, RefusalsKeepEveryFileAsItWas) {
    const fs::path existing = dir_ / "existente.txt";
    std::ofstream(existing) << "anterior";
    const struct {
        std::vector<std::string> args;
        int status;
        const char* message;
    } cases[] = {
        {{"--empresa", "1", "--romaneio", "999999", "--layout", "erp"},
         kExportUnknownDocument,
         "Romaneio inválido ou não cadastrado."},
        {{"--empresa", "3", "--romaneio", "3", "--layout", "erp"},  // another company's
         kExportUnknownDocument,
         "Romaneio inválido ou não cadastrado."},
        {{"--empresa", "2", "--romaneio", "7", "--layout", "erp"},  // one the user may not see
         kExportUnknownDocument,
         "Empresa 2: o usuário não tem permissão para ela."},
        {{"--empresa", "1", "--sequencial-nota", "9", "--layout", "erp"},  // cancelled
         kExportUnknownDocument,
         "Nota Fiscal cancelada"},
        {{"--empresa", "1", "--romaneio", "6", "--layout", "erp"},  // no invoice: invalid
         kExportUnknownDocument,
         "Romaneio inválido ou não cadastrado."},
    };
    for (const auto& c : cases) {
        auto args = c.args;
        args.insert(args.end(), {"--output", existing.string(), "--force"});
        EXPECT_EQ(Run(args), c.status) << messages_.str();
        EXPECT_NE(messages_.str().find(c.message), std::string::npos) << messages_.str();
        EXPECT_EQ(Bytes(existing), "anterior");
    }
    EXPECT_EQ(Run({"--empresa", "1", "--romaneio", "3", "--layout", "erp", "--output",
                   existing.string()}),
              kExportCannotWrite);  // no --force
    EXPECT_EQ(Bytes(existing), "anterior");
    EXPECT_EQ(Run({"--empresa", "1", "--romaneio", "3", "--layout", "erp", "--output",
                   (dir_ / "sem-pasta" / "x.txt").string()}),
              kExportCannotWrite);
    EXPECT_NE(messages_.str().find("pasta ou arquivo inexistente"), std::string::npos);
}

// A finding of --check as (label, field, kind), read back from its line.
std::string Finding(const std::string& line) {
    const auto label = line.substr(6, line.find(' ', 6) - 6);
    const auto fieldAt = line.find(") ") + 2;
    const auto field = line.substr(fieldAt, line.find(',', fieldAt) - fieldAt);
    const char* kind = line.find("(peso cortado para caber)") != std::string::npos ? "peso"
                       : line.find("(número largo demais") != std::string::npos    ? "#"
                                                                                   : "largura";
    return label + " " + field + " " + kind;
}

// The special boxes of manifest 3 in each layout, from the layout tables: box 2's quarter has no
// slaughter record (seven empty fields of the ERP layout's traceability), box 5 no warehouse,
// box 7 no dates, box 8 weighs 1,250.5 kg (cut to six gram positions, '#' in 000.000). Manifest 8
// fits the ERP and 203 layouts. --check writes nothing; an export says how many boxes do not fit.
TEST_F(HeadlessExport, CheckListsTheBoxesWithFieldsOutOfLayout) {
    const struct {
        const char* manifest;
        const char* layout;
        std::vector<std::string> findings;
        const char* status;
    } cases[] = {
        {"3",
         "erp",
         {"3000000002 SEQUENCIA_ABATE largura", "3000000002 DATA_ABATE largura",
          "3000000002 ID_ESPECIE largura", "3000000002 SEXO largura", "3000000002 ID_IDADE largura",
          "3000000002 DIA largura", "3000000002 ID_REGISTRO_ABATE largura",
          "3000000005 UNIDADE_PRODUCAO largura", "3000000007 DATA_PRODUCAO largura",
          "3000000007 DATA_VALIDADE largura", "3000000008 PES_LIQUIDO peso",
          "3000000008 PES_BRUTO peso"},
         "4 caixas com campos fora do leiaute"},
        {"3",
         "203",
         {"3000000007 DATA_PRODUCAO largura", "3000000007 DATA_VALIDADE largura",
          "3000000008 PES_LIQUIDO peso", "3000000008 PES_BRUTO peso"},
         "2 caixas com campos fora do leiaute"},
        {"3",
         "127",
         {"3000000007 data_producao largura", "3000000007 data_congelamento largura",
          "3000000007 data_validade largura", "3000000008 PESO_LIQUIDO #",
          "3000000008 PESO_BRUTO #"},
         "2 caixas com campos fora do leiaute"},
        {"8", "erp", {}, "Todas as caixas dentro do leiaute"},
        {"8", "203", {}, "Todas as caixas dentro do leiaute"},
        // Its third box has no print date: the 127 layout's two dates made of it are empty.
        {"8",
         "127",
         {"3000001465 data_producao largura", "3000001465 data_congelamento largura"},
         "1 caixa com campos fora do leiaute"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.manifest) + " " + c.layout);
        EXPECT_EQ(
            Run({"--empresa", "1", "--romaneio", c.manifest, "--layout", c.layout, "--check"}),
            c.findings.empty() ? kExportOk : kExportFieldsOutOfLayout)
            << messages_.str();
        std::vector<std::string> found;
        for (std::string line; std::getline(findings_, line);) {
            found.push_back(Finding(line));
        }
        EXPECT_EQ(found, c.findings);
        EXPECT_NE(messages_.str().find(c.status), std::string::npos) << messages_.str();

        const fs::path out = dir_ / "conferido.txt";
        ASSERT_EQ(Run({"--empresa", "1", "--romaneio", c.manifest, "--layout", c.layout, "--output",
                       out.string(), "--force"}),
                  kExportOk);
        EXPECT_TRUE(findings_.str().empty());
        EXPECT_NE(messages_.str().find(c.status), std::string::npos) << messages_.str();
    }
    const auto entries = [] {
        std::set<fs::path> names;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            names.insert(entry.path());
        }
        return names;
    };
    const auto before = entries();
    EXPECT_EQ(Run({"--empresa", "1", "--romaneio", "3", "--layout", "erp", "--check"}),
              kExportFieldsOutOfLayout);
    EXPECT_EQ(entries(), before);  // no file, not even a temporary one
    EXPECT_NE(findings_.str().find(
                  "caixa 3000000008 (linha 9) PES_LIQUIDO, posições 85 a 90: o leiaute espera "
                  "peso 1250,500 kg: 1250500; a linha traz \"125050\" (peso cortado para caber)"),
              std::string::npos)
        << findings_.str();
}

TEST(ExportOptions, BadArgumentsAreRefusedWithAReason) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{}, "--db (or --odbc), --empresa, --layout and --output are required"},
        {{"--db", "x", "--odbc", "DSN=erp", "--empresa", "1", "--romaneio", "1", "--layout", "erp",
          "--output", "o"},
         "give --db or --odbc, not both"},
        {{"--db", "x", "--empresa", "1", "--layout", "erp", "--output", "o"},
         "give exactly one of --romaneio, --nota, --sequencial-nota"},
        {{"--db", "x", "--empresa", "1", "--romaneio", "1", "--nota", "2", "--layout", "erp",
          "--output", "o"},
         "give exactly one of --romaneio, --nota, --sequencial-nota"},
        {{"--empresa", "1x"}, "--empresa expects a whole number, not '1x'"},
        {{"--layout", "xml"}, "--layout must be erp, 203, 127 or xlsx, not 'xml'"},
        {{"--db"}, "--db needs a value"},
        {{"--db", "x", "--empresa", "1", "--romaneio", "0", "--layout", "erp", "--output", "o"},
         "--romaneio 0 would export every manifest; give one manifest"},
        {{"--db", "x", "--empresa", "1", "--romaneio", "1", "--serie", "1", "--layout", "erp",
          "--output", "o"},
         "--serie goes with --nota"},
        {{"--verbose", "1"}, "unknown option '--verbose'"},
        // A repeated option is refused, not taken last-wins; control bytes come out escaped.
        {{"--empresa", "1", "--empresa", "2"}, "--empresa is given twice"},
        {{"--force", "--force"}, "--force is given twice"},
        {{"--db", "x", "--empresa", "1", "--romaneio", "3", "--layout", "erp", "--output", "o",
          "--check"},
         "--check writes no file: leave out --output and --force"},
        {{"--layout", "erp\x1b[2J\n"},
         "--layout must be erp, 203, 127 or xlsx, not 'erp\\x1b[2J\\x0a'"},
        {{"--db", "x", "--empresa", "1", "--romaneio", "3", "--layout", "xlsx", "--check"},
         "--check checks the text layouts, not xlsx"},
    };
    for (const auto& c : cases) {
        try {
            ParseExportOptions(c.args);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
