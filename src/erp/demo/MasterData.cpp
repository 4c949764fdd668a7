// Reference rows. A fifth of the products lack an EAN beginning 789 for their companies, so the
// box query falls back to the product's own bar code (itself missing on some).
#include "erp/demo/MasterData.h"

#include <string>

#include "erp/ErrorWording.h"
#include "erp/demo/Documents.h"
#include "erp/demo/Inserter.h"
#include "erp/demo/Vocabulary.h"

namespace erp::demo {
namespace {

void WriteCompanies(sqlite3* db, Random& random, MasterData& data) {
    Inserter companies(db, "VELQA_FIS__EMPRESA", {"CODIGO_EMPRESA", "RAZAO_SOCIAL", "CGC"});
    Inserter warehouses(db, "VELQA_MAT__ALMOXARIFADO",
                        {"CODIGO_ALMOXARIFADO", "CODIGO_EMPRESA", "DESCRICAO"});
    for (const auto& company : Companies()) {
        const std::int64_t code = company.code;
        companies.Row(code, company.legalName, Cnpj(random.Between(10000000, 99999999), 1));
        data.companies.push_back(code);
        data.warehouses.push_back({code * 10 + 1, code * 10 + 2});
        warehouses.Row(code * 10 + 1, code, "Câmara Fria de Estocagem");
        warehouses.Row(code * 10 + 2, code, "Expedição");
    }
}

void WriteCustomers(sqlite3* db, Random& random, MasterData& data, std::int64_t count) {
    Inserter customers(db, "VELQA_FIN__CLIENTE",
                       {"CODIGO_CLIENTE", "RAZAO_SOCIAL", "NOME_FANTAZIA", "CGC_CPF"});
    for (std::int64_t key = 1; key <= count; ++key) {
        const std::string tradeName = std::string(random.Pick(CustomerKinds())) + " " +
                                      std::string(random.Pick(CustomerNames()));
        customers.Row(key, tradeName + " " + std::string(random.Pick(CustomerSuffixes())),
                      tradeName, Cnpj(random.Between(10000000, 99999999), 1));
    }
    data.customerCount = count;
}

void WriteProducts(sqlite3* db, Random& random, MasterData& data) {
    Inserter products(db, "VELQA_VEN__PRODUTO",
                      {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO", "CODIGO_BARRA"});
    Inserter eans(db, "VELQA_VEN__PRODUTO_EAN",
                  {"SEQUENCIAL_PRODUTO", "CODIGO_EMPRESA", "CODIGO_EAN"});
    std::int64_t key = 0;
    for (const auto& cut : Cuts()) {
        for (const auto& packing : Packings()) {
            ++key;
            const std::int64_t code = 100000 + key * 10;
            std::optional<std::string> ownBarCode;
            if (!random.Percent(10)) {
                ownBarCode = Ean13(200000000000 + code);  // in-store code, not 789
            }
            products.Row(key, code, std::string(cut.name) + " " + std::string(packing), ownBarCode);
            data.products.push_back({key, cut.fromQuarter});
            if (random.Percent(20)) {
                continue;
            }
            for (const std::int64_t company : {1, 2, 3}) {
                // A shipping-unit code listed first: the query must skip it for the 789 one.
                if (random.Percent(15)) {
                    eans.Row(key, company, "1" + Ean13(789000000000 + company * 100000 + key));
                }
                eans.Row(key, company, Ean13(789100000000 + company * 100000 + key));
            }
        }
    }
}

void WriteProduction(sqlite3* db, MasterData& data) {
    Inserter lines(db, "VELQA_PCP__LINHA_PRODUCAO",
                   {"ID_LINHA_PRODUCAO", "DESCRICAO", "CODIGO_FABRICA", "SIF"});
    constexpr std::int64_t kSif[] = {1234, 2580, 4321};
    for (std::int64_t key = 1; key <= 6; ++key) {
        const std::int64_t sif = kSif[(key - 1) / 2];
        lines.Row(key, "Linha de Desossa " + std::to_string(key), (key - 1) / 2 + 1, sif);
        data.lines.push_back({key, sif});
    }
    Inserter species(db, "VELQA_PEC__ESPECIE_GADO", {"ID_ESPECIE_GADO", "DESCRICAO", "SEXO"});
    species.Row(std::int64_t{1}, "Bovino macho", "M");
    species.Row(std::int64_t{2}, "Bovino fêmea", "F");
    species.Row(std::int64_t{3}, "Bubalino macho", "M");
    species.Row(std::int64_t{4}, "Bubalino fêmea", "F");
    data.species = {1, 2, 3, 4};
}

// VELQA_DEMO sees companies 1 and 3, VELQA_FISCAL company 2, VELQA_GERENTE every company.
void WriteUsers(sqlite3* db) {
    Inserter users(db, "VELQA__USUARIO", {"CODIGO_USUARIO", "LOGIN", "NOME", "TODAS_EMPRESAS"});
    users.Row(std::int64_t{1}, "VELQA_DEMO", "Usuário de Demonstração", "N");
    users.Row(std::int64_t{2}, "VELQA_GERENTE", "Gerente Comercial", "S");
    users.Row(std::int64_t{3}, "VELQA_FISCAL", "Analista Fiscal", "N");
    Inserter grants(db, "VELQA__USUARIO_EMPRESA", {"CODIGO_USUARIO", "CODIGO_EMPRESA"});
    grants.Row(std::int64_t{1}, std::int64_t{1});
    grants.Row(std::int64_t{1}, std::int64_t{3});
    grants.Row(std::int64_t{3}, std::int64_t{2});
}

}  // namespace

MasterData WriteMasterData(sqlite3* db, Random& random, std::int64_t customerCount) {
    MasterData data;
    WriteCompanies(db, random, data);
    WriteCustomers(db, random, data, customerCount);
    WriteProducts(db, random, data);
    WriteProduction(db, data);
    WriteUsers(db);
    InsertStandardWordingPatterns(db);
    return data;
}

}  // namespace erp::demo
