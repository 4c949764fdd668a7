// One wording per kind of failure; the subjects fill in what the failure concerns.
#include "wording/DatabaseMessages.h"

#include "database/core/DatabaseError.h"
#include "wording/SqliteMessages.h"

namespace wording {
namespace {

constexpr const char* kNoDiagnostic = "sem diagnóstico do driver";

std::string OrNoDiagnostic(const std::string& diagnostics) {
    return diagnostics.empty() ? kNoDiagnostic : diagnostics;
}

std::string Worded(const db::DatabaseError& e) {
    using db::Failure;
    const auto s = [&e](std::size_t index) { return e.Subject(index); };
    switch (e.failure()) {
        case Failure::Driver:
            return e.what();
        case Failure::Sqlite:
            return SqliteErrorText(e.what(), e.code());
        case Failure::NoDiagnostic:
            return kNoDiagnostic;
        case Failure::NoDatabaseFile:
            return "Nenhum arquivo de banco de dados informado (parâmetro SERVER NAME)";
        case Failure::CannotOpenDatabase:
            return "Não foi possível abrir o banco de dados " + s(0) + ": " +
                   PortugueseSqliteMessage(s(1));
        case Failure::InvalidSessionHandle:
            return "Identificador de sessão do banco de dados inválido";
        case Failure::OdbcSessionForSqlite:
            return "A sessão recebida é uma conexão ODBC, mas o módulo está configurado para o "
                   "banco SQLite (VELQA_ENGINE ou ENGINE em velqa.conf)";
        case Failure::SessionSetup:
            // The set-up's own steps speak SQLite's English: the reason first, in Portuguese,
            // and what failed after it.
            return "Não foi possível preparar a sessão no banco de dados " + s(0) +
                   (s(1).empty() ? "" : ": " + SqliteErrorText(s(1), e.code())) +
                   " (detalhe técnico: " + s(2) + ")";
        case Failure::NoOdbcSource:
            return "Nenhuma fonte de dados ODBC informada (VELQA_ODBC ou ODBC= em velqa.conf)";
        case Failure::NulInConnectionString:
            return "A cadeia de conexão ODBC contém um caractere nulo";
        case Failure::UnsafeConnectionValue:
            return "O valor de " + s(0) +
                   " da conexão ODBC contém ';', '{' ou '}', que o driver desta fonte de dados "
                   "não aceita";
        case Failure::DriverManagerUnavailable:
            return "Não foi possível iniciar o driver manager ODBC";
        case Failure::ConnectionUnavailable:
            return "Não foi possível iniciar uma conexão ODBC";
        case Failure::ConnectionRefused:
            return "Não foi possível conectar pela fonte de dados ODBC: " +
                   (!s(0).empty()  ? s(0)
                    : s(1).empty() ? std::string("o driver recusou a conexão sem diagnóstico")
                                   : "o driver recusou a conexão sem diagnóstico (" + s(1) + ")");
        case Failure::NotDriverManagerConnection:
            return "Identificador de sessão ODBC inválido: não é uma conexão do driver manager";
        case Failure::SessionNotConnected:
            return "A sessão ODBC recebida não está conectada: " + OrNoDiagnostic(s(0));
        case Failure::TextLongerThanDeclared:
            return "A coluna " + s(0) +
                   " trouxe um texto maior que o tamanho que o driver declarou";
        case Failure::UnreadableNumber:
            return "A coluna " + s(0) + " trouxe um número ilegível: \"" + s(1) + "\"";
        case Failure::NumberBeyondDouble:
            return "Número fora do alcance de um valor de ponto flutuante";
        case Failure::NonFiniteNumber:
            return "Um número não finito não pode ser enviado ao banco de dados";
        case Failure::NumberBeyondNumber:
            return "O número " + s(0) + " está fora do alcance de um NUMBER do banco de dados";
    }
    return e.what();
}

}  // namespace

std::string UserMessage(const std::exception& error) {
    if (const auto* database = dynamic_cast<const db::DatabaseError*>(&error)) {
        return Worded(*database);
    }
    return error.what();
}

}  // namespace wording
