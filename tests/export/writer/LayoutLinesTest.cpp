// Lines of the three layouts from rows shaped like the box queries' results; expected lines are
// written out field by field with their positions.
#include <gtest/gtest.h>

#include "TempSqliteFile.h"
#include "database/core/Database.h"
#include "database/core/Query.h"
#include "database/engines/sqlite/SqliteEngine.h"
#include "export/writer/Layouts.h"

namespace exporter {
namespace {

// One box of the box query, every field at its nominal width; a second box with a quarter but
// no slaughter record, blanks around its number, no warehouse and an accented name.
const char* kBoxes = R"(
CREATE TABLE caixas (NUMERO_ETIQUETA, COD_FILIAL, SERIE, NUMERO_DOC, NUMERO_ITEM, SEQ_PESAGEM,
  NUMERO_VOLUME, COD_PRODUTO, COD_REF, DATA_PRODUCAO, DATA_VALIDADE, DATA_CONGELAMENTO, BRANCOS1,
  PES_LIQUIDO, TARA_INTERNA, TARA_EXTERNA, STATUS_VOLUME, BRANCOS2, LOTE, QTDE_INTERNA,
  QTDE_EMBALAGEM, COD_HISTORICO_PAD, PES_BRUTO, TMV, HORA, BRANCOS3, TMV2, BRANCOS4, QTDE_AUX,
  BRANCOS5, CODIGO_BARRA, CODIGO_CAIXAS, UNIDADE_PRODUCAO, DATA_EMBALAGEM, CODIGO_SIF, ID_PALLET,
  TARA_PALLET, TARA_RACK, TARA_STRECH, TARA_CANTONEIRA, GERAR_RASTREABILIDADE NUMBER, BANDA,
  SEQUENCIA_ABATE, DATA_ABATE, ID_ESPECIE, SEXO, ID_IDADE, DIA, ID_REGISTRO_ABATE,
  CNPJ_FORNECEDOR);
INSERT INTO caixas VALUES ('0001234567', '100', '001', '000012345', '001', '000001',
  '000000000000', '       40123', '0   ', '01032024', '30062024', '        ', '        ',
  '053500', '000250', '001200', 'B', '                            ', '*        ', '000', '000',
  '   ', '055000', 'TMV', '143005', '      ', 'TMV', ' ', '002000', ' ',
  '00012345' || '123' || '7891234567890' || '0053500' || '3' || '240301' || '00', '00000001234567',
  'FRIGORIFICO MODELO LTDA' || printf('%37s', ''), '01032024', '1234',
  '00000000000000000077', '025000', '000000', '000500', '000000', 0, NULL, NULL, NULL, NULL,
  NULL, NULL, NULL, NULL, '12345678000190');
INSERT INTO caixas SELECT '  9876543210  ', COD_FILIAL, SERIE, '123456789', '002', '000002',
  NUMERO_VOLUME, COD_PRODUTO, COD_REF, DATA_PRODUCAO, DATA_VALIDADE, DATA_CONGELAMENTO, BRANCOS1,
  PES_LIQUIDO, TARA_INTERNA, TARA_EXTERNA, STATUS_VOLUME, BRANCOS2, LOTE, QTDE_INTERNA,
  QTDE_EMBALAGEM, COD_HISTORICO_PAD, PES_BRUTO, TMV, HORA, BRANCOS3, TMV2, BRANCOS4, QTDE_AUX,
  BRANCOS5, CODIGO_BARRA, '00009876543210', NULL, DATA_EMBALAGEM, CODIGO_SIF, ID_PALLET,
  TARA_PALLET, TARA_RACK, TARA_STRECH, TARA_CANTONEIRA, 1, 'D', NULL, NULL, NULL, 'M', NULL,
  NULL, NULL, '12345678000190' FROM caixas;
)";

class LayoutLinesTest : public ::testing::Test {
  protected:
    LayoutLinesTest() {
        database_.SetParams(db::ParameterList::FromText("SERVER NAME=" + file_.path()));
        rows_.SQL().SetText("SELECT * FROM caixas ORDER BY NUMERO_ITEM");
        rows_.Open();
    }

