// The module's own statements on the ERP routines and tables, translated from Oracle and run on
// the demo database as the module's connection runs them: role, NLS, current company, company
// list, error wording, the accounting failure path, the hand-over rows and the manifest check.
#include <gtest/gtest.h>

#include <map>
#include <variant>

#include "ErpConnection.h"
#include "SmallDemoDatabase.h"
#include "erp/EmbeddedEngine.h"
#include "erp/Session.h"
#include "oracle/Translator.h"
#include "oracle/lexer/Lexer.h"
#include "oracle/runtime/functions/Functions.h"

namespace {

using Bind = std::variant<double, std::string>;
using Rows = std::vector<std::string>;  // columns joined by "|", NULL as "~"

class ErpModuleStatements : public ::testing::Test {
  protected:
    void SetUp() override { oracle::RegisterFunctions(session.get()); }

    // Runs every statement of the translation; the rows of the last one. Throws with SQLite's
    // message when a statement fails.
    Rows Run(const std::string& oracleSql, const std::map<std::string, Bind>& binds = {}) {
        const oracle::Translation translation = oracle::Translate(oracleSql, erp::ColumnTypeOf);
        const auto names = oracle::BindVariableOccurrences(oracleSql);
        Rows rows;
        for (const auto& sql : translation.statements) {
            rows.clear();
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(session.get(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
                throw std::runtime_error(sqlite3_errmsg(session.get()));
            }
            for (int k = 1; k <= sqlite3_bind_parameter_count(st); ++k) {
                const Bind& value = binds.at(names.at(static_cast<std::size_t>(k - 1)));
                if (const auto* number = std::get_if<double>(&value)) {
                    sqlite3_bind_double(st, k, *number);
                } else {
                    sqlite3_bind_text(st, k, std::get<std::string>(value).c_str(), -1,
                                      SQLITE_TRANSIENT);
                }
            }
            int rc = SQLITE_OK;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                std::string row;
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    const auto* text = sqlite3_column_text(st, c);
                    row += (c ? "|" : "") +
                           std::string(text ? reinterpret_cast<const char*>(text) : "~");
                }
                rows.push_back(row);
            }
            const std::string message = sqlite3_errmsg(session.get());
            sqlite3_finalize(st);
            if (rc != SQLITE_DONE) {
                throw std::runtime_error(message);
            }
        }
        return rows;
    }

