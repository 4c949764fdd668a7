// The standard wording patterns: Oracle's error codes and SQLite's messages of the same kinds,
// in SQLite's English and as the product words them in Portuguese.
#include <sqlite3.h>

#include <string_view>

#include "erp/ErrorWording.h"
#include "erp/Sql.h"

namespace erp {
namespace {

struct PatternRow {
    int id;
    std::string_view fragment;
    std::string_view wording;
};

constexpr std::string_view kDuplicate =
    "Registro já cadastrado. Não é permitido gravar informações repetidas.";
constexpr std::string_view kMissingParent =
    "Não foi possível gravar: uma informação relacionada a este registro não está cadastrada.";
constexpr std::string_view kHasDependents =
    "Não foi possível excluir: existem outros registros que dependem deste.";
constexpr std::string_view kRelated =
    "Não foi possível concluir a operação: existem informações relacionadas que a impedem.";
constexpr std::string_view kMissingValue = "Existem campos obrigatórios não preenchidos.";
constexpr std::string_view kConnectionLost =
    "A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente.";
constexpr std::string_view kNoPrivilege = "Usuário sem permissão para executar esta operação.";
constexpr std::string_view kRolePassword =
    "A senha do perfil de acesso do sistema não confere. Verifique a configuração do sistema.";
constexpr std::string_view kNoObject =
    "Tabela ou visão inexistente, ou sem permissão de acesso. Verifique a instalação do sistema.";
constexpr std::string_view kInvalidNumber = "Valor numérico inválido.";
constexpr std::string_view kNumericOverflow =
    "O resultado do cálculo excede o maior valor numérico permitido.";
constexpr std::string_view kDivisionByZero = "Divisão por zero no cálculo.";
constexpr std::string_view kInvalidValue = "Valor inválido para o campo.";
constexpr std::string_view kInvalidDate = "Data inválida. Informe a data no formato dd/mm/aaaa.";
constexpr std::string_view kLocked =
    "O registro está sendo alterado por outro usuário. Aguarde e tente novamente.";
constexpr std::string_view kTooLarge = "Valor maior que o tamanho permitido para o campo.";
constexpr std::string_view kNotAllowed = "Valor não permitido para o campo.";

constexpr PatternRow kPatterns[] = {
    {10, "ORA-00001", kDuplicate},
    {11, "UNIQUE constraint failed", kDuplicate},
    {12, "violação de chave única", kDuplicate},
    {20, "ORA-02291", kMissingParent},
    {21, "ORA-02292", kHasDependents},
    {22, "FOREIGN KEY constraint failed", kRelated},
    {23, "violação de chave estrangeira", kRelated},
    {30, "ORA-01400", kMissingValue},
    {31, "ORA-01407", kMissingValue},
    {32, "NOT NULL constraint failed", kMissingValue},
    {33, "campo obrigatório não preenchido", kMissingValue},
    {40, "ORA-03113", kConnectionLost},
    {41, "ORA-03114", kConnectionLost},
    {42, "ORA-03135", kConnectionLost},
    {43, "ORA-12541", kConnectionLost},
    {44, "unable to open database file", kConnectionLost},
    {45, "disk I/O error", kConnectionLost},
    {46, "não foi possível abrir o arquivo do banco de dados", kConnectionLost},
    {47, "erro de entrada/saída no disco", kConnectionLost},
    {50, "ORA-01031", kNoPrivilege},
    {51, "ORA-01979", kRolePassword},
    {52, "not authorized", kNoPrivilege},
    {53, "attempt to write a readonly database", kNoPrivilege},
    {54, "ORA-00942", kNoObject},
    {55, "no such table", kNoObject},
    {56, "não autorizado", kNoPrivilege},
    {57, "banco de dados somente leitura", kNoPrivilege},
    {58, "acesso negado a", kNoPrivilege},
    {59, "tabela inexistente", kNoObject},
    {60, "ORA-20", "{TEXTO}"},
    {70, "ORA-01722", kInvalidNumber},
    {71, "ORA-06502", kInvalidValue},
    {74, "ORA-01426", kNumericOverflow},
    {75, "ORA-01476", kDivisionByZero},
    {72, "datatype mismatch", kInvalidValue},
    {73, "tipo de dado incompatível", kInvalidValue},
    {80, "ORA-01843", kInvalidDate},
    {81, "ORA-01847", kInvalidDate},
    {82, "ORA-01858", kInvalidDate},
    {83, "ORA-01861", kInvalidDate},
    {90, "ORA-00054", kLocked},
    {91, "ORA-00060", kLocked},
    {92, "database is locked", kLocked},
    {93, "banco de dados está bloqueado", kLocked},
    {100, "ORA-12899", kTooLarge},
    {101, "ORA-01438", kTooLarge},
    {102, "string or blob too big", kTooLarge},
    {103, "grande demais", kTooLarge},
    {110, "ORA-02290", kNotAllowed},
    {111, "CHECK constraint failed", kNotAllowed},
    {112, "violação de restrição de verificação", kNotAllowed},
};

}  // namespace

void InsertStandardWordingPatterns(sqlite3* db) {
    auto insert = Prepare(db,
                          "INSERT INTO VELQA__ERRO_MENSAGEM (ID_ERRO_MENSAGEM, TRECHO, MENSAGEM)"
                          " VALUES (?1, ?2, ?3)");
    for (const auto& row : kPatterns) {
        sqlite3_bind_int(insert.get(), 1, row.id);
        BindText(insert.get(), 2, row.fragment);
        BindText(insert.get(), 3, row.wording);
        StepDone(db, insert.get());
    }
}

}  // namespace erp
