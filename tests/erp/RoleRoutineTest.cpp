// SET ROLE as the dialect layer emits it, and DBMS_SESSION.SET_ROLE's role clause: both check the
// password against the role's salted hash and enable the role on the session only when it
// matches.
#include <gtest/gtest.h>

#include "ErpConnection.h"
#include "erp/Pbkdf2Sha256.h"
#include "erp/RolePassword.h"
#include "erp/Session.h"

namespace {

using erp_test::ErpConnection;

class ErpRolePassword : public ::testing::Test {
  protected:
    void SetUp() override { erp::SetRolePassword(session.get(), "velqa_user", "s3nh@-do-papel"); }
    ErpConnection session;
};

TEST_F(ErpRolePassword, RightPasswordEnablesTheRole) {
    session.Exec("SELECT ora_set_role('VELQA_USER', 's3nh@-do-papel')");
    EXPECT_EQ(erp::EnabledRole(session.get()), "VELQA_USER");
}

TEST_F(ErpRolePassword, WrongPasswordFailsAsOracleAndEnablesNothing) {
    for (const char* wrong : {"s3nh@-do-pape", "S3NH@-DO-PAPEL", ""}) {
        EXPECT_EQ(session.Error(std::string("SELECT ora_set_role('VELQA_USER', '") + wrong + "')"),
                  "ORA-01979: missing or invalid password for role 'VELQA_USER'")
            << wrong;
    }
    EXPECT_EQ(erp::EnabledRole(session.get()), std::nullopt);
    EXPECT_EQ(session.Error("SELECT ora_set_role('OUTRO_PAPEL', 'x')"),
              "ORA-01919: role 'OUTRO_PAPEL' does not exist");
}

TEST_F(ErpRolePassword, OnlyASaltedHashIsStored) {
    erp::SetRolePassword(session.get(), "OUTRO_PAPEL", "s3nh@-do-papel");
    EXPECT_EQ(session.Text("SELECT COUNT(*) FROM VELQA__PAPEL_SENHA"
                           " WHERE SALT || HASH LIKE '%s3nh%'"),
              "0");
    // The same password under two roles: different salts, so different hashes.
    EXPECT_EQ(session.Text("SELECT COUNT(DISTINCT SALT) || ' ' || COUNT(DISTINCT HASH)"
                           " FROM VELQA__PAPEL_SENHA"),
              "2 2");
    // Passwords the module could never send are refused when they are set.
    for (const char* unusable : {"", "com\"aspas"}) {
        EXPECT_THROW(erp::SetRolePassword(session.get(), "VELQA_USER", unusable),
                     std::invalid_argument)
            << unusable;
    }
}

// The stored iteration count is bounded, so that a forged row cannot keep connections busy.
TEST_F(ErpRolePassword, IterationCountsOutsideTheirRangeAreRefused) {
    for (const char* count : {"2147483647", "10000001", "0", "-5"}) {
        session.Exec(std::string("UPDATE VELQA__PAPEL_SENHA SET ITERACOES = ") + count);
        EXPECT_NE(session.Error("SELECT ora_set_role('VELQA_USER', 's3nh@-do-papel')")
                      .find("from 1 to 10000000 are accepted"),
                  std::string::npos)
            << count;
    }
    EXPECT_EQ(erp::EnabledRole(session.get()), std::nullopt);
}

// The role clause of DBMS_SESSION.SET_ROLE, read as SET ROLE reads it; a clause it cannot read is
// refused without repeating it, so without its password.
TEST_F(ErpRolePassword, RoleCommandIsReadAsSetRoleReadsIt) {
    const struct {
        const char* command;
        const char* error;
    } refused[] = {
        {"VELQA_USER IDENTIFIED BY \"s3nh@-do-pape\"",
         "ORA-01979: missing or invalid password for role 'VELQA_USER'"},
        {"VELQA_USER IDENTIFIED BY s3nh",
         "ORA-01979: missing or invalid password for role 'VELQA_USER'"},
        {"OUTRO_PAPEL IDENTIFIED BY \"s3nh@-do-papel\"",
         "ORA-01919: role 'OUTRO_PAPEL' does not exist"},
        {"VELQA_USER IDENTIFIED BY \"s3nh@-do-papel\" extra",
         "ORA-00922: missing or invalid option"},
        {"VELQA_USER IDENTIFIED BY \"s3nh@\"-do-papel\"", "ORA-00922: missing or invalid option"},
        {"VELQA_USER IDENTIFIED BY 's3nh@-do-papel'", "ORA-00922: missing or invalid option"},
        {"VELQA_USER", "ORA-00922: missing or invalid option"},
        {"ALL", "ORA-00922: missing or invalid option"},
    };
    const auto call = [](const std::string& command) {
        std::string quoted;
        for (char c : command) {
            quoted += c == '\'' ? "''" : std::string(1, c);
        }
        return "SELECT dbms_session__set_role('" + quoted + "')";
    };
    for (const auto& c : refused) {
        EXPECT_EQ(session.Error(call(c.command)), c.error) << c.command;
    }
    EXPECT_EQ(erp::EnabledRole(session.get()), std::nullopt);
    session.Exec(call("velqa_user identified by \"s3nh@-do-papel\""));
    EXPECT_EQ(erp::EnabledRole(session.get()), "VELQA_USER");
}

// The derivation against the PBKDF2-HMAC-SHA256 test vectors of RFC 7914, section 11.
TEST(RolePasswordDerivation, MatchesThePublishedVectors) {
    const struct {
        const char* password;
        const char* salt;
        int iterations;
        const char* key;
    } vectors[] = {
        {"passwd", "salt", 1,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
        {"Password", "NaCl", 80000,
         "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
         "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d"},
    };
    for (const auto& v : vectors) {
        const std::string key = erp::Pbkdf2Sha256(v.password, v.salt, v.iterations, 64);
        std::string hex;
        for (unsigned char byte : key) {
            static const char digits[] = "0123456789abcdef";
            hex += digits[byte >> 4];
            hex += digits[byte & 15];
        }
        EXPECT_EQ(hex, v.key) << v.password;
    }
    // A stored row without rounds is refused, not derived (the library would abort).
    EXPECT_THROW(erp::Pbkdf2Sha256("p", "s", 0, 32), std::runtime_error);
}

// A hash stored before (salt 00 01 .. 0f, 100,000 rounds, computed outside the product) still
// accepts its password: the stored hashes of existing databases keep working.
TEST_F(ErpRolePassword, StoredHashesStillAcceptTheirPassword) {
    session.Exec(
        "UPDATE VELQA__PAPEL_SENHA SET SALT = '000102030405060708090a0b0c0d0e0f', HASH = "
        "'cdf14ad661c36de02078dd1dadc2921e4bc3fc0287c282d75c5febffdad3644b', ITERACOES = 100000");
    EXPECT_EQ(erp::CheckRolePassword(session.get(), "VELQA_USER", "s3nh@-do-papel"),
              erp::RoleCheck::Accepted);
    EXPECT_EQ(erp::CheckRolePassword(session.get(), "VELQA_USER", "s3nh@-do-papeL"),
              erp::RoleCheck::WrongPassword);
}

}  // namespace
