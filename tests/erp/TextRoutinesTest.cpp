// VELQA.SO_NUMERO and the wording of error messages by VELQA.PKG_ERRO.MENSAGEM_ERRO.
#include <gtest/gtest.h>

#include "ErpConnection.h"
#include "erp/ErrorWording.h"
#include "wording/SqliteMessages.h"

namespace {

using erp_test::ErpConnection;

TEST(ErpSoNumero, KeepsOnlyTheDigits) {
    ErpConnection session;
    struct Case {
        const char* argument;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"'12.345.678/0001-90'", "12345678000190"},
        {"'  007 '", "007"},
        {"'sem números'", std::nullopt},  // Oracle has no empty text
        {"''", std::nullopt},
        {"NULL", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(session.Text(std::string("SELECT velqa__so_numero(") + c.argument + ")"),
                  c.expected)
            << c.argument;
    }
}

class ErpErrorWording : public ::testing::Test {
  protected:
    void SetUp() override { erp::InsertStandardWordingPatterns(session.get()); }

    std::optional<std::string> Word(const std::string& message) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(session.get(), "SELECT velqa__pkg_erro__mensagem_erro(?1)", -1,
                           &statement, nullptr);
        sqlite3_bind_text(statement, 1, message.c_str(), -1, SQLITE_TRANSIENT);
        std::optional<std::string> wording;
        if (sqlite3_step(statement) == SQLITE_ROW &&
            sqlite3_column_type(statement, 0) != SQLITE_NULL) {
            wording = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
        return wording;
    }

    ErpConnection session;
};

TEST_F(ErpErrorWording, WordsEachKindOfOracleAndSqliteError) {
    const std::string duplicate =
        "Registro já cadastrado. Não é permitido gravar informações repetidas.";
    const std::string lost =
        "A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente.";
    const std::string denied = "Usuário sem permissão para executar esta operação.";
    const std::string missing = "Existem campos obrigatórios não preenchidos.";
    const std::string locked =
        "O registro está sendo alterado por outro usuário. Aguarde e tente novamente.";
    // SQLite's message as the product's database layer words it.
    const auto product = [](const char* sqlite, int code) {
        return wording::SqliteErrorText(sqlite, code);
    };
    struct Case {
        std::string message;
        std::string expected;
    };
    const Case cases[] = {
        {"ORA-00001: unique constraint (VELQA_MAT.PK_NOTA_SAIDA) violated", duplicate},
        {product("UNIQUE constraint failed: VELQA_FIS__EMPRESA.CODIGO_EMPRESA", 1555), duplicate},
        {product("NOT NULL constraint failed: VELQA_FIS__EMPRESA.RAZAO_SOCIAL", 1299), missing},
        {product("FOREIGN KEY constraint failed", 787),
         "Não foi possível concluir a operação: existem informações relacionadas que a "
         "impedem."},
        {product("unable to open database file", 14), lost},
        {product("attempt to write a readonly database", 8), denied},
        {product("access to VELQA_FIS__EMPRESA.CGC is prohibited", 23), denied},
        {product("no such table: VELQA_FIS__EMPRESA", 1),
         "Tabela ou visão inexistente, ou sem permissão de acesso. Verifique a instalação do "
         "sistema."},
        {product("database is locked", 5), locked},
        {product("database is locked", 1), locked},  // as a routine's own statement reports it
        {"UNIQUE constraint failed: VELQA_FIS__EMPRESA.CODIGO_EMPRESA", duplicate},
        {"ORA-02291: integrity constraint (VELQA_VEN.FK_PEDIDO) violated - parent key not found",
         "Não foi possível gravar: uma informação relacionada a este registro não está "
         "cadastrada."},
        {"ORA-02292: integrity constraint (VELQA_VEN.FK_ITEM) violated - child record found",
         "Não foi possível excluir: existem outros registros que dependem deste."},
        {"FOREIGN KEY constraint failed",
         "Não foi possível concluir a operação: existem informações relacionadas que a "
         "impedem."},
        {"ORA-01400: cannot insert NULL into (\"VELQA_FIS\".\"EMPRESA\".\"RAZAO_SOCIAL\")",
         missing},
        {"NOT NULL constraint failed: VELQA_FIS__EMPRESA.RAZAO_SOCIAL", missing},
        {"ORA-03113: end-of-file on communication channel", lost},
        {"ORA-03114: not connected to ORACLE", lost},
        {"disk I/O error", lost},
        {"ORA-01031: insufficient privileges", denied},
        {"attempt to write a readonly database", denied},
        {"ORA-01722: invalid number", "Valor numérico inválido."},
        {"ORA-01426: numeric overflow",
         "O resultado do cálculo excede o maior valor numérico permitido."},
        {"ORA-01476: divisor is equal to zero", "Divisão por zero no cálculo."},
        {"ORA-01861: literal does not match format string",
         "Data inválida. Informe a data no formato dd/mm/aaaa."},
        {"database is locked", locked},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Word(c.message), c.expected) << c.message;
    }
}

TEST_F(ErpErrorWording, ApplicationErrorShowsItsOwnTextFromTheOutermostLine) {
    EXPECT_EQ(Word("ORA-20001: Pedido bloqueado: cliente sem limite de crédito\n"
                   "ORA-06512: at \"VELQA_VEN.PKG_PEDIDO\", line 120"),
              "Pedido bloqueado: cliente sem limite de crédito");
    // The outermost error decides, even where a later line has a pattern of its own.
    EXPECT_EQ(Word("ORA-20010: Falha ao gravar o romaneio\nORA-00001: unique constraint violated"),
              "Falha ao gravar o romaneio");
    // Nothing of its own to show: the message as it came.
    EXPECT_EQ(Word("ORA-20002: "), "ORA-20002: ");
}

TEST_F(ErpErrorWording, UnknownMessagesAndNullComeBackUnchanged) {
    EXPECT_EQ(Word("Access violation at address 0040A1B2"), "Access violation at address 0040A1B2");
    EXPECT_EQ(session.Text("SELECT velqa__pkg_erro__mensagem_erro(NULL)"), std::nullopt);
}

TEST(ErpErrorWordingPatterns, AreReadFromTheTableInIdOrder) {
    ErpConnection session;
    session.Exec(
        "INSERT INTO VELQA__ERRO_MENSAGEM VALUES (2, 'ORA-0', 'genérico');"
        "INSERT INTO VELQA__ERRO_MENSAGEM VALUES (1, 'ORA-00001', 'duplicado')");
    // Both fragments start at the same place: the lower ID wins.
    EXPECT_EQ(session.Text("SELECT velqa__pkg_erro__mensagem_erro('ORA-00001: x')"), "duplicado");
    EXPECT_EQ(session.Text("SELECT velqa__pkg_erro__mensagem_erro('ORA-00942: y')"), "genérico");
}

}  // namespace