    testing_support::TempSqliteFile file_{kBoxes};
    db::Database database_{"Data_Base", std::make_shared<db::SqliteEngine>()};
    db::Query rows_;
};

// Fields 1-29, common to the ERP and 203 layouts, of the first box (positions of the ERP layout).
const std::string kFirstBoxFields1To29 =
    std::string("100")                                // 1-3 filial
    + "001"                                           // 4-6 series
    + "000012345"                                     // 7-15 invoice number
    + "001" + "000001"                                // 16-24 running numbers
    + "000000000000"                                  // 25-36 volume
    + "       40123"                                  // 37-48 product code
    + "0   "                                          // 49-52
    + "01032024" + "30062024"                         // 53-68 production, expiry
    + "        " + "        "                         // 69-84 blanks
    + "053500" + "000250" + "001200"                  // 85-102 net weight, tares
    + "B" + std::string(28, ' ') + "*        "        // 103-140
    + "000" + "000" + "   "                           // 141-149
    + "055000" + "TMV" + "143005" + "      " + "TMV"  // 150-173
    + " " + "002000" + " ";                           // 174-181

TEST_F(LayoutLinesTest, ErpLayoutWithAndWithoutTraceability) {
    LineFormatter erp(Layout::Torvanel, rows_);
    const std::string expected =
        kFirstBoxFields1To29 + "0001234567" + std::string(15, ' ')  // 182-206 box number
        + "00012345" + "123" + "7891234567890" + "0053500" + "3" + "240301" + "00"  // 207-246
        + "00000001234567"                                                          // 247-260
        + "FRIGORIFICO MODELO LTDA" + std::string(37, ' ')                          // 261-320
        + "01032024" + "1234"                                                       // 321-332
        + "00000000000000000077"                      // 333-352 pallet
        + "025000" + "000000" + "000500" + "000000";  // 353-376 tares
    EXPECT_EQ(erp.Line(), expected);
    EXPECT_EQ(erp.Line().size(), 376u);

    // Second box: quarter without slaughter record; fields 41-49 come, empty where NULL;
    // its warehouse is unknown, so the line is 60 characters short from position 261 on.
    rows_.Next();
    const std::string line = erp.Line();
    EXPECT_EQ(line.substr(181, 25), "9876543210" + std::string(15, ' '));
    EXPECT_EQ(line.substr(line.size() - 16), "DM12345678000190");
    EXPECT_EQ(line.size(), 376u - 60 + 1 + 1 + 14);
}

TEST_F(LayoutLinesTest, Layout203ShortensTwoFieldsAndEndsWithTheBoxNumber) {
    LineFormatter p203(Layout::P203, rows_);
    std::string expected = kFirstBoxFields1To29 + "0001234567" + std::string(15, ' ');
    expected.replace(6, 9, "000012");                 // first six of the invoice number
    expected.replace(100, 28, std::string(27, ' '));  // 27 of the 28 blanks, now at 101
    EXPECT_EQ(p203.Line(), expected);
    EXPECT_EQ(p203.Line().size(), 202u);
    rows_.Next();
    EXPECT_EQ(p203.Line().substr(6, 6), "123456");  // a nine-digit number keeps its first six
}

TEST(BoxNumberField, TrimsAndPadsTo25) {
    EXPECT_EQ(BoxNumberField("  0123456789  "), "0123456789" + std::string(15, ' '));
    EXPECT_EQ(BoxNumberField("\t\x01"
                             "77\r\n"),
              "77" + std::string(23, ' '));
    EXPECT_EQ(BoxNumberField(""), std::string(25, ' '));
    EXPECT_EQ(BoxNumberField(std::string(30, '9')), std::string(30, '9'));  // whole, no blanks
    EXPECT_EQ(BoxNumberField("Ção"), "Ção" + std::string(22, ' '));         // characters, not bytes
}

TEST(Layout127, ElevenColumnsInTheirOrder) {
    testing_support::TempSqliteFile file(R"(
        CREATE TABLE q127 (NUMERO_ETIQUETA, CODIGO_PRODUTO, ID_IDIOMA, PESO_LIQUIDO, PESO_BRUTO,
          QUANTIDADE_PECAS, data_producao, data_congelamento, data_validade, cnpj_destinatario,
          rastreabilidade);
        INSERT INTO q127 VALUES ('000001234567', '0040123', '01', '053.500', '055.000', '002',
          '01/03/2024 22:30:05', '01/03/2024 22:30:05', '30/06/2024 08:00:00',
          '11.222.333/0001-81', '00000000000000');)");
    db::Database database("Data_Base", std::make_shared<db::SqliteEngine>());
    database.SetParams(db::ParameterList::FromText("SERVER NAME=" + file.path()));
    db::Query q;
    q.SQL().SetText("SELECT * FROM q127");
    q.Open();
    const std::string line = LineFormatter(Layout::P127, q).Line();
    EXPECT_EQ(line,
              "000001234567"
              "0040123"
              "01"
              "053.500"
              "002"
              "055.000"
              "01/03/2024 22:30:05"
              "01/03/2024 22:30:05"
              "30/06/2024 08:00:00"
              "11.222.333/0001-81"
              "00000000000000");
    EXPECT_EQ(line.size(), 127u);
}

}  // namespace
}  // namespace exporter
