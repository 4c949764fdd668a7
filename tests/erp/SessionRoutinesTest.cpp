// The session's current company, NLS set-up and the company permission, called through SQL as
// the translated statements call them.
#include <gtest/gtest.h>

#include "ErpConnection.h"
#include "TempDirectory.h"
#include "erp/Session.h"
#include "oracle/runtime/session/Nls.h"

namespace {

using erp_test::ErpConnection;

TEST(ErpSessionRoutines, CurrentCompanyIsSetAndReadPerSession) {
    ErpConnection session;
    EXPECT_EQ(session.Text("SELECT velqa__pkg_velqa__get_empresa()"), std::nullopt);

    session.Exec("SELECT velqa__pkg_velqa__set_empresa(12.0)");
    EXPECT_EQ(session.Text("SELECT velqa__pkg_velqa__get_empresa()"), "12");
    EXPECT_EQ(session.Text("SELECT typeof(velqa__pkg_velqa__get_empresa())"), "integer");

    session.Exec("SELECT velqa__pkg_velqa__set_empresa(2.5)");  // kept with its point
    EXPECT_EQ(session.Text("SELECT velqa__pkg_velqa__get_empresa()"), "2.5");

    session.Exec("SELECT velqa__pkg_velqa__set_empresa('3')");  // numeric text, as Oracle converts
    EXPECT_EQ(session.Text("SELECT velqa__pkg_velqa__get_empresa()"), "3");

    session.Exec("SELECT velqa__pkg_velqa__set_empresa(NULL)");
    EXPECT_EQ(session.Text("SELECT velqa__pkg_velqa__get_empresa()"), std::nullopt);

    EXPECT_EQ(session.Error("SELECT velqa__pkg_velqa__set_empresa('abc')"),
              "ORA-06502: PL/SQL: numeric or value error: character to number conversion error");
}

TEST(ErpSessionRoutines, TwoConnectionsToOneFileKeepTheirOwnCompany) {
    const erp_test::TempDirectory dir;
    ErpConnection first(dir.File("erp.db"));
    ErpConnection second(dir.File("erp.db"), ErpConnection::Schema::Existing);
    first.Exec("SELECT velqa__pkg_velqa__set_empresa(1)");
    second.Exec("SELECT velqa__pkg_velqa__set_empresa(2)");
    EXPECT_EQ(first.Text("SELECT velqa__pkg_velqa__get_empresa()"), "1");
    EXPECT_EQ(second.Text("SELECT velqa__pkg_velqa__get_empresa()"), "2");
}

TEST(ErpSessionRoutines, CompanyIsSharedWithWhoeverWorksOnTheConnection) {
    ErpConnection session;
    session.Exec("SELECT velqa__pkg_velqa__set_empresa(7)");
    // Registering again, as a host and the module each do on one adopted connection.
    erp::RegisterErpRoutines(session.get());
    EXPECT_EQ(session.Text("SELECT velqa__pkg_velqa__get_empresa()"), "7");
    EXPECT_EQ(erp::CurrentCompanyText(session.get()), "7");
}

TEST(ErpSessionRoutines, NlsParametersGiveCommaDecimalsAndDayMonthYearDates) {
    ErpConnection session;
    session.Exec("SELECT velqa__set_nls_parameters()");
    const oracle::NlsSettings expected{.decimal = ',', .group = '.', .dateFormat = "DD/MM/YYYY"};
    EXPECT_EQ(oracle::GetNls(session.get()), expected);
}

class ErpCompanyPermission : public ::testing::Test {
  protected:
    void SetUp() override {
        session.Exec(R"sql(
            INSERT INTO VELQA_FIS__EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES
                (1, 'Um'), (2, 'Dois'), (3, 'Três');
            INSERT INTO VELQA__USUARIO (CODIGO_USUARIO, LOGIN, NOME, TODAS_EMPRESAS) VALUES
                (1, 'ANA', 'Ana', 'N'), (2, 'CHEFE', 'Chefe', 'S'), (3, 'SEMACESSO', 'Sem', 'N');
            INSERT INTO VELQA__USUARIO_EMPRESA (CODIGO_USUARIO, CODIGO_EMPRESA) VALUES (1, 1), (1, 3);
        )sql");
    }
    ErpConnection session;
};

TEST_F(ErpCompanyPermission, FollowsTheSessionUsersGrants) {
    struct Case {
        const char* user;
        int company;
        const char* expected;
    };
    const Case cases[] = {
        {"ana", 1, "1"},   {"ANA", 2, "0"},       {"Ana", 3, "1"},
        {"chefe", 2, "1"}, {"semacesso", 1, "0"}, {"desconhecido", 1, "0"},
    };
    for (const auto& c : cases) {
        erp::SetSessionUser(session.get(), c.user);
        EXPECT_EQ(
            session.Text("SELECT velqa__permissao_empresa(" + std::to_string(c.company) + ")"),
            c.expected)
            << c.user << " company " << c.company;
    }
    EXPECT_EQ(session.Text("SELECT velqa__permissao_empresa(NULL)"), "0");
}

TEST_F(ErpCompanyPermission, NoSessionUserSeesNoCompany) {
    EXPECT_EQ(session.Text("SELECT velqa__permissao_empresa(1)"), "0");
}

}  // namespace
