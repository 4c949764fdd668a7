// The report pipeline over a Query: every walk gives all the rows, from a row cache and from a
// forward-only query alike (which is read anew for the second walk of a preview then a print).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/TempSqliteFile.h"
#include "database/core/Database.h"
#include "database/core/Query.h"
#include "database/engines/sqlite/SqliteEngine.h"
#include "reports/engine/DataPipeline.h"

namespace {

std::vector<std::string> Walk(reports::DataPipeline& rows) {
    std::vector<std::string> texts;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        texts.push_back(rows.Text("NUMERO", {}));
    }
    return texts;
}

TEST(QueryPipelineTest, EveryWalkGivesEveryRowInBothModes) {
    testing_support::TempSqliteFile file(
        "CREATE TABLE caixa (numero VARCHAR2(10));"
        "INSERT INTO caixa VALUES ('CX1'), ('CX2'), ('CX3');");
    db::Database database("Data_Base", std::make_shared<db::SqliteEngine>());
    database.SetParams(db::ParameterList::FromText("SERVER NAME=" + file.path()));
    const std::vector<std::string> expected = {"CX1", "CX2", "CX3"};
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "forward-only" : "row cache");
        db::Query query;
        query.UniDirectional = forward;
        query.SQL().SetText("SELECT numero FROM caixa ORDER BY numero");
        reports::QueryPipeline rows(query);
        EXPECT_EQ(Walk(rows), expected);
        EXPECT_EQ(Walk(rows), expected);
        query.Close();
        EXPECT_EQ(Walk(rows), expected);
    }
}

}  // namespace
