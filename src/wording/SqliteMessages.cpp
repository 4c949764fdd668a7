// Whole texts first (the result codes' own), then beginnings followed by a name.
#include "wording/SqliteMessages.h"

#include <utility>

namespace wording {
namespace {

// Words an SQLite error text in Portuguese by the first rule that fits: a whole text equal to a
// known one, then a known beginning with its rest kept, then an authorizer's refusal, and
// otherwise the text unchanged. Both tables share one entry type and differ only in how they are
// matched. The two functions at the end send their message through that same lookup and append the
// result code or the failed step in brackets, so a text with no translation still gets its note.
struct Wording {
    std::string_view english;
    std::string_view portuguese;
};

// SQLite's texts of its result codes (sqlite3_errstr), which it also gives as the message when
// nothing more precise is known.
constexpr Wording kWholeTexts[] = {
    {"SQL logic error", "erro de lógica no comando SQL"},
    {"access permission denied", "permissão de acesso negada"},
    {"query aborted", "consulta interrompida"},
    {"database is locked", "o banco de dados está bloqueado por outra sessão"},
    {"database table is locked", "a tabela está bloqueada por outro comando desta sessão"},
    {"out of memory", "memória insuficiente"},
    {"attempt to write a readonly database",
     "tentativa de gravar em um banco de dados somente leitura"},
    {"interrupted", "operação interrompida"},
    {"disk I/O error", "erro de entrada/saída no disco"},
    {"database disk image is malformed", "o arquivo do banco de dados está corrompido"},
    {"database or disk is full", "o banco de dados ou o disco está cheio"},
    {"unable to open database file", "não foi possível abrir o arquivo do banco de dados"},
    {"database schema has changed", "a estrutura do banco de dados foi alterada"},
    {"string or blob too big", "texto ou valor binário grande demais"},
    {"constraint failed", "restrição de integridade violada"},
    {"datatype mismatch", "tipo de dado incompatível"},
    {"bad parameter or other API misuse", "parâmetro inválido ou uso indevido da interface"},
    {"authorization denied", "autorização negada"},
    {"not authorized", "não autorizado"},
    {"column index out of range", "índice de coluna fora do intervalo"},
    {"file is not a database", "o arquivo não é um banco de dados"},
};

// Beginnings of messages that go on with the name of what failed.
constexpr Wording kBeginnings[] = {
    {"no such table: ", "tabela inexistente: "},
    {"no such column: ", "coluna inexistente: "},
    {"no such function: ", "função inexistente: "},
    {"UNIQUE constraint failed: ", "violação de chave única: "},
    {"NOT NULL constraint failed: ", "campo obrigatório não preenchido: "},
    {"CHECK constraint failed: ", "violação de restrição de verificação: "},
    {"FOREIGN KEY constraint failed", "violação de chave estrangeira"},
};

// "access to TABLE.COLUMN is prohibited", the refusal of an authorizer.
constexpr std::string_view kAccessStart = "access to ";
constexpr std::string_view kAccessEnd = " is prohibited";

}  // namespace

std::string PortugueseSqliteMessage(std::string_view message) {
    // Compared for equality, so a result code's text with anything added to it falls through to
    // the rules below.
    for (const auto& w : kWholeTexts) {
        if (message == w.english) {
            return std::string(w.portuguese);
        }
    }
    // The beginning is replaced and the rest kept: "no such table: T" gives "tabela inexistente:
    // T". A message shorter than the entry cannot match, because substr cuts at the end of the
    // text instead of throwing.
    for (const auto& w : kBeginnings) {
        if (message.substr(0, w.english.size()) == w.english) {
            return std::string(w.portuguese) + std::string(message.substr(w.english.size()));
        }
    }
    // The frame takes 10 + 14 = 24 characters. The strict comparison asks for at least one more,
    // so the object is not empty and the subtractions below cannot wrap: "access to caixa.peso is
    // prohibited" has 34 and leaves the 10 of "caixa.peso".
    if (message.size() > kAccessStart.size() + kAccessEnd.size() &&
        message.substr(0, kAccessStart.size()) == kAccessStart &&
        message.substr(message.size() - kAccessEnd.size()) == kAccessEnd) {
        const auto object = message.substr(
            kAccessStart.size(), message.size() - kAccessStart.size() - kAccessEnd.size());
        return "acesso negado a " + std::string(object);
    }
    return std::string(message);
}

std::string SqliteErrorText(std::string_view message, int code) {
    return PortugueseSqliteMessage(message) + " (erro " + std::to_string(code) + " do SQLite)";
}

std::string SqliteStepFailure(std::string_view message, std::string_view step) {
    return PortugueseSqliteMessage(message) + " (detalhe técnico: " + std::string(step) + ")";
}

}  // namespace wording
