// velqa-sql as a user runs it: parameters of any length end in a result or a clear message, and
// the session acts as the user named on the command line or in the settings, as velqa-export
// does, saying so when it acts as none.
#include <gtest/gtest.h>

#include <filesystem>

#include "erp/demo/DemoDatabase.h"
#include "export/DemoExportFolder.h"
#include "export/ToolProcess.h"

namespace {

using export_test::Bytes;
using export_test::RunProgram;

struct ShellRun {
    int status;
    std::string rows;
    std::string messages;
};

class SqlShell : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        char pattern[] = "/tmp/velqa-sql-test-XXXXXX";
        folder_ = mkdtemp(pattern);
        erp::demo::WriteDemoDatabase((folder_ / "demo.db").string(),
                                     {.boxes = 10, .seed = 1, .rolePassword = "senha-do-teste"});
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }

    // velqa-sql with `args` (after the statement's database), `environment` put before it.
    static ShellRun Run(std::vector<std::string> args, const std::string& environment = "") {
        args.insert(args.begin(), {"--db", (folder_ / "demo.db").string()});
        const auto output = folder_ / "rows.txt";
        const auto run =
            RunProgram(VELQA_SQL_TOOL, args, "env -u VELQA_USER " + environment, output.string());
        return {run.status, Bytes(output), run.messages};
    }

    static std::filesystem::path folder_;
};

std::filesystem::path SqlShell::folder_;

TEST_F(SqlShell, ParametersOfAnyLengthGiveAResultOrAClearMessage) {
    const std::string query = "SELECT :P + 1 R FROM DUAL";
    const std::string user = "VELQA_USER=VELQA_DEMO";
    EXPECT_EQ(Run({"--param", "P=41", query}, user).rows, "R\n42\n");
    EXPECT_EQ(Run({"--param", "P=+0.5", query}, user).rows, "R\n1.5\n");
    const std::string tooLong =
        "velqa-sql: --param P: the number is beyond what a parameter holds\n";
    for (const std::size_t digits : {1'000, 50'000}) {
        const ShellRun run = Run({"--param", "P=" + std::string(digits, '9'), query}, user);
        EXPECT_EQ(run.status, 1) << digits;
        EXPECT_EQ(run.messages, tooLong) << digits;
    }
    // A long text is bound as text.
    const ShellRun text =
        Run({"--param", "P=" + std::string(50'000, 'x'), "SELECT LENGTH(:P) FROM DUAL"}, user);
    EXPECT_EQ(text.status, 0) << text.messages;
    EXPECT_NE(text.rows.find("\n50000\n"), std::string::npos);
}

TEST_F(SqlShell, ActsAsTheUserOfTheCommandLineOrTheSettings) {
    const std::string query =
        "SELECT VELQA.PERMISSAO_EMPRESA(1) P1, VELQA.PERMISSAO_EMPRESA(2) P2 FROM DUAL";
    const std::string noUser =
        "velqa-sql: acting as no user (--user or VELQA_USER): no company is permitted\n";
    const struct {
        std::vector<std::string> args;
        std::string environment;
        std::string rows;
        std::string messages;
    } cases[] = {
        {{"--user", "VELQA_DEMO", query}, "", "P1\tP2\n1\t0\n", ""},
        {{"--user", "velqa_fiscal", query}, "", "P1\tP2\n0\t1\n", ""},
        {{query}, "VELQA_USER=VELQA_GERENTE", "P1\tP2\n1\t1\n", ""},
        {{"--user", "VELQA_FISCAL", query}, "VELQA_USER=VELQA_GERENTE", "P1\tP2\n0\t1\n", ""},
        {{query}, "", "P1\tP2\n0\t0\n", noUser},
    };
    for (const auto& c : cases) {
        const ShellRun run = Run(c.args, c.environment);
        EXPECT_EQ(run.status, 0) << c.environment << " " << run.messages;
        EXPECT_EQ(run.rows, c.rows) << c.environment << " " << c.args.front();
        EXPECT_EQ(run.messages, c.messages) << c.environment << " " << c.args.front();
    }
}

// --explain shows the statement the product runs: translated knowing the columns' types, so a
// CHAR column compares blank-padded as Oracle compares it.
TEST_F(SqlShell, ExplainShowsTheTranslationThatRuns) {
    const ShellRun run =
        Run({"--explain", "SELECT COUNT(*) FROM VELQA_MAT.NOTA_SAIDA WHERE SITUACAO = 'C '"});
    EXPECT_EQ(run.status, 0) << run.messages;
    EXPECT_NE(run.rows.find("WHERE SITUACAO COLLATE ora_pad = 'C '"), std::string::npos)
        << run.rows;
}

}  // namespace
