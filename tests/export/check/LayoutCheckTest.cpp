// The layout check on one-box fixtures: each case spoils one or two fields of a box that fits
// its layout and names the findings expected. Positions are those of the layout tables as the
// receiving systems document them, not the code's running sums.
#include <gtest/gtest.h>

#include <cctype>

#include "TempSqliteFile.h"
#include "database/core/Database.h"
#include "database/core/Query.h"
#include "database/engines/sqlite/SqliteEngine.h"
#include "export/check/FindingText.h"
#include "export/check/LayoutCheck.h"

namespace exporter {
namespace {

// One box of the box query with every field at its width (53.5 kg net, 55 kg gross), without
// traceability; and the same box as the 127 query gives it.
const char* kBox = R"(
CREATE TABLE caixas (NUMERO_ETIQUETA, PESO_LIQUIDO NUMBER, PESO_BRUTO NUMBER, COD_FILIAL, SERIE,
  NUMERO_DOC, NUMERO_ITEM, SEQ_PESAGEM, NUMERO_VOLUME, COD_PRODUTO, COD_REF, DATA_PRODUCAO,
  DATA_VALIDADE, DATA_CONGELAMENTO, BRANCOS1, PES_LIQUIDO, TARA_INTERNA, TARA_EXTERNA,
  STATUS_VOLUME, BRANCOS2, LOTE, QTDE_INTERNA, QTDE_EMBALAGEM, COD_HISTORICO_PAD, PES_BRUTO, TMV,
  HORA, BRANCOS3, TMV2, BRANCOS4, QTDE_AUX, BRANCOS5, CODIGO_BARRA, CODIGO_CAIXAS,
  UNIDADE_PRODUCAO, DATA_EMBALAGEM, CODIGO_SIF, ID_PALLET, TARA_PALLET, TARA_RACK, TARA_STRECH,
  TARA_CANTONEIRA, GERAR_RASTREABILIDADE NUMBER, BANDA, SEQUENCIA_ABATE, DATA_ABATE, ID_ESPECIE,
  SEXO, ID_IDADE, DIA, ID_REGISTRO_ABATE, CNPJ_FORNECEDOR);
INSERT INTO caixas VALUES ('0001234567', 53.5, 55.0, '100', '001', '000012345', '001', '000001',
  '000000000000', '       40123', '0   ', '01032024', '30062024', '        ', '        ',
  '053500', '000250', '001200', 'B', '                            ', '*        ', '000', '000',
  '   ', '055000', 'TMV', '143005', '      ', 'TMV', ' ', '002000', ' ',
  '00012345' || '123' || '7891234567890' || '0053500' || '3' || '240301' || '00', '00000001234567',
  'Açougue Central Ltda' || printf('%40s', ''), '01032024', '1234',
  '00000000000000000077', '025000', '000000', '000500', '000000', 0, 'D', '0042', '19022024',
  '000000001', 'M', '000000002', '105687652757022 ', '000000001', '12345678000190');
CREATE TABLE q127 (NUMERO_ETIQUETA, CODIGO_PRODUTO, ID_IDIOMA, PESO_LIQUIDO, PESO_BRUTO,
  QUANTIDADE_PECAS, data_producao, data_congelamento, data_validade, cnpj_destinatario,
  rastreabilidade);
INSERT INTO q127 VALUES ('000001234567', '0040123', '01', '053.500', '055.000', '002',
  '01/03/2024 22:30:05', '01/03/2024 22:30:05', '30/06/2024 08:00:00', '11.222.333/0001-81',
  '00000000000000');
)";

using Kind = LayoutFinding::Kind;

struct Expected {
    Kind kind;
    const char* field;
    int start;     // first position in the layout table
    int width;     // width there
    int shiftsAt;  // Width findings: first position that no longer fits
};

struct Case {
    const char* name;
    Layout layout;
    const char* spoil;  // an UPDATE of the fixture; empty: the box as it is
    std::vector<Expected> expected;
};

const Case kCases[] = {
    {"fits ERP", Layout::Torvanel, "", {}},
    {"fits 203", Layout::P203, "", {}},
    {"fits 127", Layout::P127, "", {}},
    {"fits ERP with traceability",
     Layout::Torvanel,
     "UPDATE caixas SET GERAR_RASTREABILIDADE = 1",
     {}},
    {"grams from a weight not exact in binary",
     Layout::Torvanel,
     "UPDATE caixas SET PESO_LIQUIDO = 8.142, PES_LIQUIDO = '008142'",
     {}},
    {"NULL date, ERP",
     Layout::Torvanel,
     "UPDATE caixas SET DATA_PRODUCAO = NULL",
     {{Kind::Width, "DATA_PRODUCAO", 53, 8, 53}}},
    {"NULL date, 203",
     Layout::P203,
     "UPDATE caixas SET DATA_PRODUCAO = NULL",
     {{Kind::Width, "DATA_PRODUCAO", 50, 8, 50}}},
    {"a second short field starts shifted by the first",
     Layout::Torvanel,
     "UPDATE caixas SET DATA_VALIDADE = NULL, UNIDADE_PRODUCAO = NULL",
     {{Kind::Width, "DATA_VALIDADE", 61, 8, 61}, {Kind::Width, "UNIDADE_PRODUCAO", 261, 60, 253}}},
    {"bar code without the product's code",
     Layout::Torvanel,
     "UPDATE caixas SET CODIGO_BARRA = SUBSTR(CODIGO_BARRA, 1, 11) || SUBSTR(CODIGO_BARRA, 25)",
     {{Kind::Width, "CODIGO_BARRA", 207, 40, 234}}},
    {"bar code one too long",
     Layout::Torvanel,
     "UPDATE caixas SET CODIGO_BARRA = CODIGO_BARRA || '0'",
     {{Kind::Width, "CODIGO_BARRA", 207, 40, 247}}},
    {"box number longer than its field",
     Layout::P203,
     "UPDATE caixas SET NUMERO_ETIQUETA = '12345678901234567890123456'",
     {{Kind::Width, "NUMERO_ETIQUETA", 178, 25, 203}}},
    {"NULL slaughter sequence",
     Layout::Torvanel,
     "UPDATE caixas SET GERAR_RASTREABILIDADE = 1, SEQUENCIA_ABATE = NULL",
     {{Kind::Width, "SEQUENCIA_ABATE", 378, 4, 378}}},
    {"net weight cut to six positions, ERP",
     Layout::Torvanel,
     "UPDATE caixas SET PESO_LIQUIDO = 1250.5, PES_LIQUIDO = '125050'",
     {{Kind::Weight, "PES_LIQUIDO", 85, 6, 0}}},
    {"gross weight cut to six positions, 203",
     Layout::P203,
     "UPDATE caixas SET PESO_BRUTO = 1251.31, PES_BRUTO = '125131'",
     {{Kind::Weight, "PES_BRUTO", 146, 6, 0}}},
    {"weight with a decimal point",
     Layout::P203,
     "UPDATE caixas SET PES_LIQUIDO = '53.500'",
     {{Kind::Weight, "PES_LIQUIDO", 82, 6, 0}}},
    {"overflow mark in a gram field",
     Layout::Torvanel,
     "UPDATE caixas SET PESO_LIQUIDO = 1000000, PES_LIQUIDO = '######'",
     {{Kind::Overflow, "PES_LIQUIDO", 85, 6, 0}}},
    {"overflow mark in the 127 weights",
     Layout::P127,
     "UPDATE q127 SET PESO_LIQUIDO = '#######', PESO_BRUTO = '#######'",
     {{Kind::Overflow, "PESO_LIQUIDO", 22, 7, 0}, {Kind::Overflow, "PESO_BRUTO", 32, 7, 0}}},
    {"NULL print date in the 127 layout",
     Layout::P127,
     "UPDATE q127 SET data_producao = NULL, data_congelamento = NULL",
     {{Kind::Width, "data_producao", 39, 19, 39}, {Kind::Width, "data_congelamento", 58, 19, 39}}},
};

class LayoutCheckCase : public ::testing::TestWithParam<Case> {};

TEST_P(LayoutCheckCase, FindsTheSpoiledFields) {
    const Case& c = GetParam();
    testing_support::TempSqliteFile file(std::string(kBox) + c.spoil + ";");
    db::Database database("Data_Base", std::make_shared<db::SqliteEngine>());
    database.SetParams(db::ParameterList::FromText("SERVER NAME=" + file.path()));
    db::Query rows;
    rows.SQL().SetText(c.layout == Layout::P127 ? "SELECT * FROM q127" : "SELECT * FROM caixas");
    rows.Open();
    const auto findings = CheckRows(rows, c.layout);
    ASSERT_EQ(findings.size(), c.expected.size());
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const auto& f = findings[i];
        const auto& e = c.expected[i];
        SCOPED_TRACE(f.field);
        EXPECT_EQ(f.kind, e.kind);
        EXPECT_EQ(f.field, e.field);
        EXPECT_EQ(f.start, e.start);
        EXPECT_EQ(f.width, e.width);
        EXPECT_EQ(f.shiftsAt, e.shiftsAt);
        EXPECT_EQ(f.line, 1);
        EXPECT_EQ(f.label, c.layout == Layout::P127 ? "1234567"
                           : f.field == std::string("NUMERO_ETIQUETA")
                               ? "12345678901234567890123456"
                               : "0001234567");
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutCheckCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             std::string name;
                             for (const char ch : std::string(param.param.name)) {
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             }
                             return name;
                         });

