// velqa-export --pasta as a process on a small demo database: several documents in one run,
// each file named as the export screen proposes and byte for byte the single export of its
// document; a document that fails is told on its own line and the others go on; the status is
// the worst of the documents' (1, 5, 3, 4, 0, worst first); no file this run wrote is replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "DemoExportFolder.h"
#include "ExportOptions.h"
#include "HeadlessExport.h"
#include "ToolProcess.h"

namespace {

namespace fs = std::filesystem;

using export_test::Bytes;
using export_test::RunTool;
using Args = std::vector<std::string>;

std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

class BatchExport : public export_test::DemoFolderSuite {
  protected:
    // velqa-export on the suite's database for company `company` in `layout`, then `args`.
    static export_test::ToolRun Run(const std::string& company, const std::string& layout,
                                    Args args) {
        args.insert(args.begin(), {"--db", (dir_ / "demo.db").string(), "--empresa", company,
                                   "--layout", layout});
        return RunTool(args);
    }
    // The batch of `documents` into the test's folder.
    export_test::ToolRun Batch(const std::string& company, const std::string& layout,
                               Args documents, bool force = false) {
        documents.insert(documents.end(), {"--pasta", folder_.string()});
        if (force) {
            documents.push_back("--force");
        }
        return Run(company, layout, documents);
    }
    // The bytes of the single-document export of `document` (an option and its values).
    static std::string Single(const std::string& company, const std::string& layout,
                              Args document) {
        const fs::path out = dir_ / "single.out";
        document.insert(document.end(), {"--output", out.string(), "--force"});
        const auto run = Run(company, layout, document);
        EXPECT_EQ(run.status, kExportOk) << run.messages;
        return Bytes(out);
    }
    std::string In(const std::string& name) const { return (folder_ / name).string(); }
};

bool Has(const std::string& messages, const std::string& line) {
    return messages.find(line) != std::string::npos;
}

// Days 04/03 to 08/03/2024 hold the invoices of manifests 1 to 4. Manifest 2's name is taken in
// the folder and manifest 6 carries no invoice: both fail on their lines, the others are written
// as their single exports are; the worst of 3 and 5 is 5. With --force the taken name is
// replaced, and manifest 6 alone fails.
TEST_F(BatchExport, APeriodWithFailingManifestsWritesTheOthersWhole) {
    std::ofstream(folder_ / "ROS-1-000002.TXT") << "anterior";
    const Args documents = {"--romaneio", "6",     "--romaneios-de",
                            "04/03/2024", "--ate", "08/03/2024"};
    const auto run = Batch("1", "erp", documents);
    EXPECT_EQ(run.status, kExportCannotWrite) << run.messages;
    EXPECT_TRUE(Has(run.messages,
                    "velqa-export: romaneio 6: status 3: Romaneio inválido ou não "
                    "cadastrado.\n"));
    EXPECT_TRUE(Has(run.messages, "velqa-export: romaneio 2: status 5: O arquivo " +
                                      In("ROS-1-000002.TXT") +
                                      " já existe; use --force para substituí-lo.\n"))
        << run.messages;
    for (const auto& [manifest, rows] : {std::pair{"1", "1200"}, {"3", "10"}, {"4", "40"}}) {
        const std::string name = std::string("ROS-1-00000") + manifest + ".TXT";
        EXPECT_TRUE(Has(run.messages, std::string("velqa-export: romaneio ") + manifest +
                                          ": status 0: " + rows + " linhas gravadas em " +
                                          In(name) + ";"))
            << run.messages;
        EXPECT_EQ(Bytes(folder_ / name), Single("1", "erp", {"--romaneio", manifest})) << name;
    }
    EXPECT_EQ(Bytes(folder_ / "ROS-1-000003.TXT"),
              Bytes(export_test::ExpectedFile("ROS-1-000003.erp.txt")));
    EXPECT_EQ(Bytes(folder_ / "ROS-1-000002.TXT"), "anterior");
    EXPECT_EQ(NamesIn(folder_), (std::set<std::string>{"ROS-1-000001.TXT", "ROS-1-000002.TXT",
                                                       "ROS-1-000003.TXT", "ROS-1-000004.TXT"}));
    EXPECT_TRUE(Has(run.messages, "velqa-export: 5/5 documentos, 1250 caixas gravadas"));
    EXPECT_TRUE(
        Has(run.messages, "velqa-export: 3 de 5 documentos gravados, 1250 caixas; status 5\n"));

    const auto forced = Batch("1", "erp", documents, true);
    EXPECT_EQ(forced.status, kExportUnknownDocument) << forced.messages;
    EXPECT_EQ(Bytes(folder_ / "ROS-1-000002.TXT"), Single("1", "erp", {"--romaneio", "2"}));
    EXPECT_TRUE(
        Has(forced.messages, "velqa-export: 4 de 5 documentos gravados, 1310 caixas; status 3\n"));
}

// Invoices 4 and 5 travel on manifest 2: all three propose ROS-1-000002.TXT. The first named
// takes it (under --force it replaces the file that was there), the others are refused, and the
// file is the first one's.
TEST_F(BatchExport, DocumentsProposingOneNameLeaveItToTheFirst) {
    std::ofstream(folder_ / "ROS-1-000002.TXT") << "anterior";
    const auto run = Batch(
        "1", "203", {"--sequencial-nota", "4", "--sequencial-nota", "5", "--romaneio", "2"}, true);
    EXPECT_EQ(run.status, kExportCannotWrite) << run.messages;
    for (const char* later : {"sequencial-nota 5", "romaneio 2"}) {
        EXPECT_TRUE(Has(run.messages, std::string("velqa-export: ") + later +
                                          ": status 5: O arquivo " + In("ROS-1-000002.TXT") +
                                          " é o de sequencial-nota 4 nesta execução; nada foi "
                                          "gravado.\n"))
            << run.messages;
    }
    EXPECT_EQ(Bytes(folder_ / "ROS-1-000002.TXT"), Single("1", "203", {"--sequencial-nota", "4"}));
    EXPECT_EQ(NamesIn(folder_), std::set<std::string>{"ROS-1-000002.TXT"});
}

// Manifest 3, invoice number 777 of series 2 (invoice 8, manifest 4) and invoice key 12
// (manifest 8), in each text layout and as workbooks.
TEST_F(BatchExport, RepeatedOptionsOfEveryKindInOneRun) {
    const std::pair<Args, const char*> documents[] = {
        {{"--romaneio", "3"}, "ROS-1-000003"},
        {{"--nota", "777", "--serie", "2"}, "ROS-1-000004"},
        {{"--sequencial-nota", "12"}, "ROS-1-000008"},
    };
    Args all;
    for (const auto& [document, name] : documents) {
        all.insert(all.end(), document.begin(), document.end());
    }
    for (const char* layout : {"erp", "203", "127"}) {
        SCOPED_TRACE(layout);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        const auto run = Batch("1", layout, all);
        ASSERT_EQ(run.status, kExportOk) << run.messages;
        for (const auto& [document, name] : documents) {
            EXPECT_EQ(Bytes(folder_ / (std::string(name) + ".TXT")), Single("1", layout, document))
                << name;
        }
        EXPECT_EQ(NamesIn(folder_).size(), 3u);
    }
    const auto workbooks = Batch("1", "xlsx", all, true);
    ASSERT_EQ(workbooks.status, kExportOk) << workbooks.messages;
    for (const auto& [document, name] : documents) {
        EXPECT_TRUE(fs::exists(folder_ / (std::string(name) + ".xlsx"))) << name;
    }
}

// Which manifests a period holds, by the issue dates of their invoices not cancelled: manifest 4
// was billed on 07/03 but its second invoice issued on 08/03; manifest 5's only invoice, of
// 11/03, is cancelled. A company the user may not see stops the run before any document, a
// folder that is not there before the database is read.
TEST_F(BatchExport, APeriodHoldsTheManifestsOfItsInvoices) {
    const struct {
        const char* company;
        Args args;
        int status;
        std::string messages;
    } kCases[] = {
        {"1",
         {"--romaneios-de", "08/03/2024", "--ate", "08/03/2024", "--pasta", folder_.string()},
         kExportOk,
         "velqa-export: romaneio 4: status 0: 40 linhas gravadas em " + In("ROS-1-000004.TXT")},
        {"1",
         {"--romaneios-de", "11/03/2024", "--ate", "11/03/2024", "--pasta", folder_.string()},
         kExportOk,
         "velqa-export: 0 de 0 documentos gravados, 0 caixas; status 0\n"},
        {"2",
         {"--romaneios-de", "01/01/2024", "--ate", "31/12/2024", "--pasta", folder_.string()},
         kExportUnknownDocument,
         "velqa-export: Empresa 2: o usuário não tem permissão para ela.\n"},
        {"1",
         {"--romaneio", "3", "--pasta", In("sem-pasta")},
         kExportCannotWrite,
         "velqa-export: Não foi possível usar a pasta " + In("sem-pasta") +
             ": pasta ou arquivo inexistente\n"},
    };
    for (const auto& c : kCases) {
        const auto run = Run(c.company, "erp", c.args);
        EXPECT_EQ(run.status, c.status) << run.messages;
        if (c.status == kExportOk) {
            EXPECT_TRUE(Has(run.messages, c.messages)) << run.messages;
        } else {
            EXPECT_EQ(run.messages, c.messages);
        }
    }
    EXPECT_EQ(NamesIn(folder_), std::set<std::string>{"ROS-1-000004.TXT"});
}

// Under company 0 manifest 7 (company 2's, not the user's) has no boxes: 4; manifest 6, without
// invoices, is refused: 3, the worse.
TEST_F(BatchExport, TheStatusIsTheWorstOfTheDocuments) {
    const struct {
        Args documents;
        int status;
    } kCases[] = {
        {{"--romaneio", "7", "--romaneio", "3"}, kExportNoBoxes},
        {{"--romaneio", "7", "--romaneio", "6"}, kExportUnknownDocument},
        {{"--romaneio", "3"}, kExportOk},
    };
    for (const auto& c : kCases) {
        const auto run = Batch("0", "erp", c.documents, true);
        EXPECT_EQ(run.status, c.status) << run.messages;
    }
    const auto run = Batch("0", "erp", {"--romaneio", "7"}, true);
    EXPECT_TRUE(Has(run.messages,
                    "velqa-export: romaneio 7: status 4: ATENÇÃO! Não foi encontrado "
                    "caixas expedidas para este Romaneio/Nota. Por favor verifique.\n"))
        << run.messages;
}

TEST(BatchExportOptions, DocumentsPeriodAndFolderAreCheckedTogether) {
    const Args base = {"--db", "x", "--empresa", "1", "--layout", "erp"};
    const struct {
        Args args;
        const char* message;
    } kRefused[] = {
        {{"--pasta", "d"},
         "--pasta needs documents: --romaneio, --nota, --sequencial-nota or --romaneios-de"},
        {{"--romaneio", "1", "--romaneio", "2", "--output", "o"},
         "give exactly one of --romaneio, --nota, --sequencial-nota"},
        {{"--romaneio", "1", "--output", "o", "--pasta", "d"},
         "give --output or --pasta, not both"},
        {{"--romaneio", "1", "--pasta", "d", "--check"},
         "--check writes no file: leave out --pasta"},
        {{"--romaneios-de", "01/03/2024", "--pasta", "d"}, "--romaneios-de and --ate go together"},
        {{"--romaneios-de", "01/03/2024", "--ate", "02/03/2024", "--output", "o"},
         "--romaneios-de writes a file per manifest: give --pasta"},
        {{"--romaneios-de", "02/03/2024", "--ate", "01/03/2024", "--pasta", "d"},
         "--ate is before --romaneios-de"},
        {{"--romaneios-de", "2024-03-01"},
         "--romaneios-de expects a date DD/MM/AAAA, not '2024-03-01'"},
        {{"--ate", "31/02/2024"}, "--ate expects a date DD/MM/AAAA, not '31/02/2024'"},
        {{"--romaneio", "1", "--romaneio", "0", "--pasta", "d"},
         "--romaneio 0 would export every manifest; give one manifest"},
        {{"--serie", "2", "--nota", "777", "--nota", "778", "--pasta", "d"},
         "--serie goes right after its --nota when several are given"},
        {{"--nota", "777", "--serie", "1", "--serie", "2", "--output", "o"},
         "--serie is given twice"},
        {{"--pasta", "d", "--pasta", "e"}, "--pasta is given twice"},
    };
    for (const auto& c : kRefused) {
        Args args = base;
        args.insert(args.end(), c.args.begin(), c.args.end());
        try {
            ParseExportOptions(args);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // Each --serie goes with the --nota before it; one --nota takes one --serie from anywhere.
    const struct {
        Args args;
        std::vector<std::optional<std::string>> series;
    } kSeries[] = {
        {{"--nota", "777", "--serie", "2", "--nota", "1006", "--pasta", "d"}, {"2", std::nullopt}},
        {{"--nota", "777", "--nota", "1006", "--serie", "1", "--pasta", "d"}, {std::nullopt, "1"}},
        {{"--serie", "2", "--nota", "777", "--output", "o"}, {"2"}},
    };
    for (const auto& c : kSeries) {
        Args args = base;
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto options = ParseExportOptions(args);
        std::vector<std::optional<std::string>> series;
        for (const auto& document : options.documents) {
            series.push_back(document.series);
            EXPECT_EQ(document.company, 1);
        }
        EXPECT_EQ(series, c.series);
    }
}

}  // namespace
