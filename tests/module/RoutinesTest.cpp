// The database routines on the module's connection, with the demo database's named cases.
#include <cmath>

#include "ModuleFixture.h"
#include "database/core/DatabaseError.h"
#include "database/library/U_RotinasBanco.h"
#include "framework/dialogs/QtDialogService.h"

namespace module_test {
namespace {

class Routines : public ModuleFixture {
  protected:
    void SetUp() override { StartModule(); }
    static void HandOver(const std::string& name, const std::string& value, int order) {
        db::Query q("Data_Base");
        q.SQL().SetText(
            "insert into velqa.velqa_session (NAME, C_VALUE, N_VALUE) "
            "values (:n, :v, :o)");
        q.ParamByName("n").SetAsString(name);
        q.ParamByName("v").SetAsString(value);
        q.ParamByName("o").SetAsFloat(order);
        q.ExecSQL();
    }
};

TEST_F(Routines, CompanyNameRaisesOnlyAsciiLettersAndAllCompaniesNeedNoQuery) {
    EXPECT_EQ(NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(NomeEmpresa(-5), "<Todas>");
    EXPECT_TRUE(Sent().empty());  // not even a connection
    EXPECT_EQ(NomeEmpresa(3), "AçOUGUE CENTRAL LTDA");
    EXPECT_EQ(NomeEmpresa(99), "");
}

TEST_F(Routines, SingleValuesByBoundKey) {
    EXPECT_EQ(BuscaValorCampo("VELQA_MAT.NOTA_SAIDA", "NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA", "",
                              db::Variant(std::int32_t{7}))
                  .ToString(),
              "777");
    const db::Variant customer = BuscaValorCampo(
        "VELQA_FIN.CLIENTE C, VELQA_MAT.NOTA_SAIDA N", "C.NOME_FANTAZIA", "N.SEQUENCIAL_NOTA_SAIDA",
        "N.CODIGO_CLIENTE = C.CODIGO_CLIENTE", db::Variant(7.0));
    EXPECT_FALSE(customer.IsNull());
    // The key is a bound value, never SQL: against the NUMBER key its text is read as a number,
    // as Oracle does, and this one is none.
    try {
        BuscaValorCampo("VELQA_MAT.NOTA_SAIDA", "NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA", "",
                        db::Variant("' or 1=1 --"));
        ADD_FAILURE() << "no error for a key that is no number";
    } catch (const db::DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("ORA-01722"), std::string::npos) << e.what();
    }
    EXPECT_EQ(BuscaValorCampo("VELQA_MAT.NOTA_SAIDA", "NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA", "",
                              db::Variant(" 7 "))
                  .ToString(),
              "777");
}

TEST_F(Routines, CurrentCompanyAndServerClock) {
    EXPECT_EQ(EmpresaAtual().ToInt32(), 1);
    Exec("BEGIN VELQA.PKG_VELQA.SET_EMPRESA(3); END;");
    EXPECT_EQ(EmpresaAtual().ToInt32(), 3);
    Exec("BEGIN VELQA.PKG_VELQA.SET_EMPRESA(NULL); END;");
    EXPECT_EQ(EmpresaAtual().ToInt32(), 0);
    const double server = DataHoraServidor();
    EXPECT_LT(std::fabs(server - framework::QtDialogService().LocalNow()), 1.0 / 24);
    EXPECT_EQ(server, std::round(server * 86400) / 86400);  // whole seconds
}

TEST_F(Routines, HandOverTextIsReadInOrderAndConsumed) {
    HandOver("*BDE*LANGUAGE", "2", 2);
    HandOver("*BDE*SERVER NAME", "ORCL", 1);
    HandOver("*BDE*A*BDE*B", "x", 3);
    HandOver("X*BDE*Y", "kept", 4);  // the marker only further on: neither read nor deleted
    EXPECT_EQ(LeParametrosSessao(), "SERVER NAME=ORCL\r\nLANGUAGE=2\r\nAB=x\r\n");
    EXPECT_EQ(LeParametrosSessao(), "");
    EXPECT_EQ(Value("select count(*) from velqa.velqa_session where name = 'X*BDE*Y'"), "1");
}

}  // namespace
}  // namespace module_test