// The words of each kind of finding, and the status over several boxes.
TEST(FindingText, OneLinePerFindingAndAStatus) {
    LayoutFinding width{Kind::Width, 8, "3000000007", "DATA_PRODUCAO", 53, 8, ""};
    width.shiftsAt = 53;
    LayoutFinding cut{Kind::Weight, 9, "3000000008", "PES_LIQUIDO", 85, 6, "125050"};
    cut.weightKg = "1250,500";
    cut.weightDigits = "1250500";
    const LayoutFinding overflow{Kind::Overflow, 9, "3000000008", "PESO_LIQUIDO", 22, 7, "#######"};
    LayoutFinding longer{Kind::Width, 2, "42", "CODIGO_BARRA", 207, 40, std::string(41, '1')};
    longer.shiftsAt = 247;
    EXPECT_EQ(FindingLine(width),
              "caixa 3000000007 (linha 8) DATA_PRODUCAO, posições 53 a 60: o leiaute espera 8 "
              "caracteres; a linha traz nada (coluna vazia); a linha se desloca a partir da "
              "posição 53");
    EXPECT_EQ(FindingLine(cut),
              "caixa 3000000008 (linha 9) PES_LIQUIDO, posições 85 a 90: o leiaute espera peso "
              "1250,500 kg: 1250500; a linha traz \"125050\" (peso cortado para caber)");
    EXPECT_EQ(FindingLine(overflow),
              "caixa 3000000008 (linha 9) PESO_LIQUIDO, posições 22 a 28: o leiaute espera "
              "número que caiba no formato; a linha traz \"#######\" (número largo demais para o "
              "formato)");
    EXPECT_EQ(FindingHeld(longer), "41 caracteres \"" + std::string(41, '1') +
                                       "\"; a linha se desloca a partir da posição 247");
    EXPECT_EQ(FindingsStatus({width, cut, overflow, longer}),
              "3 caixas com campos fora do leiaute");
    EXPECT_EQ(FindingsStatus({cut, overflow}), "1 caixa com campos fora do leiaute");
    EXPECT_EQ(FindingsStatus({}), "Todas as caixas dentro do leiaute");
}

// The check leaves the query where it was: the screen's selected row names the file.
TEST(CheckRows, KeepsTheCurrentRow) {
    testing_support::TempSqliteFile file(std::string(kBox) +
                                         "INSERT INTO caixas SELECT * FROM caixas;"
                                         "INSERT INTO caixas SELECT * FROM caixas;");
    db::Database database("Data_Base", std::make_shared<db::SqliteEngine>());
    database.SetParams(db::ParameterList::FromText("SERVER NAME=" + file.path()));
    db::Query rows;
    rows.SQL().SetText("SELECT * FROM caixas");
    rows.Open();
    rows.SetRecNo(2);
    EXPECT_TRUE(CheckRows(rows, Layout::Torvanel).empty());
    EXPECT_EQ(rows.RecNo(), 2);
}

}  // namespace
}  // namespace exporter
