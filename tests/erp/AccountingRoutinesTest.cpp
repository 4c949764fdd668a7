// The online accounting's failure path: the failing procedure leaves inconsistencies pending for
// its session and raises a CTB_ONLINE error; GRAVA records them, ZERA clears them.
#include <gtest/gtest.h>

#include "ErpConnection.h"
#include "TempDirectory.h"

namespace {

using erp_test::ErpConnection;

constexpr const char* kFail =
    "SELECT velqa_fis__pkg_inconsistencia_contabil__simula_falha_contabil"
    "(1, 900001, 'NOTA FISCAL SAIDA', '000123', 'Conta contábil do cliente não cadastrada')";
constexpr const char* kRecord =
    "SELECT velqa_fis__pkg_inconsistencia_contabil__grava_inconsistencia()";
constexpr const char* kReset =
    "SELECT velqa_fis__pkg_inconsistencia_contabil__zera_inconsistencia()";
constexpr const char* kRecorded = "SELECT COUNT(*) FROM VELQA_FIS__INCONSISTENCIA_CONTABILIZACAO";

TEST(ErpAccountingFailure, RaisesCtbOnlineAndRecordsWhatWasPending) {
    ErpConnection session;
    const std::string error = session.Error(kFail);
    EXPECT_EQ(error,
              "ORA-20900: CTB_ONLINE - Inconsistências na contabilização on-line do documento "
              "000123. Consulte o relatório de inconsistências.");
    EXPECT_EQ(session.Text(kRecorded), "0");  // pending only, until recorded

    session.Exec(kRecord);
    EXPECT_EQ(session.Text("SELECT CODIGO_EMPRESA || '|' || CHAVE || '|' || ESPECIE || '|' ||"
                           " DOCUMENTO || '|' || DESCRICAO_ERRO || '|' || typeof(DATA)"
                           " FROM VELQA_FIS__INCONSISTENCIA_CONTABILIZACAO"),
              "1|900001|NOTA FISCAL SAIDA|000123|Conta contábil do cliente não cadastrada|real");

    // Reset, then the error dialog's cleanup delete: a second recording finds nothing.
    session.Exec(kReset);
    session.Exec("DELETE FROM VELQA_FIS__INCONSISTENCIA_CONTABILIZACAO");
    session.Exec(kRecord);
    EXPECT_EQ(session.Text(kRecorded), "0");
}

TEST(ErpAccountingFailure, PendingInconsistenciesBelongToTheirSession) {
    const erp_test::TempDirectory dir;
    ErpConnection failing(dir.File("erp.db"));
    ErpConnection other(dir.File("erp.db"), ErpConnection::Schema::Existing);
    EXPECT_NE(failing.Error(kFail), "");
    EXPECT_NE(failing.Error(kFail), "");
    other.Exec(kRecord);
    EXPECT_EQ(other.Text(kRecorded), "0");
    failing.Exec(kRecord);
    EXPECT_EQ(other.Text(kRecorded), "2");
}

TEST(ErpAccountingFailure, RecordingWithNothingPendingIsNoError) {
    ErpConnection session;
    session.Exec(kReset);
    session.Exec(kRecord);
    EXPECT_EQ(session.Text(kRecorded), "0");
}

}  // namespace