    std::string ErrorOf(const std::string& oracleSql,
                        const std::map<std::string, Bind>& binds = {}) {
        try {
            Run(oracleSql, binds);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    }

    erp_test::ErpConnection session{erp_test::SmallDemoDatabase::Get().path(),
                                    erp_test::ErpConnection::Schema::Existing};
};

TEST_F(ErpModuleStatements, AfterConnectStepsEnableRoleSetNlsAndCompany) {
    // The password is bound, and read inside the role clause as a quoted identifier.
    const std::string setRole =
        "BEGIN DBMS_SESSION.SET_ROLE('VELQA_USER IDENTIFIED BY \"' || :senha || '\"'); END;";
    EXPECT_EQ(ErrorOf(setRole, {{"senha", std::string("errada")}}),
              "ORA-01979: missing or invalid password for role 'VELQA_USER'");
    EXPECT_EQ(erp::EnabledRole(session.get()), std::nullopt);
    Run(setRole, {{"senha", std::string(erp_test::kSmallDemoRolePassword)}});
    EXPECT_EQ(erp::EnabledRole(session.get()), "VELQA_USER");

    Run("BEGIN VELQA.SET_NLS_PARAMETERS; END;");
    EXPECT_EQ(Run("SELECT TO_CHAR(53.5) || ' ' || TO_CHAR(TO_DATE('31/01/2024')) FROM DUAL"),
              Rows{"53,5 31/01/2024"});

    Run("BEGIN VELQA.PKG_VELQA.SET_EMPRESA(:empresa); END;", {{"empresa", 12.0}});
    EXPECT_EQ(Run("select VELQA.PKG_VELQA.Get_Empresa EMPRESA from dual"), Rows{"12"});
}

TEST_F(ErpModuleStatements, CompanyListShowsWhatTheUserMaySee) {
    erp::SetSessionUser(session.get(), "VELQA_DEMO");
    EXPECT_EQ(Run("SELECT /*PRG# 0000*/\n *\n"
                  "  FROM (SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' ||"
                  " RAZAO_SOCIAL RAZAO_SOCIAL\n"
                  "          FROM VELQA_FIS.EMPRESA\n"
                  "         WHERE VELQA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1\n"
                  "        UNION ALL\n"
                  "        SELECT 0 CODIGO_EMPRESA, '(' || TO_CHAR(0, '09') || ') ' || "
                  "'< Todas >' RAZAO_SOCIAL FROM DUAL)\n"
                  " ORDER BY RAZAO_SOCIAL"),
              (Rows{"0|( 00) < Todas >", "1|( 01) Frigorífico Serra Dourada S.A.",
                    "3|( 03) Açougue Central Ltda"}));
    EXPECT_EQ(Run("select RAZAO_SOCIAL NOME from VELQA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa",
                  {{"empresa", 3.0}}),
              Rows{"Açougue Central Ltda"});
}

TEST_F(ErpModuleStatements, ErrorDialogWordsAndRunsTheAccountingPath) {
    EXPECT_EQ(Run("select velqa.pkg_erro.mensagem_erro(:1) mensagem from dual",
                  {{"1", std::string("ORA-01031: insufficient privileges")}}),
              Rows{"Usuário sem permissão para executar esta operação."});

    const std::string failure = ErrorOf(
        "BEGIN VELQA_FIS.PKG_INCONSISTENCIA_CONTABIL.SIMULA_FALHA_CONTABIL(1, 900001, "
        "'NOTA FISCAL SAIDA', '000123', 'Conta contábil do cliente não cadastrada'); END;");
    EXPECT_NE(failure.find("CTB_ONLINE"), std::string::npos) << failure;

    const std::string report =
        "select i.*,\n       substr(i.descricao_erro, 1, 250) descricao\n"
        "  from velqa_fis.inconsistencia_contabilizacao i\norder by i.data,\n         i.especie";
    Run("BEGIN  VELQA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
    const Rows recorded = Run(report);
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_NE(recorded[0].find("|900001|NOTA FISCAL SAIDA|000123|"), std::string::npos)
        << recorded[0];

    Run("BEGIN  VELQA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
        "VELQA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
    Run("BEGIN  VELQA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
    EXPECT_TRUE(Run(report).empty());
}

// The lookup's "Idêntico" search compares a column with the typed text as it stands: on a number
// column a text that is no number fails as in Oracle (ORA-01722), and the error dialog words it.
TEST_F(ErpModuleStatements, IdenticalSearchOfTextOnANumberColumnFailsWorded) {
    const std::string lookup =
        "SELECT * FROM (SELECT NS.NOTA_SAIDA, NS.SERIE FROM VELQA_MAT.NOTA_SAIDA NS) ";
    const std::string failure = ErrorOf(lookup + "WHERE \"NOTA_SAIDA\" = 'abc' ");
    EXPECT_EQ(failure, "ORA-01722: invalid number");
    EXPECT_EQ(Run("select velqa.pkg_erro.mensagem_erro(:1) mensagem from dual", {{"1", failure}}),
              Rows{"Valor numérico inválido."});
    const Rows one = Run("SELECT NOTA_SAIDA FROM VELQA_MAT.NOTA_SAIDA WHERE ROWNUM = 1");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_NE(Run("SELECT COUNT(*) FROM (" + lookup + "WHERE \"NOTA_SAIDA\" = '" + one[0] + "')"),
              Rows{"0"});
}

TEST_F(ErpModuleStatements, HandOverRowsAreReadInOrderAndDeleted) {
    session.Exec(
        "INSERT INTO VELQA__VELQA_SESSION VALUES ('*BDE*LANGUAGE', '2', 2),"
        " ('*BDE*SERVER NAME', 'ORCL', 1), ('OUTRO*BDE*', 'fica', 0)");
    EXPECT_EQ(Run("select * from velqa.velqa_session where name like '*BDE*%' order by n_value"),
              (Rows{"*BDE*SERVER NAME|ORCL|1", "*BDE*LANGUAGE|2|2"}));
    Run("delete velqa.velqa_session where name like '*BDE*%'");
    EXPECT_EQ(session.Text("SELECT group_concat(NAME) FROM VELQA__VELQA_SESSION"), "OUTRO*BDE*");
}

TEST_F(ErpModuleStatements, ManifestCheckNeedsAnInvoiceAndTheCompany) {
    const std::string check =
        "SELECT 'Faturamento: '||TO_CHAR(R.DATA, 'DD/MM/YYYY')||' Placa: '||R.PLACA_VEICULO as "
        "ROMANEIO\n  FROM VELQA_VEN.ROMANEIO R\n WHERE R.SEQUENCIAL_ROMANEIO = "
        ":SEQUENCIAL_ROMANEIO\n   AND R.CODIGO_EMPRESA      = :CODIGO_EMPRESA\n"
        "   AND EXISTS (SELECT 1\n                 FROM VELQA_MAT.NOTA_SAIDA NS\n"
        "                WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)";
    const auto found = [&](double manifest, double company) {
        return Run(check, {{"SEQUENCIAL_ROMANEIO", manifest}, {"CODIGO_EMPRESA", company}});
    };
    const Rows large = found(1, 1);
    ASSERT_EQ(large.size(), 1u);
    EXPECT_EQ(large[0].substr(0, 31), "Faturamento: 04/03/2024 Placa: ");
    EXPECT_TRUE(found(6, 1).empty());  // manifest without invoices
    EXPECT_TRUE(found(7, 1).empty());  // another company's manifest
    EXPECT_EQ(found(7, 2).size(), 1u);
}

}  // namespace
