// SQLite's own error texts worded in Portuguese, as the product's users read them: the texts of
// its result codes, and the start of the messages that name a table, column or constraint.
// Texts of other origin (messages raised by functions, Oracle-style "ORA-" texts) pass as given.
#pragma once

#include <string>
#include <string_view>

namespace wording {

std::string PortugueseSqliteMessage(std::string_view message);
// The message of a failed call: the worded text and the engine's code,
// "o banco de dados está bloqueado por outra sessão (erro 5 do SQLite)".
std::string SqliteErrorText(std::string_view message, int code);
// A failed step of the product's own on a connection: SQLite's reason worded first, then the
// step, as technical detail, "tabela inexistente: T (detalhe técnico: preparing SELECT ...)".
std::string SqliteStepFailure(std::string_view message, std::string_view step);

}  // namespace wording
