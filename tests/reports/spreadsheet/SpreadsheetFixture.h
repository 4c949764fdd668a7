// A small query on the embedded engine with a column of each field type the writers tell apart,
// Portuguese format settings, and a temporary folder for the workbooks.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "TempSqliteFile.h"
#include "database/core/Database.h"
#include "database/core/FormatSettings.h"
#include "database/core/Query.h"
#include "database/engines/sqlite/SqliteEngine.h"

namespace spreadsheet_test {

// Dates are day counts: 45000 is 15/03/2023, 45000.375 the same day at 09:00, 0.75 18:00.
inline const char* kRowsSchema = R"(
CREATE TABLE linha (ordem INTEGER, nome VARCHAR2(40), peso NUMBER, quantidade INTEGER,
                    valor NUMERIC(12,2), produzido DATE, ativo BOOLEAN);
INSERT INTO linha VALUES (1, 'Açougue São João', 8.142, 12, 1234.5, 45000, 1);
INSERT INTO linha VALUES (2, 'Lingüiça “fina” – 1ª', -0.5, -7, 0.1, 45000.375, 0);
INSERT INTO linha VALUES (3, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO linha VALUES (4, '0008142', 1e15, 5000000000, 7, 0.75, 1);
)";

class SpreadsheetTest : public ::testing::Test {
  protected:
    SpreadsheetTest() : database_("Data_Base", std::make_shared<db::SqliteEngine>()) {
        db::ParameterList params;
        params.Add("SERVER NAME", rowsFile_.path());
        database_.SetParams(params);
        saved_ = db::Formats();
        db::Formats().decimalSeparator = ',';
        db::Formats().thousandSeparator = '.';
        char pattern[] = "/tmp/velqa-sheets-XXXXXX";
        folder_ = mkdtemp(pattern);
    }
    ~SpreadsheetTest() override {
        db::Formats() = saved_;
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(folder_);
    }

    db::Query& Open(const std::string& sql) {
        query_.SQL().SetText(sql);
        query_.Open();
        return query_;
    }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    testing_support::TempSqliteFile rowsFile_{kRowsSchema};
    db::Database database_;
    db::Query query_{"Data_Base"};
    db::FormatSettings saved_;
    std::filesystem::path folder_;
};

}  // namespace spreadsheet_test
