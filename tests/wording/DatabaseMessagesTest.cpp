// Database failures as users read them: SQLite's texts worded in Portuguese with their code,
// the engines' own findings by kind with what they concern, other texts as given.
#include <gtest/gtest.h>

#include <stdexcept>

#include "database/core/DatabaseError.h"
#include "wording/DatabaseMessages.h"
#include "wording/SqliteMessages.h"

namespace wording {
namespace {

using db::DatabaseError;
using db::Failure;

TEST(SqliteMessages, SqlitesOwnTextsInPortugueseOthersAsGiven) {
    const struct {
        const char* message;
        int code;
        const char* expected;
    } cases[] = {
        {"database is locked", 5,
         "o banco de dados está bloqueado por outra sessão (erro 5 do SQLite)"},
        {"database is locked", 1,
         "o banco de dados está bloqueado por outra sessão (erro 1 do SQLite)"},
        {"disk I/O error", 10, "erro de entrada/saída no disco (erro 10 do SQLite)"},
        {"no such column: peso", 1, "coluna inexistente: peso (erro 1 do SQLite)"},
        {"NOT NULL constraint failed: caixa.id", 1299,
         "campo obrigatório não preenchido: caixa.id (erro 1299 do SQLite)"},
        {"access to caixa.peso is prohibited", 23,
         "acesso negado a caixa.peso (erro 23 do SQLite)"},
        // A function's own message, and a text that only begins like one of SQLite's.
        {"ORA-20900: CTB_ONLINE - falhou", 1, "ORA-20900: CTB_ONLINE - falhou (erro 1 do SQLite)"},
        {"database is locked for maintenance", 1,
         "database is locked for maintenance (erro 1 do SQLite)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SqliteErrorText(c.message, c.code), c.expected);
        EXPECT_EQ(UserMessage(DatabaseError(Failure::Sqlite, c.message, {}, c.code)), c.expected);
    }
}

// The kinds whose wording depends on what they carry; the rest are covered where the engines
// raise them.
TEST(DatabaseMessages, EngineFindingsAreWordedWithWhatTheyConcern) {
    const struct {
        DatabaseError error;
        const char* expected;
    } cases[] = {
        {DatabaseError(Failure::SessionSetup, "x", {"/d/erp.db", "no such table: T", "creating V"},
                       1),
         "Não foi possível preparar a sessão no banco de dados /d/erp.db: tabela inexistente: T "
         "(erro 1 do SQLite) (detalhe técnico: creating V)"},
        {DatabaseError(Failure::SessionSetup, "x", {"/d/erp.db", "", "the role was refused"}),
         "Não foi possível preparar a sessão no banco de dados /d/erp.db (detalhe técnico: the "
         "role was refused)"},
        {DatabaseError(Failure::ConnectionRefused, "x", {"[drv] login failed", ""}, 1017, "28000"),
         "Não foi possível conectar pela fonte de dados ODBC: [drv] login failed"},
        {DatabaseError(Failure::ConnectionRefused, "x", {"", "DSN=ERP"}),
         "Não foi possível conectar pela fonte de dados ODBC: o driver recusou a conexão sem "
         "diagnóstico (DSN=ERP)"},
        {DatabaseError(Failure::ConnectionRefused, "x", {"", ""}),
         "Não foi possível conectar pela fonte de dados ODBC: o driver recusou a conexão sem "
         "diagnóstico"},
        {DatabaseError(Failure::SessionNotConnected, "x", {""}),
         "A sessão ODBC recebida não está conectada: sem diagnóstico do driver"},
        {DatabaseError(Failure::CannotOpenDatabase, "x",
                       {"/d/x.db", "unable to open database file"}, 14),
         "Não foi possível abrir o banco de dados /d/x.db: não foi possível abrir o arquivo do "
         "banco de dados"},
        {DatabaseError(Failure::UnreadableNumber, "x", {"PESO", "1,5kg"}),
         "A coluna PESO trouxe um número ilegível: \"1,5kg\""},
        // A driver's text, and an error of no database at all, as given.
        {DatabaseError("ORA-00942: table or view does not exist", 942, "42S02"),
         "ORA-00942: table or view does not exist"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UserMessage(c.error), c.expected);
    }
    EXPECT_EQ(UserMessage(std::runtime_error("Arquivo em uso")), "Arquivo em uso");
}

// What the engine found concerns user data too (a connection's attributes): no password in it.
TEST(DatabaseMessages, SubjectsKeepNoPassword) {
    const DatabaseError error(Failure::ConnectionRefused, "cannot connect: DSN=ERP;PWD=s3cret",
                              {"", "DSN=ERP;PWD=s3cret"});
    EXPECT_EQ(std::string(error.what()).find("s3cret"), std::string::npos);
    EXPECT_EQ(UserMessage(error).find("s3cret"), std::string::npos) << UserMessage(error);
}

}  // namespace
}  // namespace wording
