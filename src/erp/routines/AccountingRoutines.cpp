// VELQA_FIS.PKG_INCONSISTENCIA_CONTABIL: the online accounting's inconsistencies pending for the
// session (a TEMP table of the connection, as the package's state is per Oracle session),
// recorded into VELQA_FIS.INCONSISTENCIA_CONTABILIZACAO by GRAVA_INCONSISTENCIA and cleared by
// ZERA_INCONSISTENCIA. SIMULA_FALHA_CONTABIL stands in for an accounting run that fails: it
// leaves one inconsistency pending and raises the CTB_ONLINE error the error dialog reacts to.
#include <stdexcept>
#include <string>

#include "erp/Sql.h"
#include "erp/routines/Routine.h"
#include "oracle/runtime/calendar/DateTime.h"
#include "oracle/runtime/calendar/LocalClock.h"

namespace erp::routines {
namespace {

constexpr const char* kCreatePending =
    "CREATE TEMP TABLE IF NOT EXISTS velqa_ctb_pendente ("
    " CODIGO_EMPRESA NUMBER(3), DATA DATE, CHAVE NUMBER(12), ESPECIE VARCHAR2(30),"
    " DOCUMENTO VARCHAR2(30), DESCRICAO_ERRO VARCHAR2(4000))";

void GravaInconsistencia(sqlite3_context* context, int, sqlite3_value**) {
    Guarded(context, [context] {
        sqlite3* db = sqlite3_context_db_handle(context);
        Execute(db, kCreatePending);
        Execute(db,
                "INSERT INTO VELQA_FIS__INCONSISTENCIA_CONTABILIZACAO"
                " (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)"
                " SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO"
                " FROM temp.velqa_ctb_pendente ORDER BY rowid");
        sqlite3_result_null(context);
    });
}

void ZeraInconsistencia(sqlite3_context* context, int, sqlite3_value**) {
    Guarded(context, [context] {
        sqlite3* db = sqlite3_context_db_handle(context);
        Execute(db, kCreatePending);
        Execute(db, "DELETE FROM temp.velqa_ctb_pendente");
        sqlite3_result_null(context);
    });
}

// (codigo_empresa, chave, especie, documento, descricao_erro)
void SimulaFalhaContabil(sqlite3_context* context, int, sqlite3_value** args) {
    Guarded(context, [context, args] {
        sqlite3* db = sqlite3_context_db_handle(context);
        Execute(db, kCreatePending);
        auto insert = Prepare(db,
                              "INSERT INTO temp.velqa_ctb_pendente"
                              " (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)"
                              " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
        sqlite3_bind_value(insert.get(), 1, args[0]);
        sqlite3_bind_double(insert.get(), 2, oracle::JoinDayCount(oracle::CurrentLocalTime()));
        for (int k = 1; k < 5; ++k) {
            sqlite3_bind_value(insert.get(), k + 2, args[k]);
        }
        StepDone(db, insert.get());
        const std::string document = ArgumentText(args[3]).value_or("");
        throw std::runtime_error(
            "ORA-20900: CTB_ONLINE - Inconsistências na contabilização on-line do documento " +
            document + ". Consulte o relatório de inconsistências.");
    });
}

constexpr Routine kRoutines[] = {
    {"VELQA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", 0, Effect::ChangesState,
     GravaInconsistencia},
    {"VELQA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", 0, Effect::ChangesState,
     ZeraInconsistencia},
    {"VELQA_FIS.PKG_INCONSISTENCIA_CONTABIL.SIMULA_FALHA_CONTABIL", 5, Effect::ChangesState,
     SimulaFalhaContabil},
};

}  // namespace

std::span<const Routine> AccountingRoutines() {
    return kRoutines;
}

}  // namespace erp::routines
